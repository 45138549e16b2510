#include "platform/runtime/look.h"
#include "platform/views/cell_style.h"
#include "platform/views/editing.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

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

// A section's title with a rule behind it.
class SectionHeading final : public QLabel {
public:
    SectionHeading(const QString& title, bool first) : QLabel(title) {
        QFont bold = font();
        bold.setBold(true);
        setFont(bold);
        QPalette colours = palette();
        colours.setColor(QPalette::WindowText, look::accent);
        setPalette(colours);
        setTextFormat(Qt::PlainText);
        setContentsMargins(0, first ? 0 : 4, 0, 0);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        const int start = fontMetrics().horizontalAdvance(text()) + 8;
        QPainter(this).fillRect(start, contentsRect().center().y() + 1, width() - start, 1, look::line);
    }
};

QLabel* plain_label(const QString& text) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    label->setMinimumHeight(line_height(label));
    return label;
}

// What a rule hides keeps its room, so that the form does not jump about from record to record.
void set_shown(QWidget* widget, bool shown, bool keep_room) {
    if (QSizePolicy policy = widget->sizePolicy(); policy.retainSizeWhenHidden() != keep_room) {
        policy.setRetainSizeWhenHidden(keep_room);
        widget->setSizePolicy(policy);
    }
    widget->setVisible(shown);
}

// The current row as labelled fields in aligned columns.
class Form final : public EditingPresentation {
public:
    explicit Form(DataWindow& host) : EditingPresentation(host), rows_(layout_of(host.definition())) {
        grid_ = new QGridLayout(this);
        grid_->setContentsMargins(6, 6, 6, 6);
        grid_->setHorizontalSpacing(6);
        grid_->setVerticalSpacing(4);
        for (const FormRow& row : rows_)
            across_ = std::max(across_, places_in(row));
        for (int place = 0; place < across_; ++place)
            grid_->setColumnStretch(2 * place + 1, 1);
        for (int line = 0; const FormRow& row : rows_)
            add_row(row, line++);
        if (!(grid_->expandingDirections() & Qt::Vertical))
            grid_->setAlignment(Qt::AlignTop);
        catch_up();
    }

    bool fits_definition() const override {
        const Definition& definition = host().definition();
        return layout_of(definition) == rows_ && std::ranges::all_of(fields_, [&](const Field& field) {
                   const ColumnDef* column = definition.column(field.editor->column());
                   return column && Editor::kind_for(*column, false) == field.editor->kind() &&
                          (!column->radio || column->values == field.values);
               });
    }

    void focus_on(const QString& column, DataRow row) override {
        const Field* target = field(column);
        const bool stays = target && target->editor == active() && (!row || row == host().current());
        if (!stays && !put_on(row))
            return;
        catch_up();
        if (const QStringList stops = tab_stops(); column.isEmpty() && !stops.isEmpty())
            target = field(stops.front());
        if (target)
            enter(*target->editor, Qt::OtherFocusReason);
    }

    void take_focus(Qt::FocusReason reason) override {
        catch_up();
        const QStringList stops = tab_stops();
        if (stops.isEmpty())
            return;
        QString column = reason == Qt::BacktabFocusReason ? stops.back() : stops.front();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && has_pending_text() && active())
            column = active()->column();
        enter(*field(column)->editor, reason);
    }

    QString current_column() const override { return active() ? active()->column() : QString(); }

    QWidget* editor(const QString& column) const override {
        catch_up();
        const Field* found = field(column);
        return found ? found->editor->widget() : nullptr;
    }

    QRect cell_rect(DataRow, const QString& column) const override {
        const QWidget* widget = editor(column);
        grid_->activate();
        return widget && !widget->isHidden() ? widget->geometry() : QRect();
    }

