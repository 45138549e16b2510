#include "platform/core/error.h"
#include "platform/runtime/actions.h"
#include "platform/runtime/look.h"
#include "platform/views/editors/choices.h"
#include "platform/views/editors/editor.h"
#include "platform/views/grid/hint.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QStylePainter>

namespace {

constexpr int visible_entries = 14;
constexpr std::size_t most_matches = 200;

bool is_enter(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

// A code table or a list. Typing searches it: the matches show below, while the keyboard, and with it the input
// method, stays in the text. The whole list drops down the same way, so a word composed with it open goes into the text
// as well, and the list turns to its matches.
class DropDownEditor final : public QComboBox, public Editor {
public:
    DropDownEditor(DataWindow& host, const ColumnDef& column, bool in_grid) : Editor(this, host, column, in_grid) {
        // Typing searches the list itself, so the completer that an editable box would make is not made at all.
        auto* line = new QLineEdit(this);
        line->setPalette(palette());
        line->setCompleter(no_completer());
        setLineEdit(line);
        line->setCompleter(nullptr);
        setInsertPolicy(NoInsert);
        setMaxVisibleItems(visible_entries);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Qt would pick the first entry of the same name on leaving, and two customers may share one.
        disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
        disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
        lineEdit()->setTextMargins(in_grid ? 2 : 0, 0, 0, 0);
        lineEdit()->installEventFilter(this);
        connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
            guarded([this] { search(); });
            on_typed();
        });
        connect(this, &QComboBox::activated, this, [this](int place) { activate(place); });
    }

    bool pending() const override { return editable_ && (picked_ || currentText() != loaded_); }

    Value value() const override {
        if (picked_)
            return *picked_;
        const QString typed = currentText().trimmed();
        if (typed.isEmpty())
            return parsed({});
        if (searching() && list_->currentRow() >= 0)
            return found_.at(list_->currentRow()).code;
        const auto found = search_choices(choices_for(host_, column_), typed);
        if (column_.free_text)
            return !found.empty() && found.front().name == typed ? found.front().code : parsed(typed);
        require(!found.empty(), QString("列表中没有“%1”，请重新选择！").arg(typed));
        return found.front().code;
    }

    void select_all() override { lineEdit()->selectAll(); }
    void drop_down() override { showPopup(); }
    bool wants(const QKeyEvent& key) const override {
        const int code = key.key();
        if (dropped())
            return code == Qt::Key_Up || code == Qt::Key_Down || code == Qt::Key_PageUp || code == Qt::Key_PageDown ||
                   code == Qt::Key_Home || code == Qt::Key_End || is_enter(key) || code == Qt::Key_Escape ||
                   is_drop_down_key(key);
        return searching() && (code == Qt::Key_Up || code == Qt::Key_Down);
    }

    // Opens the whole list, or closes it again.
    void showPopup() override {
        if (dropped())
            return hidePopup();
        if (!editable_ || !guarded([this] { fill(); }))
            return;
        make_list();
        list_->clear();
        list_entries([this](const QString& name) { list_->addItem(name); },
                     [this] { list_->item(list_->count() - 1)->setForeground(look::accent); });
        // A code that the list no longer offers, or none, has no entry to mark; the first must not pass for it.
        list_->setCurrentRow(currentIndex());
        dropped_ = true;
        show_list(480);
        if (list_->currentItem())
            list_->scrollToItem(list_->currentItem(), QAbstractItemView::PositionAtCenter);
    }

    void hidePopup() override { end_search(); }

    // Read-only, it would show the candidates of what it never takes.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override {
        return query == Qt::ImEnabled ? composes() : QComboBox::inputMethodQuery(query);
    }

    QSize sizeHint() const override { return editor_room(column_, in_grid_, *this).hint; }
    QSize minimumSizeHint() const override { return editor_room(column_, in_grid_, *this).least; }

