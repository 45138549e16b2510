#include "platform/core/mask.h"
#include "platform/runtime/look.h"
#include "platform/views/cell_style.h"
#include "platform/views/editors/editor.h"

#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QScreen>
#include <QValidator>

namespace {

QIcon drawn_calendar() {
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const QColor ink = look::blend(look::accent, look::faint_text, 0.4);
    painter.setPen(QPen(ink, 2));
    painter.drawRect(5, 7, 22, 20);
    painter.fillRect(4, 6, 24, 6, ink);
    for (int x : {8, 14, 20})
        for (int y : {14, 20})
            painter.fillRect(x, y, 4, 4, ink);
    return picture;
}

// Keeps what is typed or pasted on one line, in capitals where the column wants them. A cell copied from a spreadsheet
// comes with a line break after it, which would otherwise be stored unseen.
class OneLine final : public QValidator {
public:
    OneLine(bool upper, QObject* parent) : QValidator(parent), upper_(upper) {}
    State validate(QString& text, int& position) const override {
        static const QRegularExpression trailing(R"([\r\n]+$)"), breaks(R"(\r\n|[\r\n])");
        if (text.contains(u'\n') || text.contains(u'\r')) {
            text.remove(trailing).replace(breaks, " ");
            position = std::min(position, int(text.size()));
        }
        if (upper_)
            text = text.toUpper();
        return Acceptable;
    }

private:
    bool upper_;
};

// A text or a number on one line.
class LineEditor : public QLineEdit, public Editor {
public:
    LineEditor(DataWindow& host, const ColumnDef& column, bool in_grid) : Editor(this, host, column, in_grid) {
        const int margin = in_grid ? 3 : 1;
        setTextMargins(margin, 0, margin, 0);
        setValidator(new OneLine(column.upper, this));
        if (column.type != Type::text)
            setInputMethodHints(Qt::ImhPreferNumbers);
        connect(this, &QLineEdit::textEdited, this, [this] { on_typed(); });
    }

    bool pending() const override { return editable_ && text() != loaded_; }
    Value value() const override { return parsed(text()); }
    void select_all() override { selectAll(); }

    QSize sizeHint() const override { return editor_room(column_, in_grid_, *this).hint; }
    QSize minimumSizeHint() const override { return editor_room(column_, in_grid_, *this).least; }

    // A composition would stand in a number's or a date's text, and a read-only field would show the candidates of
    // what it never takes.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override {
        return query == Qt::ImEnabled ? composes() : QLineEdit::inputMethodQuery(query);
    }

protected:
    void inputMethodEvent(QInputMethodEvent* input) override {
        if (composes())
            QLineEdit::inputMethodEvent(input);
    }

    void initStyleOption(QStyleOptionFrame* option) const override {
        QLineEdit::initStyleOption(option);
        look_as_read(*option);
    }

    void load() override {
        if (isReadOnly() == editable_)
            setReadOnly(!editable_);
        if (const auto mode = column_.password ? Password : Normal; mode != echoMode())
            setEchoMode(mode);
        const bool left = column_.type == Type::datetime && column_.align == Align::automatic;
        setAlignment((left ? Qt::AlignLeft : alignment_of(column_)) | Qt::AlignVCenter);

        QString shown;
        if (row_)
            shown = (active_ && editable_) || column_.password ? as_typed() : row_.shown(column_.name);
        if (shown != text()) {
            setText(shown);
            if (!active_)
                setCursorPosition(0);
        }
        loaded_ = text();
    }

    virtual QString as_typed() const {
        if (held_.type() != Type::number)
            return held_.text();
        return column_.places == 2 ? held_.number().text(2) : held_.number().text();
    }

private:
    QString loaded_;
};

// A date, typed freely or picked from a calendar.
class DateEditor final : public LineEditor {
public:
    DateEditor(DataWindow& host, const ColumnDef& column, bool in_grid) : LineEditor(host, column, in_grid) {
        button_ = addAction(calendar_icon(), TrailingPosition);
        connect(button_, &QAction::triggered, this, [this] { drop_down(); });
    }

