#include "controls/inputs/edits.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <utility>

#include "controls/hook.h"
#include "controls/inputs/field_look.h"
#include "functions/server.h"
#include "platform/core/error.h"
#include "platform/core/mask.h"
#include "platform/core/text.h"
#include "platform/core/typed.h"
#include "platform/runtime/actions.h"
#include "platform/runtime/memo.h"
#include "platform/runtime/messages.h"
#include "platform/runtime/press_eater.h"
#include "platform/runtime/window.h"

namespace {

constexpr int side_margin = 3;

QString number_pattern(const QString& mask) {
    const auto digits = [](const QString& part) { return part.count('#') + part.count('0'); };
    const QString whole = QString(R"(-?(,?\d){0,%1},?)").arg(digits(mask.section('.', 0, 0)));
    const auto places = digits(mask.section('.', 1));
    return places == 0 ? whole : whole + QString(R"((\.\d{0,%1})?)").arg(places);
}

QString text_input_mask(const QString& mask) {
    static const QHash<QChar, QString> places{{'#', "0"}, {'a', "n"}, {'x', "x"}, {'!', ">x!"}, {'^', "<x!"}};
    QString result;
    for (QChar character : mask)
        result += places.value(character, QString('\\') + character);
    return result;
}

// So many digits in a font, at a screen's resolution.
struct DigitsInFont {
    QFont font;
    int dpi;
    int digits;
    bool operator==(const DigitsInFont&) const = default;
    friend size_t qHash(const DigitsInFont& key, size_t seed = 0) { return qHashMulti(seed, key.digits, key.dpi); }
};

// How wide so many digits are in the field's font. Layouts ask a field for its size again and again, and every window
// has fields of the same few widths, so each is measured once for each font and screen resolution.
int digits_width(const QWidget& field, int digits) {
    // The fields of all the windows of the menus have 4 widths, and the gallery's 11.
    static kept::Memo<DigitsInFont, int> widths(200);
    const DigitsInFont key{field.font(), field.logicalDpiY(), digits};
    if (const int* found = widths.find(key))
        return *found;
    return widths.keep(key, field.fontMetrics().horizontalAdvance(QString(digits, '0')));
}

QString date_with(QString mask, QChar digit) {
    for (QChar& character : mask)
        if (character == u'y' || character == u'm' || character == u'd')
            character = digit;
    return mask;
}

} // namespace

FlatEdit::FlatEdit(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    setTextMargins(side_margin, 0, side_margin, 0);
    of_backcolor(field_look::background);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!isModified())
            before_typing_ = text;
    });
}

void FlatEdit::of_enabled(bool enabled) {
    setEnabled(enabled);
    setReadOnly(!enabled);
}

void FlatEdit::of_backcolor(const QColor& colour) {
    background_ = colour;
    update_colours();
}

void FlatEdit::update_colours() {
    QPalette colours = palette();
    colours.setColor(QPalette::Base, isReadOnly() ? field_look::locked_background : background_);
    colours.setColor(QPalette::Disabled, QPalette::Base, field_look::locked_background);
    colours.setColor(QPalette::Disabled, QPalette::Text, field_look::disabled_text);
    setPalette(colours);
}

void FlatEdit::fit_characters(int count) {
    characters_ = count;
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    updateGeometry();
}

QSize FlatEdit::sizeHint() const {
    const int digits = characters_ > 0 ? characters_ : 18;
    return {digits_width(*this, digits) + 2 * side_margin + 10, field_look::height(*this)};
}

QSize FlatEdit::minimumSizeHint() const {
    return characters_ > 0 ? sizeHint() : QSize(sizeHint().width() / 2, field_look::height(*this));
}

QString FlatEdit::settled_text() const {
    return isModified() ? tidied(text()).value_or(text()) : text();
}

void FlatEdit::finish_typing() {
    if (!isModified() || !tidied(text()))
        return;
    const QString former = before_typing_;
    setText(settled_text());
    before_typing_ = text();
    if (text() != former)
        call_hook(ue_modified);
}

void FlatEdit::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ReadOnlyChange) {
        update_colours();
        input_method_changed();
    }
    QLineEdit::changeEvent(event);
}

QVariant FlatEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImEnabled && isReadOnly())
        return false;
    return QLineEdit::inputMethodQuery(query);
}

void FlatEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (!isReadOnly())
        QLineEdit::inputMethodEvent(event);
}

void FlatEdit::input_method_changed() {
    if (hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImEnabled);
}

void FlatEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::PopupFocusReason)
        return;
    if (autoselect_ && event->reason() == Qt::MouseFocusReason)
        QTimer::singleShot(0, this, &QLineEdit::selectAll); // after the click has placed the caret
    else if (autoselect_)
        selectAll();
    call_hook(ue_getfocus);
}

void FlatEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (event->reason() == Qt::PopupFocusReason)
        return;
    // What cannot stand keeps an operator who moves on here; not one whom another window or a box has taken for a
    // while, nor a window that moves the cursor itself. A shortcut's action reads the field, and refuses it then.
    const Qt::FocusReason reason = event->reason();
    const bool moves_on =
        reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason;
    if (moves_on && isVisible() && !may_leave()) {
        if (reason == Qt::MouseFocusReason)
            new PressEater;
        setFocus();
        selectAll();
        return;
    }
    finish_typing();
    call_hook(ue_losefocus);
}

void FlatEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && isModified() && !tidied(text())) {
        setText(before_typing_);
        selectAll();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter)
        finish_typing();
    const int boxes = boxes_shown();
    QLineEdit::keyPressEvent(event);
    // Enter goes on to the next control, unless what the field did with it, such as a search, told the operator
    // something in a box: that gave the cursor back here, where he mends what he typed; or took the cursor on itself,
    // to the rows that it found.
    if (enter && (boxes != boxes_shown() || !hasFocus()))
        event->accept();
}

void FlatEdit::keyReleaseEvent(QKeyEvent* event) {
    QLineEdit::keyReleaseEvent(event);
    call_hook(ue_keyup);
}

void FlatEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    field_look::draw_frame(painter, *this);
}

uo_xp_textbox::uo_xp_textbox(const QString& text, QWidget* parent) : FlatEdit(parent) {
    setText(text);
}

// What a text box makes of what is typed or pasted: upper case, where it asks for it, and no wider than its limit as a
// column counts it, where it has one. Of what does not fit, the end of what came last is left out, before the caret.
class uo_xp_textbox::Typing final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& text, int& caret) const override {
        if (upper)
            text = text.toUpper();
        if (width > 0 && gbk_width(text) > width) {
            const QString after = text.mid(caret);
            const int room = width - gbk_width(after);
            const QString before = room >= 0 ? gbk_left(text.left(caret), room) : gbk_left(text, width);
            text = room >= 0 ? before + after : before;
            caret = int(before.size());
        }
        return Acceptable;
    }

    bool upper = false;
    int width = 0;
};

uo_xp_textbox::Typing& uo_xp_textbox::typing() {
    if (!typing_) {
        typing_ = new Typing(this);
        setValidator(typing_);
    }
    return *typing_;
}

void uo_xp_textbox::of_uppercase(bool upper) {
    typing().upper = upper;
}

void uo_xp_textbox::of_limit(int width) {
    typing().width = std::max(width, 0);
    QString held = text();
    int end = int(held.size());
    if (typing_->validate(held, end); held != text())
        setText(held);
}

uo_xp_editmask::uo_xp_editmask(const QString& mask, Type type, QWidget* parent)
    : uo_xp_editmask(mask, type, null, parent) {}

uo_xp_editmask::uo_xp_editmask(const QString& mask, Type type, const Value& first, QWidget* parent) : FlatEdit(parent) {
    of_align(Qt::AlignHCenter);
    if (!take_mask(type, mask))
        throw Error("Unusable edit mask: " + mask);
    set_value(first);
}

bool uo_xp_editmask::of_setmask(Type type, const QString& mask) {
    const bool usable = take_mask(type, mask);
    set_value(null);
    return usable;
}

bool uo_xp_editmask::take_mask(Type type, const QString& mask) {
    static const QRegularExpression number_mask(R"(^[#0,]+(\.[#0]+)?$)");
    static const QRegularExpression date_mask("^yyyy([-/.])mm\\1dd( hh:mm:ss)?$");
    if (type == Type::number && mask.contains(number_mask))
        allow_only(number_pattern(mask), {});
    else if (type == Type::datetime && mask.contains(date_mask) && !mask.contains(u'h'))
        allow_only({}, date_with(mask, '0'), until_typing);
    // A time of day is typed freely: an input mask would take the space before it for a blank.
    else if (type == Type::datetime && mask.contains(date_mask))
        allow_only(R"([\d\-/. :]*)", {});
    else if (type == Type::text)
        allow_only({}, text_input_mask(mask));
    else
        return false;
    type_ = type;
    mask_ = mask;
    fit_characters(std::max(int(mask.size()), 4));
    setInputMethodHints(type == Type::text ? Qt::ImhNone : Qt::ImhFormattedNumbersOnly);
    input_method_changed();
    return true;
}

