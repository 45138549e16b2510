#pragma once

#include <QPointer>
#include <QPushButton>
#include <optional>
#include <utility>

#include "controls/buttons/faces.h"

// A push button that paints itself in one of three styles, and is always large enough for its picture and caption.
class u_newstyle_button : public QPushButton {
public:
    enum Style { normalstyle, flatstyle, gradientstyle, xpstyle };
    enum class IconSide { left, top, right, bottom, behind };

    explicit u_newstyle_button(const QString& text = {}, Style style = normalstyle, QWidget* parent = nullptr);

    void of_setnewstyle(Style style);
    // Back to an ordinary push button.
    void of_removenewstyle() { of_setnewstyle(normalstyle); }

    // File names as for icon(); the second picture shows under the pointer.
    void set_picture(const QString& normaliconame, const QString& mmoveiconame = {});
    const QString& normaliconame() const { return picture_name_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // Takes the keyboard as its key is pressed, as a click would, so that what is typed in the field counts first. The
    // control that had it gets it back should the click that follows tell the operator something in a box, such as a
    // search that found nothing: he goes on where he typed.
    void take_keyboard_for_key();

    IconSide ico_align = IconSide::left;
    QColor textcolor = Qt::black;
    QColor moveintextcolor = Qt::black;
    QColor disabletextcolor{128, 128, 128};
    // A dotted rectangle while it has the focus, besides the ring that keyboard focus always shows.
    bool havefocusrect = false;
    GradientFace gradient;
    FlatFace flat;

protected:
    // The size of picture and caption together.
    QSize content_size() const;

    // The control that had the keyboard before its key, once: null for a click that came otherwise.
    QWidget* take_key_origin() { return std::exchange(key_origin_, nullptr); }

    bool event(QEvent* event) override;
    void focusOutEvent(QFocusEvent*) override;
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    bool hitButton(const QPoint& point) const override { return rect().contains(point); }

private:
    QPointer<QWidget> key_origin_;

    // The plate with the picture and caption on it.
    void paint_face(QPainter& painter, FaceState state) const;
    // As the faces' paint().
    qint64 paint_plate(QPainter& painter, FaceState state) const;
    // Where the picture and caption go.
    QRect content_area(FaceState state) const;
    void paint_content(QPainter& painter, FaceState state) const;
    void paint_focus(QPainter& painter) const;

    // Layouts ask for the size many times over, and a caption costs a shaping of its text each time it is measured.
    QSize caption_size() const;

    Style style_;
    QString picture_name_;
    QIcon hover_icon_;
    struct Caption {
        QString text;
        QFont font;
        QSize size;
    };
    mutable std::optional<Caption> caption_;
};

// The painted button, starting in the given style.
template <u_newstyle_button::Style initial>
class StyledButton : public u_newstyle_button {
public:
    explicit StyledButton(const QString& text = {}, QWidget* parent = nullptr)
        : u_newstyle_button(text, initial, parent) {}
};

using u_newstyle_button_gradient = StyledButton<u_newstyle_button::gradientstyle>;
using u_newstyle_button_flat = StyledButton<u_newstyle_button::flatstyle>;
using u_newstyle_button_xp = StyledButton<u_newstyle_button::xpstyle>;

// A ready-made flat button.
class uo_d_basebutton : public u_newstyle_button_flat {
public:
    explicit uo_d_basebutton(const QString& text = "Flat") : StyledButton(text) { set_picture("cancel.ico"); }
};

// A ready-made button of the XP style.
class uo_b_basebutton : public u_newstyle_button_xp {
public:
    explicit uo_b_basebutton(const QString& text = "XP_white") : StyledButton(text) { set_picture("windows.ico"); }
};

// Of the buttons in sight in `within` that bear `key`, the one that it stands for with the cursor on `from`: the one of
// the part the cursor is in, the nearest group, pane or frame around it that holds but one of them, which the key
// presses; from outside the parts, where each of them has one of its own, the first of them, which it presses too;
// else the next of them from the cursor in the order of Tab, which the key only reaches.
struct SharedKeyChoice {
    QAbstractButton* button = nullptr;
    bool pressed = false;
};
// None where no button bears it.
SharedKeyChoice shared_key_choice(const QKeySequence& key, QWidget* from, const QWidget* within);
