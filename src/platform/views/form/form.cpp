#include "platform/runtime/layout_widgets.h"
#include "platform/runtime/pictures.h"
#include "platform/views/cell_style.h"
#include "platform/views/editing.h"
#include "platform/views/form/field_face.h"
#include "platform/views/form/form_grid.h"
#include "platform/views/form/form_text.h"
#include "platform/views/form/spot.h"
#include "platform/views/ground.h"
#include "platform/views/measure.h"
#include "platform/views/record_moves.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QToolTip>
#include <algorithm>
#include <deque>
#include <optional>
#include <ranges>

namespace {

using Kind = FormItem::Kind;

// The definition's own layout, or its labelled columns so many to a row, with a long text on a row of its own.
std::vector<FormRow> layout_of(const Definition& definition) {
    if (!definition.layout.empty())
        return definition.layout;
    const int across = std::max(definition.across, 1);
    std::vector<FormRow> rows;
    int used = across;
    for (int place : shown_columns(definition)) {
        const ColumnDef& column = definition.columns[place];
        const int span = column.lines > 1 ? across : 1;
        if (used + span > across) {
            rows.emplace_back();
            used = 0;
        }
        rows.back().items.push_back({.name = column.name, .span = span});
        used += span;
    }
    return rows;
}

// The current row as labelled fields in aligned columns. The fields are painted, and each gets an editor of its own
// when the cursor first comes to it; only the one that the cursor is in, or that holds typed text, shows its editor.
class Form final : public EditingPresentation, public layout_widgets::PaintsFields {
public:
    explicit Form(DataWindow& host) : EditingPresentation(host), rows_(layout_of(host.definition())) {
        grid_ = new FormGrid(this);
        grid_->setContentsMargins(6, 6, 6, 6);
        setMouseTracking(true);
        for (const FormRow& row : rows_)
            across_ = std::max(across_, places_in(row));
        for (int line = 0; const FormRow& row : rows_)
            add_row(row, line++);
        // Only a field can grow downwards: the texts and buttons keep to the top of their rows. Asking the grid would
        // lay it all out before the fields' rooms are final.
        if (std::ranges::none_of(fields_,
                                 [](const Field& field) { return field.spot->expandingDirections() & Qt::Vertical; }))
            grid_->setAlignment(Qt::AlignTop);
        catch_up();
    }

    void changed(Change change, int row) override {
        // A column's width, type or label may have changed, and with it the room of its field.
        rooms_stale_ |= change == Change::presentation;
        EditingPresentation::changed(change, row);
    }

    bool fits_definition() const override {
        const Definition& definition = host().definition();
        return layout_of(definition) == rows_ && std::ranges::all_of(fields_, [&](const Field& field) {
                   const ColumnDef* column = definition.column(field.column);
                   return column && Editor::kind_for(*column, false) == field.kind &&
                          (!column->radio || column->values == field.values);
               });
    }

    void focus_on(const QString& column, DataRow row) override {
        Field* target = field(column);
        const bool stays = target && target->editor && target->editor == active() && (!row || row == host().current());
        if (!stays && !put_on(row))
            return;
        catch_up();
        if (const QStringList stops = tab_stops(); column.isEmpty() && !stops.isEmpty())
            target = field(stops.front());
        if (target)
            enter(*target, Qt::OtherFocusReason);
    }

    void take_focus(Qt::FocusReason reason) override {
        catch_up();
        // Tab comes in at the first of the fields and buttons, or the last; Enter at the first field or the last.
        const bool by_tab = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
        if (by_tab && sent_by_tab()) {
            const std::vector<Place> order = places();
            const auto is_place = [this](const Place& place) {
                return place.button ? is_button_stop(*place.button) : is_stop(place.column);
            };
            const auto found = reason == Qt::TabFocusReason
                                   ? std::ranges::find_if(order, is_place)
                                   : std::ranges::find_if(order | std::views::reverse, is_place).base();
            const Place* first = reason == Qt::TabFocusReason ? (found == order.end() ? nullptr : &*found)
                                                              : (found == order.begin() ? nullptr : &*std::prev(found));
            if (first && first->button)
                return first->button->setFocus(reason);
        }
        const QStringList stops = tab_stops();
        if (stops.isEmpty())
            return;
        QString column = reason == Qt::BacktabFocusReason ? stops.back() : stops.front();
        // Typed text, or a window or page that comes back, keeps the cursor in its field.
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && active() &&
            (has_pending_text() || reason == Qt::ActiveWindowFocusReason))
            column = active()->column();
        enter(*field(column), reason);
    }