protected:
    void load() override {
        picked_.reset();
        end_search();
        if (lineEdit()->isReadOnly() == editable_) {
            lineEdit()->setReadOnly(!editable_);
            update();
        }
        loaded_ = row_ ? row_.shown(column_.name) : QString();
        // The text comes first: fetching the entries may fail, and the former record's name would pass for typed.
        const bool is_new_text = loaded_ != currentText();
        if (is_new_text)
            setEditText(loaded_);
        if (active_ && editable_)
            fill();
        show_hint();
        if (is_new_text)
            active_ ? lineEdit()->selectAll() : lineEdit()->setCursorPosition(0);
    }

    void keyPressEvent(QKeyEvent* key) override {
        const int code = key->key();
        if (dropped() && wants(*key)) {
            step_through_list(*key);
        } else if (wants(*key)) {
            const int next = list_->currentRow() + (code == Qt::Key_Down ? 1 : -1);
            list_->setCurrentRow(std::clamp(next, 0, list_->count() - 1));
            picked_ = found_.at(list_->currentRow()).code;
        } else if (code == Qt::Key_Up || code == Qt::Key_Down || code == Qt::Key_PageUp || code == Qt::Key_PageDown) {
            key->ignore();
        } else if (code == Qt::Key_Delete && editable_ && !column_.free_text && !pending()) {
            pick(parsed({}));
        } else {
            if (is_typing_key(*key) && !column_.free_text && !pending())
                select_all();
            QComboBox::keyPressEvent(key);
        }
    }

    void wheelEvent(QWheelEvent* event) override { event->ignore(); }

    // Esc and Enter close the open list before the window sees them.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride && dropped() && wants(*static_cast<QKeyEvent*>(event)))
            event->accept();
        return QComboBox::event(event);
    }

    // A word composed goes over the name shown, as a letter typed does.
    void inputMethodEvent(QInputMethodEvent* input) override {
        if (!std::exchange(composing_, !input->preeditString().isEmpty()) && !column_.free_text && !pending() &&
            (composing_ || !input->commitString().isEmpty()))
            select_all();
        QComboBox::inputMethodEvent(input);
    }

    void focusOutEvent(QFocusEvent* event) override {
        composing_ = false;
        end_search();
        QComboBox::focusOutEvent(event);
    }

    void hideEvent(QHideEvent* event) override {
        end_search();
        QComboBox::hideEvent(event);
    }

    // Read-only, it has no arrow and looks like the texts around it, with the cursor in it or not.
    void paintEvent(QPaintEvent* event) override {
        if (editable_)
            return QComboBox::paintEvent(event);
        QStyleOptionFrame frame;
        frame.initFrom(this);
        frame.lineWidth = 1;
        look_as_read(frame);
        QStylePainter(this).drawPrimitive(QStyle::PE_PanelLineEdit, frame);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == lineEdit()) {
            if (event->type() == QEvent::MouseButtonRelease && !column_.free_text && !pending() &&
                static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                showPopup();
        } else if (event->type() == QEvent::MouseButtonPress && list_ && list_->isVisible()) {
            // A press anywhere but on the list or the field closes the list, and goes where it was aimed.
            auto* aimed = qobject_cast<QWidget*>(watched);
            if (aimed && aimed != this && !isAncestorOf(aimed) && aimed != list_ && !list_->isAncestorOf(aimed))
                end_search();
        }
        return false;
    }