protected:
    void refresh() override {
        const DataRow row = host().current();
        for (const Field& field : fields_) {
            const ColumnDef& column = *host().definition().column(field.editor->column());
            // One field's failure must not leave the next ones on the former record.
            quietly([&] { field.editor->follow(row); });
            const bool shown = !column.hidden && rule_holds(host(), column.visible, row, true) &&
                               rule_holds(host(), field.visible, row, true);
            show_caption(*field.label, column, *field.editor);
            field.suffix->setText(column.suffix);
            set_shown(field.label, shown, !column.hidden);
            set_shown(field.editor->widget(), shown, !column.hidden);
            set_shown(field.suffix, shown && !column.suffix.isEmpty(), !column.hidden && !column.suffix.isEmpty());
        }
        for (const Extra& extra : extras_) {
            if (auto* label = qobject_cast<QLabel*>(extra.widget))
                label->setText(host().fill_in(extra.item.text, row));
            // Without a rule of its own it comes and goes with its field.
            extra.widget->setVisible(
                rule_holds(host(), extra.item.visible, row, !extra.beside || !extra.beside->isHidden()));
        }
        host().setFocusPolicy(tab_stops().isEmpty() ? Qt::NoFocus : Qt::TabFocus);
    }

    void step(bool forward) override { step_on(forward, false); }

    // Tab also stops at the buttons beside the fields, which Enter passes by, so that a "…" can be pressed without the
    // mouse and the fields still follow one another under Enter.
    void tab(bool forward) override { step_on(forward, true); }

    bool editor_key(QKeyEvent& key) override {
        if (key.key() != Qt::Key_Up && key.key() != Qt::Key_Down)
            return false;
        if (accept_text() && !retired())
            step_within(key.key() == Qt::Key_Down);
        return true;
    }

    void editor_left(Editor& editor) override {
        quietly([&] { editor.set_active(false); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && watched->parent() == this)
            if (const auto found = std::ranges::find(extras_, watched, &Extra::widget); found != extras_.end())
                return button_key(*static_cast<QPushButton*>(found->widget), *static_cast<QKeyEvent*>(event));
        return EditingPresentation::eventFilter(watched, event);
    }

    void contextMenuEvent(QContextMenuEvent* event) override {
        event->setAccepted(report_click(Click::right, host().current(), {}));
    }

private:
    struct Field {
        Editor* editor;
        QLabel *label, *suffix;
        QString visible;
        // Those that its radio buttons were made for.
        std::vector<std::pair<Value, QString>> values;
    };

    // A button or a text.
    struct Extra {
        FormItem item;
        QWidget* widget;
        QWidget* beside;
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

    // Rich text costs a whole document, so only the star of a required field gets it.
    static void show_caption(QLabel& label, const ColumnDef& column, const Editor& editor) {
        const QString text = editor.kind() == Editor::Kind::check ? QString() : column.label;
        const bool starred = column.required && !text.isEmpty();
        label.setTextFormat(starred ? Qt::RichText : Qt::PlainText);
        label.setText(starred ? "<span style='color:#c83232'>*</span>" + text.toHtmlEscaped() : text);
    }

    // Each place is two columns of the grid: the label's, and the editor's with what is attached to it.
    void add_row(const FormRow& row, int line) {
        if (row.items.empty())
            return grid_->addWidget(new SectionHeading(row.section, line == 0), line, 0, 1, 2 * across_);

        std::vector<QHBoxLayout*> boxes;
        QWidget* beside = nullptr;
        int place = 0;
        for (std::size_t index = 0; index < row.items.size(); ++index) {
            const FormItem& item = row.items[index];
            if (starts_place(row, index)) {
                // A text that has the row to itself may run the whole width.
                const int span = item.kind == Kind::text && places_in(row) == 1 ? across_ : item.span;
                const int skipped = item.kind == Kind::text ? 0 : 1;
                boxes.push_back(new QHBoxLayout);
                boxes.back()->setSpacing(4);
                grid_->addLayout(boxes.back(), line, 2 * place + skipped, 1, 2 * span - skipped);
                beside = item.kind == Kind::field ? add_field(item, *boxes.back(), line, place) : nullptr;
                place += span;
            }
            if (item.kind == Kind::button || item.kind == Kind::text)
                add_extra(item, *boxes.back(), beside);
        }
        for (QHBoxLayout* box : boxes)
            box->addStretch(0);
    }

    QWidget* add_field(const FormItem& item, QHBoxLayout& box, int line, int place) {
        const ColumnDef& column = *host().column(item.name).operator->();
        Editor* editor = add_editor(column, false, this);
        QWidget* widget = editor->widget();
        if (column.width > 0 && editor->kind() != Editor::Kind::lines)
            widget->setMaximumWidth(widget->sizeHint().width() + (editor->kind() == Editor::Kind::line ? 0 : 24));

        QLabel* label = plain_label({});
        label->setObjectName(column.name + "_t");
        label->setContentsMargins(place > 0 ? 10 : 0, 0, 0, 0);
        grid_->addWidget(label, line, 2 * place, Qt::AlignRight | Qt::AlignTop);

        QLabel* suffix = plain_label({});
        box.addWidget(widget, 1, editor->kind() == Editor::Kind::lines ? Qt::Alignment() : Qt::AlignTop);
        box.addWidget(suffix, 0, Qt::AlignTop);
        if (widget->sizePolicy().horizontalPolicy() == QSizePolicy::Fixed)
            box.setStretch(0, 0);
        fields_.push_back({editor, label, suffix, item.visible, column.values});
        return widget;
    }

    void add_extra(const FormItem& item, QHBoxLayout& box, QWidget* beside) {
        QWidget* widget = item.kind == Kind::text ? static_cast<QWidget*>(plain_label({})) : make_button(item);
        widget->setObjectName(item.name);
        box.addWidget(widget, 0, Qt::AlignTop);
        extras_.push_back({item, widget, beside, beside ? fields_.back().editor->column() : QString()});
    }

    QPushButton* make_button(const FormItem& item) {
        auto* button = new QPushButton(item.text.isEmpty() ? "…" : item.text);
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::TabFocus);
        button->installEventFilter(this);
        const int text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
        button->setFixedSize(text + (button->text().size() > 1 ? 20 : 12), line_height(button));
        connect(button, &QPushButton::clicked, this, [this, name = item.name] {
            if (accept_text())
                report_button(name);
        });
        return button;
    }

    const Field* field(const QString& column) const {
        const auto found =
            std::ranges::find(fields_, column, [](const Field& field) { return field.editor->column(); });
        return found == fields_.end() ? nullptr : &*found;
    }

    QStringList all_columns() const {
        QStringList columns;
        for (const Field& field : fields_)
            columns << field.editor->column();
        return in_tab_order(columns);
    }

    bool is_stop(const QString& column) const {
        const Editor& editor = *field(column)->editor;
        return editor.editable() && !editor.widget()->isHidden();
    }

    QStringList tab_stops() const {
        QStringList stops = all_columns();
        stops.removeIf([this](const QString& column) { return !is_stop(column); });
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
        if (!step_within(forward, buttons) && !leave(forward))
            take_focus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }

    // The fields in tab order, each followed by the buttons beside it.
    struct Place {
        QString column;
        QWidget* button = nullptr;
    };

    std::vector<Place> places() const {
        std::vector<Place> places;
        for (const QString& column : all_columns()) {
            places.push_back({column});
            for (const Extra& extra : extras_)
                if (extra.item.kind == Kind::button && extra.after == column)
                    places.push_back({column, extra.widget});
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
                enter(*field(place.column)->editor, reason);
                return true;
            }
            if (place.button && buttons && !place.button->isHidden() && place.button->isEnabled()) {
                place.button->setFocus(reason);
                return true;
            }
        }
        return false;
    }

    void enter(Editor& editor, Qt::FocusReason reason) {
        activate(&editor);
        editor.select_all();
        editor.widget()->setFocus(reason);
        if (!retired() && active() == &editor)
            note_cursor(editor.column());
    }

    const std::vector<FormRow> rows_;
    QGridLayout* grid_;
    int across_ = 1;
    std::vector<Field> fields_;
    std::vector<Extra> extras_;
};

} // namespace

Presentation* make_form_presentation(DataWindow& host) {
    return new Form(host);
}
