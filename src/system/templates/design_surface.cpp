#include "system/templates/design_surface.h"

#include "platform/runtime/actions.h"
#include "platform/views/print/lettering.h"
#include "platform/views/print/print.h"
#include "system/templates/layout_edits.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>

namespace {

// Where a text starts a rule; a doubled one is a brace.
const QRegularExpression rule_mark(R"((?<!\{)\{(?!\{))");

// Millimetres.
constexpr double key_step = 0.5, grip_size = 1.8, least_size = 2;
const QColor highlight(200, 120, 180), frame_colour(70, 130, 200);

QRectF corner_grip(const QRectF& at) {
    return {at.bottomRight() - QPointF(grip_size, grip_size) / 2, QSizeF(grip_size, grip_size)};
}

double to_tenths(double millimetres) {
    return std::round(millimetres * 10) / 10;
}

void show_in(DataStore& store, Definition specimen) {
    store.set_definition(std::move(specimen));
    store.insert_row();
}

// What the paper has already is drawn too, faintly, for the fields to be placed by.
void show_paper(Definition& layout) {
    if (!std::exchange(layout.overprint, false))
        return;
    for (PageObject& object : layout.objects)
        if (object.preprinted && !is_field(object))
            object.colour = "rgb(170, 170, 170)";
}

} // namespace

std::optional<QString> print_refusal(const Definition& layout) {
    DataStore store;
    show_in(store, specimen_of(layout));
    try {
        Printout{store};
        return {};
    } catch (const Error& error) {
        return error.text();
    }
}

void require_printable(const Definition& layout, const QString& failure) {
    if (const auto refusal = print_refusal(layout))
        throw Refusal(failure, *refusal);
}

std::optional<QMarginsF> room_on_paper(const Definition& layout) {
    DataStore store;
    show_in(store, specimen_of(layout));
    std::optional<Printout> printout;
    try {
        printout.emplace(store, std::function<void()>(), Printout::OffPaper::laid_out);
    } catch (const Error&) {
        return {};
    }
    QRectF ink;
    for (int page = 1; page <= printout->page_count(); ++page)
        for (const PlacedObject& placed : printout->objects(page))
            if (!placed.at.isNull())
                ink |= placed.at.normalized();
    if (ink.isNull())
        return {};
    const QSizeF sheet = printout->sheet();
    return QMarginsF(ink.left(), ink.top(), sheet.width() - ink.right(), sheet.height() - ink.bottom());
}

DesignSurface::DesignSurface(DataStore& layout) : PrintPreview(specimen), is_movable(is_field), layout_(layout) {
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    editor_ = new QLineEdit(viewport());
    editor_->setObjectName("fds_zd1");
    editor_->hide();
    when(editor_, &QLineEdit::returnPressed, [this] { commit_edit(); });
    on_view_changed = [this] { place_editor(); };
    show_off_paper();
}

void DesignSurface::redraw() {
    Definition drawn = layout_.definition();
    if (!preview_)
        show_paper(drawn);
    show_in(specimen, specimen_of(std::move(drawn)));
    selection_.removeIf([this](const QString& name) { return !object(name) || !is_switched_on(*object(name)); });
    refresh();
    place_editor();
}

void DesignSurface::change(const std::function<void(Definition&)>& edit) {
    layout_.change_definition(edit);
    redraw();
}

void DesignSurface::change_object(const QString& name, const std::function<void(PageObject&)>& edit) {
    if (object(name))
        change([&](Definition& layout) { edit(*layout.object(name)); });
}

void DesignSurface::select(const QStringList& names) {
    selection_ = names;
    viewport()->update();
}

const PageObject* DesignSurface::current() const {
    return object(current_);
}

void DesignSurface::set_preview(bool on) {
    preview_ = on;
    redraw();
}

bool DesignSurface::print_specimen() const {
    DataStore printed;
    show_in(printed, specimen_of(layout_.definition()));
    return print(printed);
}

void DesignSurface::set_editing(bool on) {
    commit_edit();
    editing_ = on;
    edited_.clear();
    place_editor();
    viewport()->update();
}