void uo_xp_editmask::allow_only(const QString& pattern, const QString& input_mask, When when) {
    delete validator();
    if (!pattern.isEmpty())
        setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), this));
    typing_mask_ = when == until_typing ? input_mask : QString();
    setInputMask(when == until_typing ? QString() : input_mask);
}

bool uo_xp_editmask::event(QEvent* event) {
    if (event->type() == QEvent::InputMethod && type_ != Type::text)
        return true;
    // A date's input mask would put a letter nowhere, yet first take away what the letter was typed over.
    if (event->type() == QEvent::KeyPress && type_ == Type::datetime) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) && typed.size() == 1 &&
            typed[0].isPrint() && !typed[0].isDigit() && !typed[0].isSpace() &&
            (typed[0].isLetter() || !mask_.contains(typed[0])))
            return true;
    }
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::ContextMenu:
    case QEvent::DragEnter: apply_typing_mask(); break;
    default: break;
    }
    const bool used = FlatEdit::event(event);
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::FocusOut)
        rest_if_empty();
    return used;
}

QVariant uo_xp_editmask::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImEnabled && type_ != Type::text)
        return false;
    return FlatEdit::inputMethodQuery(query);
}

// An empty date shows nothing, not the separators of its mask, until the operator types into it again.
void uo_xp_editmask::rest_if_empty() {
    static const QRegularExpression digit("\\d");
    if (type_ != Type::datetime || inputMask().isEmpty() || isModified() || text().contains(digit))
        return;
    typing_mask_ = date_with(mask_, '0');
    setInputMask({});
    setText({});
}

// The mask retypes the text; what the field shows, where its caret is and what it holds as typed stay as they were.
void uo_xp_editmask::apply_typing_mask() {
    if (typing_mask_.isEmpty())
        return;
    const int caret = cursorPosition(), start = selectionStart(), length = selectionLength();
    const bool typed = isModified();
    setInputMask(std::exchange(typing_mask_, {}));
    if (length > 0 && caret == start)
        setSelection(start + length, -length);
    else if (length > 0)
        setSelection(start, length);
    else
        setCursorPosition(caret);
    setModified(typed);
}

std::optional<Value> uo_xp_editmask::parsed(const QString& typed) const {
    static const QRegularExpression digit("\\d");
    if (type_ == Type::text)
        return Value(typed);
    // Only a date without a digit is none: "0000-00-00" is refused as any other text that is no date.
    if (type_ == Type::datetime && !typed.contains(digit))
        return null;
    return parse_typed(typed, type_);
}

QString uo_xp_editmask::shown(const Value& value) const {
    if (type_ == Type::text)
        return value.text();
    if (value.is_null())
        return {};
    if (type_ == Type::datetime)
        return format(value, mask_);
    // The units' digit always shows: under "###" a zero would look like an empty field.
    QString mask = mask_;
    mask[mask.section('.', 0, 0).size() - 1] = '0';
    return format(value, mask);
}

std::optional<QString> uo_xp_editmask::tidied(const QString& typed) const {
    if (const std::optional<Value> value = parsed(typed))
        return shown(*value);
    // A number that the mask lets through unfinished, "-" alone, gives way to the former one.
    return type_ == Type::datetime ? std::nullopt : std::optional(before_typing());
}

bool uo_xp_editmask::may_leave() const {
    const Window* window = Window::of(this);
    return guarded(window ? window->class_name() : QString(), "itemchanged", [this] { value(); });
}

Value uo_xp_editmask::value() const {
    const QString text = settled_text();
    if (const std::optional<Value> value = parsed(text))
        return *value;
    return type_ == Type::datetime ? read_typed(text, type_, {}, mask_.contains(u'h')) : null;
}

void uo_xp_editmask::set_value(const Value& value) {
    setText(shown(value));
    setCursorPosition(0);
}

uo_xp_editdatemask::uo_xp_editdatemask(QWidget* parent) : uo_xp_editdatemask(f_getsysdate(), parent) {}

uo_xp_editdatemask::uo_xp_editdatemask(QDate date, QWidget* parent)
    : uo_xp_editmask("yyyy-mm-dd", Type::datetime, date, parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}
