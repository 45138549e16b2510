#include "platform/views/editing.h"
#include "platform/views/print/preview.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPainter>

namespace {

const QColor editable_tint(255, 250, 215), cursor_colour(63, 118, 181);
constexpr int narrowest_editor = 90, narrowest_number_editor = 45;

// A column where a page shows it.
struct Field : PlacedObject {
    int page = 0;

    // A blank in a paragraph is one field however many lines it touches.
    bool same_as(const Field& other) const { return name == other.name && column == other.column && row == other.row; }
};

// Pages whose owner paints beneath their objects.
class Sheets final : public PrintPreview {
public:
    using PrintPreview::PrintPreview;
    std::function<void(QPainter&, int page)> underlay;

private:
    void paint_under(QPainter& painter, int page) override { underlay(painter, page); }
};

// A `page` layout on screen, as it prints. What can be edited is tinted, and is typed in place.
class PagePresentation final : public EditingPresentation {
public:
    explicit PagePresentation(DataWindow& host) : EditingPresentation(host), sheets_(new Sheets(host)) {
        auto* box = new QVBoxLayout(this);
        box->setContentsMargins({});
        box->addWidget(sheets_);
        setFocusProxy(sheets_);
        sheets_->underlay = [this](QPainter& painter, int page) { tint_fields(painter, page); };
        sheets_->on_view_changed = [this] { place_editor(); };
        sheets_->installEventFilter(this);
        sheets_->viewport()->installEventFilter(this);
    }

    void changed(Change change, int row) override {
        if (change != Change::current_row)
            sheets_->refresh();
        EditingPresentation::changed(change, row);
    }

    void focus_on(const QString& column, DataRow row) override;
    QString current_column() const override { return cursor_.column; }
    QWidget* editor(const QString& column) const override {
        catch_up();
        return active() && active()->column() == column ? active()->widget() : nullptr;
    }
    QRect cell_rect(DataRow row, const QString& column) const override;

private:
    void refresh() override;
    void step(bool forward) override;
    bool editor_key(QKeyEvent&) override { return false; }
    void editor_left(Editor& editor) override {
        if (&editor == active())
            close_editor();
    }
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool can_edit(const Field& field) const {
        return !field.column.isEmpty() && host().is_editable(host().row(field.row), field.column);
    }
    bool is_check(const Field& field) const { return host().definition().column(field.column)->check.has_value(); }
    std::vector<Field>::const_iterator cursor_place() const {
        return std::ranges::find_if(fields_, [this](const Field& field) { return field.same_as(cursor_); });
    }
    void tint_fields(QPainter& painter, int page) const;
    void place_cursor(Field field);
    void close_editor();
    void place_editor();
    void toggle();
    void mouse_pressed(const QMouseEvent& mouse);
    bool sheet_key(const QKeyEvent& key);