std::optional<QPointF> DesignSurface::last_click() const {
    if (!last_click_)
        return {};
    // The detail band stands where its objects are drawn.
    for (const PlacedObject& placed : printout().objects(last_click_->page))
        if (const PageObject* designed = object(placed.name);
            designed && designed->band == Band::detail && placed.column.isEmpty() && !placed.at.isNull())
            return QPointF(to_tenths(last_click_->at.x() - placed.at.x() + designed->at.x()),
                           to_tenths(last_click_->at.y() - placed.at.y() + designed->at.y()));
    const Definition& layout = layout_.definition();
    const QPointF corner(layout.paper.margins.left(), layout.paper.margins.top() + layout.bands[0]);
    return QPointF(to_tenths(last_click_->at.x() - corner.x()), to_tenths(last_click_->at.y() - corner.y()));
}

void DesignSurface::commit_edit() {
    const PageObject* open = object(edited_);
    // What is typed is text: a brace in it never starts a rule.
    const QString typed = QString(editor_->text()).replace("{", "{{");
    if (!open || typed == open->content)
        return;
    change_object(edited_, [&](PageObject& text) { text.content = typed; });
}

void DesignSurface::open_for_typing(const QString& name) {
    commit_edit();
    edited_ = name;
    editor_->setText(QString(object(name)->content).replace("{{", "{"));
    place_editor();
    editor_->selectAll();
    editor_->setFocus();
}

// Over the text where it stands, in its face at the size shown.
void DesignSurface::place_editor() {
    const PageObject* open = editing_ ? object(edited_) : nullptr;
    std::optional<QRect> at;
    for (int page = 1; open && !at && page <= printout().page_count(); ++page)
        for (const PlacedObject& placed : printout().objects(page))
            if (placed.name == edited_ && placed.column.isEmpty() && !placed.at.isNull())
                at = pixels_of(page, placed.at);
    if (!at)
        return editor_->hide();
    QFont font(open->font.isEmpty() ? this->font().family() : open->font);
    font.setPixelSize(std::max(8, pixels_of(1, {0, 0, 0, open->size * 25.4 / 72}).height()));
    font.setBold(open->bold);
    font.setItalic(open->italic);
    editor_->setFont(font);
    editor_->setAlignment(open->align == Align::centre  ? Qt::AlignHCenter
                          : open->align == Align::right ? Qt::AlignRight
                                                        : Qt::AlignLeft);
    editor_->setGeometry(
        QRect(at->topLeft(), QSize(at->width(), std::max(at->height(), editor_->sizeHint().height()))));
    editor_->show();
}

// Asked for each object drawn, so found by the layout's guide to its objects rather than by a search through them all.
const PageObject* DesignSurface::object(const QString& name) const {
    const PageObject* found = layout_.definition().object(name);
    return found && found->name == name ? found : nullptr;
}

std::vector<PlacedObject> DesignSurface::movable_objects(int page) const {
    std::vector<PlacedObject> objects = printout().objects(page);
    std::erase_if(objects, [this](const PlacedObject& placed) {
        const PageObject* designed = object(placed.name);
        const bool blank_of_a_text = designed && designed->kind == PageObject::Kind::text && !placed.column.isEmpty();
        return preview_ || !designed || !is_movable(*designed) || blank_of_a_text || placed.at.isNull();
    });
    return objects;
}

std::optional<DesignSurface::Grip> DesignSurface::grip_at(QPoint pixel) const {
    const Spot spot = spot_at(pixel);
    std::optional<Grip> frontmost;
    for (const PlacedObject& placed : movable_objects(spot.page)) {
        if (selection_.contains(placed.name) && corner_grip(placed.at).contains(spot.at))
            return Grip{placed.name, true};
        if (placed.at.contains(spot.at))
            frontmost = Grip{placed.name};
    }
    return frontmost;
}

void DesignSurface::paint_over(QPainter& painter, int page) {
    for (const PlacedObject& placed : movable_objects(page)) {
        const bool selected = selection_.contains(placed.name);
        QColor tint = selected ? highlight : frame_colour;
        painter.setPen(QPen(tint, 0));
        tint.setAlpha(selected ? 110 : 18);
        painter.setBrush(tint);
        painter.drawRect(placed.at);
        if (selected)
            painter.fillRect(corner_grip(placed.at), highlight.darker());
    }
}