private:
    // Given to the line before it joins the box, which then makes no completer of its own.
    static QCompleter* no_completer() {
        static auto* none = new QCompleter(qApp);
        return none;
    }

    // Beside the field, and never with the keyboard: that stays in the text, and the input method with it.
    void make_list() {
        if (list_)
            return;
        list_ = new QListWidget(this);
        list_->setWindowFlags(Qt::ToolTip | Qt::WindowDoesNotAcceptFocus);
        list_->setAttribute(Qt::WA_ShowWithoutActivating);
        list_->setFocusPolicy(Qt::NoFocus);
        list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        connect(list_, &QListWidget::clicked, this, [this](const QModelIndex& index) {
            dropped_ ? activate(index.row()) : pick(found_.at(index.row()).code);
        });
    }

    // Below the field, or above it where the screen ends; as wide as its entries, up to `widest`. A list without
    // entries does not drop, as Qt's box does not: it would show as a line under the field.
    void show_list(int widest) {
        if (list_->count() == 0)
            return end_search();
        const int rows = std::min(list_->count(), visible_entries);
        const int bar = list_->count() > visible_entries ? list_->verticalScrollBar()->sizeHint().width() : 0;
        QRect place(mapToGlobal(QPoint(0, height())),
                    QSize(std::max(width(), std::min(list_->sizeHintForColumn(0) + 24 + bar, widest)),
                          rows * list_->sizeHintForRow(0) + 4));
        if (place.bottom() > screen()->availableGeometry().bottom())
            place.moveBottom(place.top() - height() - 1);
        list_->setGeometry(place);
        list_->show();
        qApp->installEventFilter(this);
    }

    // The keys of the open list: they move its mark, pick the entry marked, or close it. Home and End mark the first
    // and the last entry, and a page is the entries in sight less one, as in Qt's own list; with nothing marked, ↓, ↑
    // and the page keys mark the first, as Qt's list does.
    void step_through_list(const QKeyEvent& key) {
        const int code = key.key();
        if (is_enter(key) && list_->currentRow() >= 0)
            return activate(list_->currentRow());
        if (is_enter(key) || code == Qt::Key_Escape || is_drop_down_key(key) ||
            (code == Qt::Key_Up && key.modifiers() & Qt::AltModifier))
            // Nothing marked: Enter closes the list and keeps what was there.
            return end_search();
        const int last = list_->count() - 1;
        if (last < 0)
            return;
        if (code == Qt::Key_Home || code == Qt::Key_End)
            return list_->setCurrentRow(code == Qt::Key_Home ? 0 : last);
        const int page = visible_entries - 1;
        const int now = list_->currentRow();
        if (now < 0)
            return list_->setCurrentRow(0);
        const int by = code == Qt::Key_Down ? 1 : code == Qt::Key_Up ? -1 : code == Qt::Key_PageDown ? page : -page;
        list_->setCurrentRow(std::clamp(now + by, 0, last));
    }

    // A column with a hint fetches its entries to know whether it has any.
    void show_hint() {
        const QString hint = empty_list_hint(host_, column_.name);
        if (hint.isEmpty() && lineEdit()->placeholderText().isEmpty())
            return;
        // Within a painting it stands as it is until the list has been read.
        bool at_hand = true;
        const bool empty = editable_ && !hint.isEmpty() && guarded([&] {
                               at_hand = host_.list_at_hand(column_.name) != nullptr;
                               if (at_hand)
                                   fill();
                           }) &&
                           at_hand && choices_.empty();
        if (!at_hand)
            return;
        lineEdit()->setPlaceholderText(empty ? hint : QString());
        setToolTip(empty ? hint : QString());
    }

    // The entries are fetched only for an editor that is in use.
    void fill() {
        auto choices = choices_for(host_, column_);
        auto commands = host_.list_commands(column_.name);
        const QString text = currentText();
        const QSignalBlocker blocker(this);
        const bool changed = choices != choices_ || commands.size() != commands_.size();
        choices_ = std::move(choices);
        commands_ = std::move(commands);
        if (changed) {
            clear();
            list_entries([this](const QString& name) { addItem(name); },
                         [this] { setItemData(count() - 1, look::accent, Qt::ForegroundRole); });
        }

        const auto held = std::ranges::find_if(
            choices_, [this](const Choice& choice) { return choice.code.as(column_.type) == held_; });
        if (const int place = held == choices_.end() ? -1 : leading() + static_cast<int>(held - choices_.begin());
            place != currentIndex())
            setCurrentIndex(place);
        if (text != currentText())
            setEditText(text);
    }

    // The commands at the top, the values, the commands at the end: `add` takes each text, `mark` follows a command's.
    void list_entries(const std::function<void(const QString&)>& add, const std::function<void()>& mark) const {
        const auto top = commands_.begin() + leading();
        for (auto command = commands_.begin(); command != top; ++command)
            add(command->text), mark();
        for (const Choice& choice : choices_)
            add(choice.name);
        for (auto command = top; command != commands_.end(); ++command)
            add(command->text), mark();
    }

    int leading() const {
        return static_cast<int>(
            std::ranges::count(commands_, DataWindow::ListPlace::top, &DataWindow::ListCommand::place));
    }

    void activate(int place) {
        const auto index = static_cast<std::size_t>(place);
        const auto top = static_cast<std::size_t>(leading());
        if (index >= top && index - top < choices_.size())
            return pick(choices_[index - top].code);
        const auto command = commands_.at(index < top ? index : index - choices_.size());
        load();
        on_command(command);
    }

    void pick(Value code) {
        picked_ = std::move(code);
        end_search();
        on_picked();
    }

    bool searching() const { return list_ && list_->isVisible() && !dropped_; }
    bool dropped() const { return list_ && list_->isVisible() && dropped_; }

    void end_search() {
        dropped_ = false;
        if (list_)
            list_->hide();
        qApp->removeEventFilter(this);
    }

    void search() {
        picked_.reset();
        found_.clear();
        if (!currentText().trimmed().isEmpty())
            found_ = search_choices(choices_for(host_, column_), currentText());
        if (found_.empty())
            return end_search();
        found_.resize(std::min(found_.size(), most_matches));

        make_list();
        dropped_ = false;
        list_->clear();
        for (const Choice& choice : found_)
            list_->addItem(choice.name);
        list_->setCurrentRow(column_.free_text ? -1 : 0);
        show_list(QWIDGETSIZE_MAX);
    }

    std::vector<Choice> choices_, found_;
    std::vector<DataWindow::ListCommand> commands_;
    // The whole list, dropped down, or the matches of what was typed.
    QListWidget* list_ = nullptr;
    bool dropped_ = false;
    bool composing_ = false;
    QString loaded_;
    std::optional<Value> picked_;
};

} // namespace

Editor* make_drop_down_editor(DataWindow& host, const ColumnDef& column, bool in_grid) {
    return new DropDownEditor(host, column, in_grid);
}