    QString current_column() const override { return active() ? active()->column() : QString(); }

    QWidget* editor(const QString& column) const override {
        catch_up();
        Field* found = const_cast<Form*>(this)->field(column);
        return found ? made(*found).widget() : nullptr;
    }

    std::vector<QRect> painted_fields() const override {
        std::vector<QRect> places;
        for (const Field& field : fields_)
            if (field.spot->shown())
                places.push_back(field.spot->place());
        return places;
    }

    QRect cell_rect(DataRow, const QString& column) const override {
        catch_up();
        grid_->activate();
        const Field* found = const_cast<Form*>(this)->field(column);
        return found && found->spot->shown() ? found->spot->place() : QRect();
    }

protected:
    void refresh() override {
        const DataRow row = host().current();
        quietly([&] { host().read_lists_for(row); });
        bool moved = false;
        for (Field& field : fields_) {
            const ColumnDef& column = *host().definition().column(field.column);
            const bool shown = !column.hidden && rule_holds(host(), column.visible, row, true) &&
                               rule_holds(host(), field.visible, row, true);
            // One field's failure must not leave the next ones on the former record.
            if (field.editor)
                quietly([&] { field.editor->follow(row); });
            moved |=
                set_text(*field.caption, field.kind == Editor::Kind::check ? QString() : column.label, column.required);
            moved |= set_text(*field.suffix, column.suffix);
            moved |= field.caption->spot->set_shown(shown, !column.hidden);
            moved |= field.spot->set_shown(shown, !column.hidden);
            moved |= field.suffix->spot->set_shown(shown && !column.suffix.isEmpty(),
                                                   !column.hidden && !column.suffix.isEmpty());
            if (rooms_stale_)
                moved |= field.spot->set_size(room_of(column));
        }
        rooms_stale_ = false;
        for (Extra& extra : extras_) {
            // Without a rule of its own it comes and goes with its field.
            const bool shown =
                rule_holds(host(), extra.item.visible, row, !extra.beside || extra.beside->spot->shown());
            if (extra.button) {
                extra.button->setVisible(shown);
                continue;
            }
            moved |= set_text(*extra.text, host().fill_in(extra.item.text, row));
            moved |= extra.text->spot->set_shown(shown, false);
        }
        faces_stale_ = true;
        if (moved)
            grid_->invalidate();
        show_editors();
        update();
        host().setFocusPolicy(tab_stops().isEmpty() && !has_button_stop() ? Qt::NoFocus : Qt::TabFocus);
    }

    void step(bool forward) override { step_on(forward, false); }

    // Tab also stops at the buttons beside the fields, which Enter passes by, so that a "…" can be pressed without the
    // mouse and the fields still follow one another under Enter.
    void tab(bool forward) override { step_on(forward, true); }

    bool editor_key(QKeyEvent& key) override {
        if (const RecordMove* move = move_by(key)) {
            go(*move);
            return true;
        }
        if (key.key() != Qt::Key_Up && key.key() != Qt::Key_Down)
            return false;
        if (accept_text() && !retired())
            step_within(key.key() == Qt::Key_Down);
        return true;
    }

    void editor_left(Editor& editor) override {
        quietly([&] { editor.set_active(false); });
        show_editors();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // A form whose only stop is a button takes the cursor while that button can be pressed.
        if (event->type() == QEvent::EnabledChange && watched->parent() == this)
            host().setFocusPolicy(tab_stops().isEmpty() && !has_button_stop() ? Qt::NoFocus : Qt::TabFocus);
        if (event->type() == QEvent::KeyPress && watched->parent() == this)
            if (const auto found = std::ranges::find(extras_, watched, &Extra::button); found != extras_.end())
                return button_key(*found->button, *static_cast<QKeyEvent*>(event));
        return EditingPresentation::eventFilter(watched, event);
    }