    void drop_down() override {
        if (!editable_)
            return;
        setFocus();
        if (!calendar_)
            make_calendar();
        const QDate typed = parse_typed(text(), Type::datetime).value_or(held_).date();
        calendar_->setSelectedDate(typed.isValid() ? typed : QDate::currentDate());

        QRect place(mapToGlobal(QPoint(0, height())), calendar_->sizeHint());
        const QRect room = screen()->availableGeometry();
        if (place.bottom() > room.bottom())
            place.moveBottom(place.top() - height() - 1);
        place.moveRight(std::min(place.right(), room.right()));
        calendar_->setGeometry(place);
        calendar_->show();
        calendar_->setFocus();
    }

protected:
    void load() override {
        button_->setVisible(editable_);
        LineEditor::load();
    }

    QString as_typed() const override {
        return held_.is_null() ? QString() : format(held_, has_time() ? u"yyyy-mm-dd hh:mm:ss" : u"yyyy-mm-dd");
    }

private:
    bool has_time() const { return column_.mask.contains(u'h', Qt::CaseInsensitive); }

    void make_calendar() {
        calendar_ = new QCalendarWidget(this);
        calendar_->setWindowFlags(Qt::Popup);
        calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        calendar_->setFirstDayOfWeek(Qt::Monday);
        const auto pick = [this](QDate date) {
            if (!calendar_->isVisible())
                return;
            calendar_->hide();
            const QString time = has_time() && !held_.is_null() ? format(held_, u" hh:mm:ss") : QString();
            setText(date.toString(Qt::ISODate) + time);
            on_picked();
        };
        connect(calendar_, &QCalendarWidget::clicked, this, pick);
        connect(calendar_, &QCalendarWidget::activated, this, pick);
    }

    QAction* button_;
    QCalendarWidget* calendar_ = nullptr;
};

// A text of several lines. Enter moves on here too; Ctrl+Enter or Shift+Enter starts a new line.
class LinesEditor final : public QPlainTextEdit, public Editor {
public:
    LinesEditor(DataWindow& host, const ColumnDef& column, bool in_grid) : Editor(this, host, column, in_grid) {
        document()->setDocumentMargin(2);
        // A remark keeps its size; a long text takes the room that there is.
        setSizePolicy(editor_room(column, in_grid, *this).policy);
        connect(document(), &QTextDocument::contentsChanged, this, [this] {
            if (!loading_ && on_typed)
                on_typed();
        });
    }

    bool pending() const override { return editable_ && toPlainText() != loaded_; }
    Value value() const override { return parsed(toPlainText()); }
    void select_all() override { selectAll(); }
    bool wants(const QKeyEvent& key) const override {
        return breaks_line(key) || (!in_grid_ && (key.key() == Qt::Key_Up || key.key() == Qt::Key_Down));
    }

    QSize sizeHint() const override { return editor_room(column_, in_grid_, *this).hint; }
    QSize minimumSizeHint() const override { return editor_room(column_, in_grid_, *this).least; }

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override {
        return query == Qt::ImEnabled ? composes() : QPlainTextEdit::inputMethodQuery(query);
    }

protected:
    void load() override {
        const QScopedValueRollback loading(loading_, true);
        if (isReadOnly() == editable_)
            setReadOnly(!editable_);
        setToolTip(editable_ ? "按 Ctrl+Enter 换行" : "");
        if (const QString text = held_.text(); text != source_ || toPlainText() != loaded_) {
            setPlainText(text);
            source_ = text;
            loaded_ = toPlainText();
        }
    }

    void keyPressEvent(QKeyEvent* key) override {
        if (breaks_line(*key) && editable_)
            insertPlainText("\n");
        else
            QPlainTextEdit::keyPressEvent(key);
    }

private:
    static bool breaks_line(const QKeyEvent& key) {
        return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
               key.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    }

    // The cell's text, and the same with the line ends that the widget gives it.
    QString source_, loaded_;
    bool loading_ = false;
};

} // namespace

const QIcon& calendar_icon() {
    // Drawn once; it lives as long as the program.
    static const auto* const icon = new QIcon(drawn_calendar());
    return *icon;
}

Editor* make_line_editor(DataWindow& host, const ColumnDef& column, bool in_grid) {
    return new LineEditor(host, column, in_grid);
}

Editor* make_lines_editor(DataWindow& host, const ColumnDef& column, bool in_grid) {
    return new LinesEditor(host, column, in_grid);
}

Editor* make_date_editor(DataWindow& host, const ColumnDef& column, bool in_grid) {
    return new DateEditor(host, column, in_grid);
}
