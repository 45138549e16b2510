#pragma once

#include <QLineEdit>
#include <functional>
#include <optional>

#include "platform/core/value.h"

// The flat single-line field. It is its own inner edit (sle_1, em_1): text, focus and selection are QLineEdit's.
class FlatEdit : public QLineEdit {
public:
    QString of_text() const { return text(); }
    void of_text(const QString& text) { setText(text); }
    bool of_readonly() const { return isReadOnly(); }
    void of_readonly(bool read_only) { setReadOnly(read_only); }
    bool of_enabled() const { return isEnabled(); }
    // Enabling also makes a read-only field editable.
    void of_enabled(bool enabled);
    // Whether a click into the field selects its whole text, as tabbing into it does.
    bool of_autoselect() const { return autoselect_; }
    void of_autoselect(bool autoselect) { autoselect_ = autoselect; }
    void of_backcolor(const QColor& colour);
    // `first` counts from 1.
    void of_selecttext(int first, int count) { setSelection(first - 1, count); }
    void of_setfocus() { setFocus(); }

    // Makes it just wide enough for so many digits, where it would otherwise take the room that it is given.
    void fit_characters(int count);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // A read-only field takes no input method: it would show the candidates of a word that it never takes.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    std::function<void()> ue_getfocus;
    std::function<void()> ue_losefocus;
    // The operator changed the text, then pressed Enter or left the field.
    std::function<void()> ue_modified;
    std::function<void()> ue_keyup;

protected:
    explicit FlatEdit(QWidget* parent);

    // What was typed, as the field shows it from then on; nothing where it cannot stand, and then it stays as typed, to
    // be mended or given up with Esc.
    virtual std::optional<QString> tidied(const QString& typed) const { return typed; }
    // The text, as it will be once the operator has finished typing.
    QString settled_text() const;
    // What the field showed before the operator typed.
    const QString& before_typing() const { return before_typing_; }
    // Whether what the field holds may stand as the operator leaves it; false keeps him there, told why.
    virtual bool may_leave() const { return true; }
    // Tells the input method, which asks only as the keyboard comes, that the field takes it or no longer does.
    void input_method_changed();

    void changeEvent(QEvent*) override;
    void inputMethodEvent(QInputMethodEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void keyReleaseEvent(QKeyEvent*) override;
    void paintEvent(QPaintEvent*) override;

private:
    void finish_typing();
    void update_colours();

    QColor background_;
    QString before_typing_;
    int characters_ = 0;
    bool autoselect_ = false;
};

// A text box.
class uo_xp_textbox : public FlatEdit {
public:
    explicit uo_xp_textbox(const QString& text = {}, QWidget* parent = nullptr);

    void of_password(bool hidden) { setEchoMode(hidden ? Password : Normal); }
    void of_uppercase(bool upper);
    // It takes no more than `width` as a column counts it, 一个汉字算两个; 0 for any.
    void of_limit(int width);

private:
    class Typing;
    Typing& typing();

    Typing* typing_ = nullptr;
};

// A field that takes only what its mask allows:
//
//     Type::number      "###", "#,###.00": as many digits before and after the point as the mask has
//     Type::datetime    "yyyy-mm-dd", "yyyy-mm-dd hh:mm:ss"; a field without a date is empty, and one that holds no
//                       date is refused as the operator leaves it or its value is read
//     Type::text        # a digit, a a letter or digit, x anything, ! in upper case, ^ in lower case
class uo_xp_editmask : public FlatEdit {
public:
    explicit uo_xp_editmask(const QString& mask = "############,###.00", Type type = Type::number,
                            QWidget* parent = nullptr);

    // Empties the field. False for a mask that does not suit the type; the former mask then stays.
    bool of_setmask(Type type, const QString& mask);
    void of_align(Qt::Alignment alignment) { setAlignment(alignment | Qt::AlignVCenter); }

    // Null for an empty number or date. Throws Refusal for a typed date that is no date.
    Value value() const;
    void set_value(const Value& value);

protected:
    // Starts with `first` shown.
    uo_xp_editmask(const QString& mask, Type type, const Value& first, QWidget* parent);

    std::optional<QString> tidied(const QString& typed) const override;
    bool may_leave() const override;
    bool event(QEvent* event) override;
    // A number or a date takes digits from the keys alone: an input method's composition would stand in its text.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    bool take_mask(Type type, const QString& mask);
    std::optional<Value> parsed(const QString& typed) const;
    QString shown(const Value& value) const;
    enum When { at_once, until_typing };
    void allow_only(const QString& pattern, const QString& input_mask, When when = at_once);
    void apply_typing_mask();
    void rest_if_empty();

    Type type_ = Type::text;
    QString mask_;
    // A date's input mask, until the operator first comes to type: it shapes only what is typed, since what the
    // program shows is already as the mask would make it, and setting it lays the text out again.
    QString typing_mask_;
};

// A date that is typed as yyyy-mm-dd.
class uo_xp_editdatemask : public uo_xp_editmask {
public:
    // Starts with the server's date.
    explicit uo_xp_editdatemask(QWidget* parent = nullptr);
    explicit uo_xp_editdatemask(QDate date, QWidget* parent = nullptr);

    // The invalid date stands for an empty field, as between_days() expects of an open end. Throws Refusal for what
    // is no date.
    QDate date() const { return value().date(); }
    void set_date(QDate date) { set_value(date); }
};