    bool event(QEvent* event) override {
        if (event->type() == QEvent::ToolTip) {
            const auto* help = static_cast<QHelpEvent*>(event);
            catch_up_faces();
            const Field* under = field_at(help->pos());
            if (under && !under->face.tip.isEmpty())
                QToolTip::showText(help->globalPos(), under->face.tip, this);
            else
                QToolTip::hideText();
            return true;
        }
        return EditingPresentation::event(event);
    }

    void paintEvent(QPaintEvent* event) override {
        catch_up_faces();
        quietly([&] {
            QPainter painter(this);
            const std::optional<Ground> ground = ground_of(*this);
            for (const FormText& text : texts_)
                if (text.spot->shown() && text.spot->place().intersects(event->rect()))
                    paint_text(painter, text, ground, *this, sized_in_);
            for (const Field& field : fields_)
                if (field.spot->shown() && !(field.editor && field.editor->widget()->isVisible()) &&
                    field.spot->place().intersects(event->rect()))
                    paint_field(painter, field.face, field.spot->place(), *this);
        });
    }

    // A field is entered as its editor would be, and the press goes on to the editor that takes its place.
    void mousePressEvent(QMouseEvent* mouse) override {
        Field* under = passing_ ? nullptr : field_at(mouse->position().toPoint());
        if (!under || mouse->button() != Qt::LeftButton)
            return EditingPresentation::mousePressEvent(mouse);
        const QPointer alive(this);
        enter(*under, Qt::OtherFocusReason, false);
        if (alive && !retired() && under->editor && holds_focus(*under->editor))
            pass_on(*mouse, under->editor->widget());
    }

    void mouseMoveEvent(QMouseEvent* mouse) override {
        if (pressed_ && !passing_)
            return pass_on(*mouse, pressed_);
        // Over a text, the pointer shows where typing would go, as over its editor.
        const Field* under = field_at(mouse->position().toPoint());
        const bool text = under && under->kind != Editor::Kind::check && under->kind != Editor::Kind::radio;
        if (text != (cursor().shape() == Qt::IBeamCursor))
            text ? setCursor(Qt::IBeamCursor) : unsetCursor();
    }

    void mouseReleaseEvent(QMouseEvent* mouse) override {
        if (pressed_ && !passing_)
            pass_on(*mouse, std::exchange(pressed_, nullptr));
    }

    void contextMenuEvent(QContextMenuEvent* event) override {
        const Field* under = field_at(event->pos());
        if (report_click(Click::right, host().current(), under ? under->column : QString()))
            return event->accept();
        event->setAccepted(goes_through_rows());
        if (goes_through_rows())
            pop_up_moves(event->globalPos());
    }

private:
    bool goes_through_rows() const { return host().goes_through_rows() && host().row_count() > 1; }