void DesignSurface::mousePressEvent(QMouseEvent* event) {
    const std::optional<Grip> grip = grip_at(event->pos());
    const bool left = event->button() == Qt::LeftButton;
    if (!preview_)
        last_click_ = spot_at(event->pos());
    if (editing_) {
        // A text that fills in data is laid out by its rules, not typed.
        if (const PageObject* text = left && grip ? object(grip->name) : nullptr;
            text && text->kind == PageObject::Kind::text && !text->content.contains(rule_mark))
            open_for_typing(grip->name);
        else if (editor_->isVisible())
            editor_->setFocus();
        return;
    }
    if (left && event->modifiers() & Qt::ControlModifier) {
        if (grip && !selection_.removeOne(grip->name))
            selection_ << grip->name;
        return viewport()->update();
    }
    if (!grip)
        return select(left ? QStringList() : selection_);

    current_ = grip->name;
    // Several stay selected until it is known whether this is a click or a drag of them all.
    if (!left || grip->corner || !selection_.contains(current_))
        select({current_});
    if (left) {
        drag_ = Drag{*grip, event->globalPosition().toPoint()};
        hold_room(true);
        for (const QString& name : selection_)
            drag_->places[name] = object(name)->at;
    } else if (event->button() == Qt::RightButton && on_right_click) {
        post(this, on_right_click);
    }
}

void DesignSurface::mouseMoveEvent(QMouseEvent* event) {
    if (drag_) {
        const QPoint at = event->globalPosition().toPoint();
        drag_->started |= (at - drag_->from).manhattanLength() >= QApplication::startDragDistance() / 2;
        if (drag_->started)
            guarded([&] { drag_to(at); });
        return;
    }
    const std::optional<Grip> grip = grip_at(event->pos());
    viewport()->setCursor(!grip ? Qt::ArrowCursor : grip->corner ? Qt::SizeFDiagCursor : Qt::SizeAllCursor);
}

void DesignSurface::mouseReleaseEvent(QMouseEvent*) {
    hold_room(false);
    if (const auto ended = std::exchange(drag_, std::nullopt); ended && !ended->started)
        select({ended->grip.name});
}

void DesignSurface::drag_to(QPoint pixel) {
    const double pixels_per_millimetre = pixels_of(1, {0, 0, 1000, 1000}).width() / 1000.0;
    const QPointF by = QPointF(pixel - drag_->from) / pixels_per_millimetre;
    change([&](Definition& layout) {
        for (const auto& [name, from] : drag_->places) {
            QRectF& at = layout.object(name)->at;
            if (drag_->grip.corner) {
                at.setWidth(std::max(least_size, to_tenths(from.width() + by.x())));
                // A text of no height takes what it needs.
                if (from.height() > 0)
                    at.setHeight(std::max(least_size, to_tenths(from.height() + by.y())));
            } else {
                at.moveTo(to_tenths(from.x() + by.x()), to_tenths(from.y() + by.y()));
            }
        }
    });
}

// Arrows move the selection, and with Shift size it by its lower right corner.
void DesignSurface::keyPressEvent(QKeyEvent* event) {
    static const std::map<int, QPointF> directions{
        {Qt::Key_Left, {-1, 0}}, {Qt::Key_Right, {1, 0}}, {Qt::Key_Up, {0, -1}}, {Qt::Key_Down, {0, 1}}};
    const auto direction = directions.find(event->key());
    const Qt::KeyboardModifiers keys = event->modifiers() & ~Qt::KeypadModifier;
    if (editing_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        return commit_edit();
    if (editing_ || preview_)
        return PrintPreview::keyPressEvent(event);
    if (event->key() == Qt::Key_Delete && keys == Qt::NoModifier && on_delete)
        return on_delete();
    if (direction == directions.end() || selection_.isEmpty() || (keys != Qt::NoModifier && keys != Qt::ShiftModifier))
        return PrintPreview::keyPressEvent(event);
    const QPointF by = direction->second * key_step;
    guarded([&] {
        change([&](Definition& layout) {
            for (const QString& name : selection_) {
                QRectF& at = layout.object(name)->at;
                if (keys == Qt::NoModifier)
                    at.translate(by);
                else
                    at.setSize({std::max(key_step, to_tenths(at.width() + by.x())),
                                at.height() > 0 ? std::max(key_step, to_tenths(at.height() + by.y())) : 0});
            }
        });
    });
}
