#include "system/templates/design_surface.h"

#include "platform/runtime/actions.h"
#include "platform/views/print/lettering.h"
#include "platform/views/print/print.h"
#include "system/templates/layout_edits.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace {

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

DesignSurface::DesignSurface(DataStore& layout) : PrintPreview(specimen), is_movable(is_field), layout_(layout) {
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
}

void DesignSurface::redraw() {
    Definition drawn = layout_.definition();
    if (!preview_)
        show_paper(drawn);
    show_in(specimen, specimen_of(std::move(drawn)));
    selection_.removeIf([this](const QString& name) { return !object(name) || !is_switched_on(*object(name)); });
    refresh();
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

const PageObject* DesignSurface::object(const QString& name) const {
    const std::vector<PageObject>& objects = layout_.definition().objects;
    const auto found = std::ranges::find(objects, name, &PageObject::name);
    return found == objects.end() ? nullptr : &*found;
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
        drag_ = Drag{*grip, event->pos()};
        for (const QString& name : selection_)
            drag_->places[name] = object(name)->at;
    } else if (event->button() == Qt::RightButton && on_right_click) {
        post(this, on_right_click);
    }
}

void DesignSurface::mouseMoveEvent(QMouseEvent* event) {
    if (drag_) {
        drag_->started |= (event->pos() - drag_->from).manhattanLength() >= QApplication::startDragDistance() / 2;
        if (drag_->started)
            guarded([&] { drag_to(event->pos()); });
        return;
    }
    const std::optional<Grip> grip = grip_at(event->pos());
    viewport()->setCursor(!grip ? Qt::ArrowCursor : grip->corner ? Qt::SizeFDiagCursor : Qt::SizeAllCursor);
}

void DesignSurface::mouseReleaseEvent(QMouseEvent*) {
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

void DesignSurface::keyPressEvent(QKeyEvent* event) {
    static const std::map<int, QPointF> directions{
        {Qt::Key_Left, {-1, 0}}, {Qt::Key_Right, {1, 0}}, {Qt::Key_Up, {0, -1}}, {Qt::Key_Down, {0, 1}}};
    const auto direction = directions.find(event->key());
    if (direction == directions.end() || selection_.isEmpty() || preview_)
        return PrintPreview::keyPressEvent(event);
    guarded([&] {
        change([&](Definition& layout) {
            for (const QString& name : selection_)
                layout.object(name)->at.translate(direction->second * key_step);
        });
    });
}