    // Several records show one at a time, and these go from one to another.
    const RecordMove* move_by(const QKeyEvent& key) const {
        if (!goes_through_rows())
            return nullptr;
        const QKeySequence typed(QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key())));
        const auto found = std::ranges::find(record_moves(), typed, &RecordMove::form_key);
        return found == record_moves().end() ? nullptr : &*found;
    }

    // As the operator moves: what he typed is taken, and leaving the record may be asked first.
    void go(const RecordMove& move) {
        const int to = move.to(host().current_row(), host().row_count());
        if (to == host().current_row())
            accept_text();
        else if (to > 0)
            go_to(host().row(to));
    }

    // Where it stands, and the moves that lead on from there.
    void pop_up_moves(QPoint at) {
        QMenu menu(this);
        const int current = host().current_row(), count = host().row_count();
        menu.addAction(QString("第 %1 条，共 %2 条").arg(current).arg(count))->setEnabled(false);
        menu.addSeparator();
        for (const RecordMove& move : record_moves()) {
            QAction* item = menu.addAction(icon(move.picture), QString(move.text) + '\t' +
                                                                   move.form_key.toString(QKeySequence::NativeText));
            item->setObjectName(move.name);
            item->setData(int(move.kind));
            item->setEnabled(move.to(current, count) != current);
        }
        const QPointer alive(this);
        const QAction* chosen = menu.exec(at);
        if (chosen && alive && !retired())
            go(record_moves()[chosen->data().toInt()]);
    }

    struct Field {
        QString column;
        Editor::Kind kind;
        Spot* spot;
        FormText *caption, *suffix;
        QString visible;
        // Those that its radio buttons were made for.
        std::vector<std::pair<Value, QString>> values;
        FieldFace face;
        // Made when the cursor first comes to the field, or when something asks for it.
        Editor* editor = nullptr;
    };

    // A button or a text.
    struct Extra {
        FormItem item;
        QPushButton* button = nullptr;
        FormText* text = nullptr;
        const Field* beside;
        // The column of the field that it stands beside, which Tab visits just before it.
        QString after;
    };

    static bool starts_place(const FormRow& row, std::size_t index) {
        const Kind kind = row.items[index].kind;
        return kind == Kind::field || kind == Kind::gap || index == 0 || row.items[index - 1].kind == Kind::gap;
    }

    static int places_in(const FormRow& row) {
        int places = 0;
        for (std::size_t index = 0; index < row.items.size(); ++index)
            places += starts_place(row, index) ? row.items[index].span : 0;
        return places;
    }

    // Each place is two columns of the grid: the label's, and the editor's with what is attached to it.
    void add_row(const FormRow& row, int line) {
        if (row.items.empty()) {
            FormText& heading = add_text(Qt::Alignment());
            heading.heading = true;
            heading.above = line == 0 ? 0 : 4;
            set_text(heading, row.section);
            heading.spot->set_size({.hint = heading_size(heading, *this),
                                    .least = heading_size(heading, *this),
                                    .policy = {QSizePolicy::Preferred, QSizePolicy::Fixed}});
            return grid_->add_whole_row(line, heading.spot);
        }

        std::vector<QHBoxLayout*> boxes;
        const Field* beside = nullptr;
        int place = 0;
        for (std::size_t index = 0; index < row.items.size(); ++index) {
            const FormItem& item = row.items[index];
            if (starts_place(row, index)) {
                // A text that has the row to itself may run the whole width.
                const int span = item.kind == Kind::text && places_in(row) == 1 ? across_ : item.span;
                boxes.push_back(new QHBoxLayout);
                boxes.back()->setSpacing(4);
                beside = item.kind == Kind::field ? &add_field(item, *boxes.back(), place) : nullptr;
                grid_->add_place(line, span, beside ? beside->caption->spot : nullptr, boxes.back(),
                                 item.kind == Kind::text);
                place += span;
            }
            if (item.kind == Kind::button || item.kind == Kind::text)
                add_extra(item, *boxes.back(), beside);
        }
        for (QHBoxLayout* box : boxes)
            box->addStretch(0);
    }

    const Field& add_field(const FormItem& item, QHBoxLayout& box, int place) {
        const ColumnDef& column = *host().column(item.name).operator->();
        Field& field =
            fields_.emplace_back(Field{.column = column.name,
                                       .kind = Editor::kind_for(column, false),
                                       .spot = nullptr,
                                       .caption = &add_text(Qt::AlignRight | Qt::AlignTop, place > 0 ? 10 : 0),
                                       .suffix = &add_text(Qt::AlignTop),
                                       .visible = item.visible,
                                       .values = column.values});

        field.spot = new Spot(*this, field.kind == Editor::Kind::lines ? Qt::Alignment() : Qt::AlignTop);
        const Spot::Size room = room_of(column);
        field.spot->set_size(room);
        box.addItem(field.spot);
        box.setStretch(box.count() - 1, room.policy.horizontalPolicy() == QSizePolicy::Fixed ? 0 : 1);
        box.addItem(field.suffix->spot);
        return field;
    }

    void add_extra(const FormItem& item, QHBoxLayout& box, const Field* beside) {
        Extra& extra = extras_.emplace_back(Extra{item, nullptr, nullptr, beside, beside ? beside->column : QString()});
        if (item.kind == Kind::text) {
            extra.text = &add_text(Qt::AlignTop);
            box.addItem(extra.text->spot);
        } else {
            extra.button = make_button(item);
            box.addWidget(extra.button, 0, Qt::AlignTop);
        }
    }

    FormText& add_text(Qt::Alignment alignment, int indent = 0) {
        FormText& text = texts_.emplace_back(FormText{.spot = new Spot(*this, alignment), .indent = indent});
        const QSize size = text_size(text, *this);
        text.spot->set_size({.hint = size, .least = size});
        return text;
    }

    // Whether its room changed.
    bool set_text(FormText& text, const QString& shown, bool starred = false) {
        starred = starred && !shown.isEmpty();
        if (shown == text.text && starred == text.starred)
            return false;
        text.text = shown;
        text.starred = starred;
        if (!text.heading) {
            const QSize size = text_size(text, *this);
            text.spot->set_size({.hint = size, .least = size});
        }
        update(text.spot->place());
        return true;
    }

    Spot::Size room_of(const ColumnDef& column) const {
        const EditorRoom room = editor_room(column, false, *this);
        const Editor::Kind kind = Editor::kind_for(column, false);
        return {.hint = room.hint,
                .least = room.least,
                .policy = room.policy,
                .least_height = room.least_height,
                .most_width = column.width > 0 && kind != Editor::Kind::lines
                                  ? room.hint.width() + (kind == Editor::Kind::line ? 0 : 24)
                                  : QWIDGETSIZE_MAX,
                .whole_width = room.whole};
    }

    QPushButton* make_button(const FormItem& item) {
        auto* button = new QPushButton(item.text.isEmpty() ? "…" : item.text, this);
        button->setObjectName(item.name);
        button->setAutoDefault(false);
        // Tab reaches it through the form, in its place among the fields, however the form is entered.
        button->setFocusPolicy(Qt::ClickFocus);
        button->installEventFilter(this);
        const int text = measured_caption(*button, button->text()).width();
        button->setFixedSize(text + (button->text().size() > 1 ? 20 : 12), line_height(button));
        connect(button, &QPushButton::clicked, this, [this, name = item.name] {
            if (accept_text())
                report_button(name);
        });
        return button;
    }

    // What the fields show is worked out when they are next painted, once for any number of changes.
    void catch_up_faces() {
        catch_up();
        if (!std::exchange(faces_stale_, false))
            return;
        const DataRow row = host().current();
        for (Field& field : fields_)
            quietly([&] { field.face = face_of(host(), *host().definition().column(field.column), row); });
    }

    Field* field(const QString& column) {
        const auto found = std::ranges::find(fields_, column, &Field::column);
        return found == fields_.end() ? nullptr : &*found;
    }

    Field* field_at(QPoint point) {
        const auto found = std::ranges::find_if(
            fields_, [&](const Field& field) { return field.spot->shown() && field.spot->place().contains(point); });
        return found == fields_.end() ? nullptr : &*found;
    }

    Editor& made(Field& field) const {
        if (!field.editor) {
            auto* self = const_cast<Form*>(this);
            field.editor = self->add_editor(*host().definition().column(field.column), false, self);
            field.editor->widget()->hide();
            field.spot->attach(field.editor->widget());
            self->quietly([&] { field.editor->follow(host().current()); });
        }
        return *field.editor;
    }

    bool holds_focus(const Editor& editor) const {
        const QWidget* focused = window()->focusWidget();
        return focused && (focused == editor.widget() || editor.widget()->isAncestorOf(focused));
    }

    // An editor shows while the cursor is in it, or while it holds what was typed; the rest are painted.
    void show_editors(const Editor* entering = nullptr) {
        for (const Field& field : fields_) {
            if (!field.editor)
                continue;
            const bool shown = field.spot->shown() &&
                               (field.editor == entering || holds_focus(*field.editor) || field.editor->pending());
            if (shown != field.editor->widget()->isVisible()) {
                field.editor->widget()->setVisible(shown);
                update(field.spot->place());
            }
        }
    }

    // Sends a mouse event to the editor's part under it.
    void pass_on(const QMouseEvent& mouse, QWidget* to) {
        const QPoint at = mouse.position().toPoint();
        if (mouse.type() == QEvent::MouseButtonPress)
            if (QWidget* part = to->childAt(to->mapFrom(this, at)))
                to = part;
        pressed_ = mouse.type() == QEvent::MouseButtonRelease ? nullptr : to;
        QMouseEvent passed(mouse.type(), to->mapFrom(this, at), mouse.scenePosition(), mouse.globalPosition(),
                           mouse.button(), mouse.buttons(), mouse.modifiers(), mouse.pointingDevice());
        // The editor counts a double click by the time of each press.
        passed.setTimestamp(mouse.timestamp());
        // What the editor does not take comes back to the form, which must not pass it on again.
        const QScopedValueRollback passing(passing_, true);
        QApplication::sendEvent(to, &passed);
    }

    QStringList all_columns() const {
        QStringList columns;
        for (const Field& field : fields_)
            columns << field.column;
        return in_tab_order(columns);
    }

    bool is_stop(const QString& column) const {
        return is_typed_in(column) || (goes_through_rows() && tab_stops() == QStringList{column});
    }

    bool is_shown(const QString& column) const {
        return const_cast<Form*>(this)->field(column)->spot->shown() && host().current();
    }

    bool is_typed_in(const QString& column) const {
        return is_shown(column) && host().is_editable(host().current(), column);
    }

    static bool is_button_stop(const QPushButton& button) { return !button.isHidden() && button.isEnabled(); }
    bool has_button_stop() const {
        return std::ranges::any_of(extras_,
                                   [](const Extra& extra) { return extra.button && is_button_stop(*extra.button); });
    }

    // Records that are only read, several of them, are reached at their first field, where their keys go through them.
    QStringList tab_stops() const {
        const QStringList columns = all_columns();
        QStringList stops = columns;
        stops.removeIf([this](const QString& column) { return !is_typed_in(column); });
        if (stops.isEmpty() && goes_through_rows())
            if (const auto first =
                    std::ranges::find_if(columns, [this](const QString& column) { return is_shown(column); });
                first != columns.end())
                stops << *first;
        return stops;
    }

    // On a button, Enter presses it as Space does, and Tab goes on from there.
    bool button_key(QPushButton& button, const QKeyEvent& key) {
        if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        switch (key.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: button.click(); return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            move_on(key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier), true);
            return true;
        default: return false;
        }
    }

    void step_on(bool forward, bool buttons) {
        if (!step_within(forward, buttons) && !leave(forward, buttons))
            take_focus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }

    // The fields in tab order, each followed by the buttons beside it.
    struct Place {
        QString column;
        QPushButton* button = nullptr;
    };

    std::vector<Place> places() const {
        std::vector<Place> places;
        for (const QString& column : all_columns()) {
            places.push_back({column});
            for (const Extra& extra : extras_)
                if (extra.button && extra.after == column)
                    places.push_back({column, extra.button});
        }
        return places;
    }

    bool step_within(bool forward, bool buttons = false) {
        catch_up();
        const std::vector<Place> order = places();
        // From the button that has the focus, or else from the field that the cursor is in.
        QWidget* const focused = QApplication::focusWidget();
        const bool on_button = focused && std::ranges::find(order, focused, &Place::button) != order.end();
        const auto here = std::ranges::find_if(order, [&](const Place& place) {
            return on_button ? place.button == focused : !place.button && place.column == current_column();
        });
        const Qt::FocusReason reason = forward ? Qt::TabFocusReason : Qt::BacktabFocusReason;
        const auto by = forward ? 1 : -1;
        for (auto next = (here - order.begin()) + by; next >= 0 && next < std::ssize(order); next += by) {
            const Place& place = order[next];
            if (!place.button && is_stop(place.column)) {
                enter(*field(place.column), reason);
                return true;
            }
            if (place.button && buttons && is_button_stop(*place.button)) {
                place.button->setFocus(reason);
                return true;
            }
        }
        return false;
    }

    void enter(Field& field, Qt::FocusReason reason, bool select = true) {
        Editor& editor = made(field);
        show_editors(&editor);
        activate(&editor);
        if (select)
            editor.select_all();
        editor.widget()->setFocus(reason);
        if (!retired() && active() == &editor)
            note_cursor(editor.column());
        if (!retired())
            show_editors();
    }

    const std::vector<FormRow> rows_;
    // The texts' rooms are measured in it.
    const QFont sized_in_ = font();
    FormGrid* grid_;
    int across_ = 1;
    // Each stays where it is made: the spots and the fields point to the texts.
    std::deque<FormText> texts_;
    std::deque<Field> fields_;
    std::vector<Extra> extras_;
    // The part of an editor that a press went on to, which is to have the rest of it.
    QPointer<QWidget> pressed_;
    bool passing_ = false;
    bool rooms_stale_ = false;
    bool faces_stale_ = true;
};

} // namespace

Presentation* make_form_presentation(DataWindow& host) {
    return new Form(host);
}