    Sheets* sheets_;
    // In reading order.
    std::vector<Field> fields_;
    Field cursor_;
};

void PagePresentation::refresh() {
    fields_.clear();
    for (int page = 1; page <= sheets_->printout().page_count(); ++page)
        for (const PlacedObject& object : sheets_->printout().objects(page))
            if (!object.column.isEmpty())
                fields_.push_back({object, page});
    std::ranges::stable_sort(fields_, {}, [](const Field& field) {
        return std::tuple(field.page, qRound(field.at.top()), field.at.left());
    });

    if (cursor_place() == fields_.end() || !can_edit(cursor_) || cursor_.row != host().current_row()) {
        close_editor();
        cursor_ = {};
    } else if (active()) {
        active()->follow(host().current());
        place_editor();
    }
    sheets_->viewport()->update();
}

void PagePresentation::tint_fields(QPainter& painter, int page) const {
    catch_up();
    for (const Field& field : fields_) {
        if (field.page != page || !can_edit(field))
            continue;
        painter.setPen(field.same_as(cursor_) ? QPen(cursor_colour, 0) : QPen(Qt::NoPen));
        painter.setBrush(editable_tint);
        painter.drawRect(field.at);
    }
}

QRect PagePresentation::cell_rect(DataRow row, const QString& column) const {
    catch_up();
    for (const Field& field : fields_)
        if (field.row == row.number() && field.column == column)
            return sheets_->pixels_of(field.page, field.at).translated(sheets_->viewport()->mapTo(this, QPoint()));
    return {};
}

void PagePresentation::focus_on(const QString& column, DataRow row) {
    catch_up();
    const int number = row ? row.number() : host().current_row();
    const auto found = std::ranges::find_if(fields_, [&](const Field& field) {
        return field.row == number && (column.isEmpty() ? can_edit(field) : field.column == column);
    });
    if (found == fields_.end())
        sheets_->setFocus();
    else
        run([this, field = *found] { place_cursor(field); });
}

void PagePresentation::place_cursor(Field field) {
    if (!go_to(host().row(field.row)) || retired())
        return;
    catch_up();
    close_editor();
    cursor_ = field;
    if (const auto place = cursor_place(); place != fields_.end())
        sheets_->reveal(place->page, place->at);
    sheets_->viewport()->update();

    if (can_edit(field) && !is_check(field)) {
        // Editors are kept for the next time, so none is ever deleted under a handler that it has set off.
        const auto kept = std::ranges::find(editors(), field.column, &Editor::column);
        Editor* editor = kept != editors().end()
                             ? *kept
                             : add_editor(*host().definition().column(field.column), true, sheets_->viewport());
        editor->follow(host().current());
        activate(editor);
        place_editor();
        editor->widget()->show();
        editor->select_all();
        editor->widget()->setFocus();
    } else {
        sheets_->setFocus();
    }
    if (!retired())
        note_cursor(field.column);
}

void PagePresentation::close_editor() {
    EditingPresentation::close_editor(*sheets_);
}

void PagePresentation::place_editor() {
    const auto place = cursor_place();
    if (retired() || !active() || place == fields_.end())
        return;
    const QRect field = sheets_->pixels_of(place->page, place->at);
    // Wider than its blank only over the empty end of its line, never over what stands beside it.
    const QRect room = sheets_->pixels_of(place->page, place->at.adjusted(0, 0, place->free_after, 0));
    QWidget* editor = active()->widget();
    const int height = active()->kind() == Editor::Kind::lines ? editor->sizeHint().height() : line_height(this);
    const ColumnDef& column = *host().definition().column(place->column);
    const bool figure = column.type == Type::number && column.list.isEmpty() && column.values.empty();
    const int least = std::max(figure ? narrowest_number_editor : narrowest_editor, editor->minimumSizeHint().width());
    QRect box(field.topLeft(),
              QSize(std::max(field.width(), std::min(least, room.width())), std::max(field.height(), height)));
    box.moveRight(std::min(box.right(), std::max(field.right(), sheets_->viewport()->width() - 1)));
    editor->setGeometry(box);
}

void PagePresentation::toggle() {
    const DataRow row = host().row(cursor_.row);
    const ColumnDef column = *host().definition().column(cursor_.column);
    land(row, column.name,
         [&] { return is_ticked(column, row[column.name]) ? column.check->second : column.check->first; });
}

void PagePresentation::step(bool forward) {
    const qsizetype count = std::ssize(fields_), by = forward ? 1 : -1;
    const qsizetype at = cursor_place() - fields_.begin();
    for (qsizetype next = at < count ? at + by : forward ? 0 : count - 1; next >= 0 && next < count; next += by)
        if (!fields_[next].same_as(cursor_) && can_edit(fields_[next]))
            return place_cursor(fields_[next]);
    leave(forward);
}

void PagePresentation::mouse_pressed(const QMouseEvent& mouse) {
    const PrintPreview::Spot spot = sheets_->spot_at(mouse.position().toPoint());
    const auto found = std::ranges::find_if(
        fields_, [&](const Field& field) { return field.page == spot.page && field.at.contains(spot.at); });
    const Field field = found == fields_.end() ? Field() : *found;
    const DataRow row = host().row(field.row);
    if (!(row ? go_to(row) : accept_text()) || retired())
        return;
    if (mouse.button() == Qt::RightButton) {
        report_click(Click::right, row, field.column);
    } else if (mouse.button() == Qt::LeftButton && row) {
        if (can_edit(field))
            place_cursor(field);
        if (!retired() && mouse.type() == QEvent::MouseButtonPress && active() && active()->widget()->isVisible())
            count_click(*active(), mouse);
        if (!retired() && field.same_as(cursor_) && can_edit(field) && is_check(field))
            toggle();
        report_click(mouse.type() == QEvent::MouseButtonDblClick ? Click::twice : Click::single, row, field.column);
    }
}

bool PagePresentation::sheet_key(const QKeyEvent& key) {
    if (host().is_read_only() || key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab: move_on(key.key() != Qt::Key_Backtab && !(key.modifiers() & Qt::ShiftModifier)); return true;
    case Qt::Key_Space:
        if (can_edit(cursor_) && is_check(cursor_))
            toggle();
        return true;
    default: return false;
    }
}

bool PagePresentation::eventFilter(QObject* watched, QEvent* event) {
    const bool pressed = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    bool used = true;
    if (!retired() && watched == sheets_->viewport() && pressed) {
        catch_up();
        run([&] { mouse_pressed(*static_cast<QMouseEvent*>(event)); });
    } else if (!retired() && watched == sheets_ && event->type() == QEvent::KeyPress && !active()) {
        catch_up();
        run([&] { used = sheet_key(*static_cast<QKeyEvent*>(event)); });
    } else {
        used = EditingPresentation::eventFilter(watched, event);
    }
    return used;
}

} // namespace

Presentation* make_page_presentation(DataWindow& host) {
    return new PagePresentation(host);
}
