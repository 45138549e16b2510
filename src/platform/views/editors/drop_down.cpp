#include "platform/core/error.h"
#include "platform/runtime/actions.h"
#include "platform/runtime/look.h"
#include "platform/views/editors/choices.h"
#include "platform/views/editors/editor.h"
#include "platform/views/grid/hint.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QStylePainter>
#include <QStyledItemDelegate>

namespace {

constexpr int visible_entries = 14;
constexpr std::size_t most_matches = 200;

bool is_enter(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

// A code table or a list. Typing searches it: the matches show below, while the keyboard, and with it the input
// method, stays in the text.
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
        if (searching() && matches_->currentRow() >= 0)
            return found_.at(matches_->currentRow()).code;
        const auto found = search_choices(choices_for(host_, column_), typed);
        if (column_.free_text)
            return !found.empty() && found.front().name == typed ? found.front().code : parsed(typed);
        require(!found.empty(), QString("列表中没有“%1”，请重新选择！").arg(typed));
        return found.front().code;
    }

    void select_all() override { lineEdit()->selectAll(); }
    void drop_down() override { showPopup(); }
    bool wants(const QKeyEvent& key) const override {
        return searching() && (key.key() == Qt::Key_Up || key.key() == Qt::Key_Down);
    }

    void showPopup() override {
        if (!editable_ || !guarded([this] { fill(); }))
            return;
        end_search();
        make_list();
        view()->setMinimumWidth(std::min(view()->sizeHintForColumn(0) + 24, 480));
        QComboBox::showPopup();
        // A code that the list no longer offers, or none, has no entry to mark; the first must not pass for it.
        if (currentIndex() < 0)
            view()->selectionModel()->setCurrentIndex({}, QItemSelectionModel::Clear);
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
        if (wants(*key)) {
            const int next = matches_->currentRow() + (code == Qt::Key_Down ? 1 : -1);
            matches_->setCurrentRow(std::clamp(next, 0, matches_->count() - 1));
            picked_ = found_.at(matches_->currentRow()).code;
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

    void focusOutEvent(QFocusEvent* event) override {
        end_search();
        QComboBox::focusOutEvent(event);
    }

    void hideEvent(QHideEvent* event) override {
        end_search();
        QComboBox::hideEvent(event);
    }

    // Read-only, it has no arrow and looks like the texts around it.
    void paintEvent(QPaintEvent* event) override {
        if (editable_)
            return QComboBox::paintEvent(event);
        QStyleOptionFrame frame;
        frame.initFrom(this);
        frame.lineWidth = 1;
        QStylePainter(this).drawPrimitive(QStyle::PE_PanelLineEdit, frame);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == lineEdit()) {
            if (event->type() == QEvent::MouseButtonRelease && !column_.free_text && !pending() &&
                static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                showPopup();
        } else if (event->type() == QEvent::KeyPress && is_enter(*static_cast<QKeyEvent*>(event)) &&
                   !view()->currentIndex().isValid()) {
            // Nothing marked: Enter closes the list and keeps what was there.
            hidePopup();
            return true;
        } else if (event->type() == QEvent::KeyPress && is_typing_key(*static_cast<QKeyEvent*>(event))) {
            hidePopup();
            select_all();
            keyPressEvent(static_cast<QKeyEvent*>(event));
            return true;
        } else if (event->type() == QEvent::InputMethod) {
            return compose_from_list(*static_cast<QInputMethodEvent*>(event));
        } else if (event->type() == QEvent::InputMethodQuery) {
            answer_for(*lineEdit(), *view(), *static_cast<QInputMethodQueryEvent*>(event));
            return true;
        }
        return false;
    }

private:
    // Given to the line before it joins the box, which then makes no completer of its own.
    static QCompleter* no_completer() {
        static auto* none = new QCompleter(qApp);
        return none;
    }

    // The list that drops down is made the first time that it does.
    void make_list() {
        if (std::exchange(list_made_, true))
            return;
        setItemDelegate(new QStyledItemDelegate(this));
        // As a box made editable sets it.
        QStyleOptionComboBox shut;
        initStyleOption(&shut);
        shut.editable = false;
        if (style()->styleHint(QStyle::SH_ComboBox_Popup, &shut, this))
            view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        view()->installEventFilter(this);
        view()->setAttribute(Qt::WA_InputMethodEnabled);
    }

    // A column with a hint fetches its entries to know whether it has any.
    void show_hint() {
        const QString hint = empty_list_hint(host_, column_.name);
        if (hint.isEmpty() && lineEdit()->placeholderText().isEmpty())
            return;
        const bool empty = editable_ && !hint.isEmpty() && guarded([this] { fill(); }) && choices_.empty();
        lineEdit()->setPlaceholderText(empty ? hint : QString());
        setToolTip(empty ? hint : QString());
    }

    // The entries are fetched only for an editor that is in use.
    void fill() {
        auto choices = choices_for(host_, column_);
        auto commands = host_.list_commands(column_.name);
        const QString text = currentText();
        const QSignalBlocker blocker(this);
        if (choices != choices_ || commands.size() != commands_.size()) {
            QStringList names;
            for (const Choice& choice : choices)
                names << choice.name;
            clear();
            addItems(names);
            for (const auto& command : commands) {
                addItem(command.text);
                setItemData(count() - 1, look::accent, Qt::ForegroundRole);
            }
        }
        choices_ = std::move(choices);
        commands_ = std::move(commands);

        const auto held = std::ranges::find_if(
            choices_, [this](const Choice& choice) { return choice.code.as(column_.type) == held_; });
        if (const int place = held == choices_.end() ? -1 : static_cast<int>(held - choices_.begin());
            place != currentIndex())
            setCurrentIndex(place);
        if (text != currentText())
            setEditText(text);
    }

    void activate(int place) {
        const auto index = static_cast<std::size_t>(place);
        if (index < choices_.size())
            return pick(choices_[index].code);
        const auto command = commands_.at(index - choices_.size());
        load();
        on_command(command);
    }

    void pick(Value code) {
        picked_ = std::move(code);
        end_search();
        on_picked();
    }

    // Typed into the open list, as a key is; but the list keeps the keyboard until the input method has finished, for
    // the keyboard to move would make it give up the letters as they stand.
    bool compose_from_list(QInputMethodEvent& input) {
        const bool finished = input.preeditString().isEmpty();
        if (!composing_in_list_ && finished && input.commitString().isEmpty())
            return false;
        if (!std::exchange(composing_in_list_, !finished))
            select_all();
        QApplication::sendEvent(lineEdit(), &input);
        if (finished)
            hidePopup();
        return true;
    }

    bool searching() const { return matches_ && matches_->isVisible(); }

    void end_search() {
        if (matches_)
            matches_->hide();
    }

    void search() {
        picked_.reset();
        found_.clear();
        if (!currentText().trimmed().isEmpty())
            found_ = search_choices(choices_for(host_, column_), currentText());
        if (found_.empty())
            return end_search();
        found_.resize(std::min(found_.size(), most_matches));

        if (!matches_)
            make_matches();
        matches_->clear();
        for (const Choice& choice : found_)
            matches_->addItem(choice.name);
        matches_->setCurrentRow(column_.free_text ? -1 : 0);

        const int rows = std::min(matches_->count(), visible_entries);
        QRect place(mapToGlobal(QPoint(0, height())), QSize(std::max(width(), matches_->sizeHintForColumn(0) + 24),
                                                            rows * matches_->sizeHintForRow(0) + 4));
        if (place.bottom() > screen()->availableGeometry().bottom())
            place.moveBottom(place.top() - height() - 1);
        matches_->setGeometry(place);
        matches_->show();
    }

    void make_matches() {
        matches_ = new QListWidget(this);
        matches_->setWindowFlags(Qt::ToolTip | Qt::WindowDoesNotAcceptFocus);
        matches_->setAttribute(Qt::WA_ShowWithoutActivating);
        matches_->setFocusPolicy(Qt::NoFocus);
        matches_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        connect(matches_, &QListWidget::clicked, this,
                [this](const QModelIndex& index) { pick(found_.at(index.row()).code); });
    }

    std::vector<Choice> choices_, found_;
    std::vector<DataWindow::ListCommand> commands_;
    QListWidget* matches_ = nullptr;
    bool list_made_ = false;
    bool composing_in_list_ = false;
    QString loaded_;
    std::optional<Value> picked_;
};

} // namespace

Editor* make_drop_down_editor(DataWindow& host, const ColumnDef& column, bool in_grid) {
    return new DropDownEditor(host, column, in_grid);
}
