#include "controls/buttons/painted_button.h"

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QMetaObject>
#include <QPainter>
#include <QPointer>
#include <QShortcutEvent>
#include <QStyle>

#include "platform/runtime/kept.h"
#include "platform/runtime/look.h"
#include "platform/runtime/pictures.h"
#include "platform/views/measure.h"

namespace {
constexpr int icon_gap = 5;
// A button at rest, kept with its plate, picture and caption.
const kept::Kind resting_button("resting button");
} // namespace

u_newstyle_button::u_newstyle_button(const QString& text, Style style, QWidget* parent)
    : QPushButton(text, parent), style_(style) {
    setAttribute(Qt::WA_Hover);
    setAutoDefault(false);
    setCursor(Qt::PointingHandCursor);
    setIconSize({16, 16});
}

void u_newstyle_button::of_setnewstyle(Style style) {
    style_ = style;
    updateGeometry();
    update();
}

void u_newstyle_button::set_picture(const QString& normaliconame, const QString& mmoveiconame) {
    picture_name_ = normaliconame;
    hover_icon_ = ::icon(mmoveiconame);
    setIcon(::icon(normaliconame));
}

QSize u_newstyle_button::caption_size() const {
    if (!caption_ || caption_->text != text() || caption_->font != font())
        caption_ = {text(), font(), text().isEmpty() ? QSize(0, 0) : measured_caption(*this, text())};
    return caption_->size;
}

QSize u_newstyle_button::content_size() const {
    const QSize caption = caption_size();
    if (icon().isNull())
        return caption;
    QSize size = caption.expandedTo(iconSize());
    if (text().isEmpty() || ico_align == IconSide::behind)
        return size;
    if (ico_align == IconSide::left || ico_align == IconSide::right)
        size.setWidth(iconSize().width() + icon_gap + caption.width());
    else
        size.setHeight(iconSize().height() + icon_gap + caption.height());
    return size;
}

QSize u_newstyle_button::sizeHint() const {
    if (style_ == normalstyle)
        return QPushButton::sizeHint();
    const int line = fontMetrics().height();
    const QSize content = content_size().expandedTo({line, line});
    if (content.width() < line * 5 / 4) // a lone picture, "..." or ">>"
        return content + QSize(8, 8);
    return (content + QSize(20, 8)).expandedTo({line * 4, 0});
}

void u_newstyle_button::paintEvent(QPaintEvent* event) {
    if (style_ == normalstyle)
        return QPushButton::paintEvent(event);
    const FaceState state{.hovered = isEnabled() && underMouse(),
                          .pressed = isDown() || isChecked(),
                          .is_default = isDefault(),
                          .enabled = isEnabled()};
    QPainter painter(this);
    paint_face(painter, state);
    if (hasFocus())
        paint_focus(painter);
}

void u_newstyle_button::paint_face(QPainter& painter, FaceState state) const {
    const qint64 plate = paint_plate(painter, state);
    const QRect solid = solid_part(rect());
    // Room for a letter that reaches past its advance.
    if (!plate || state.hovered || state.pressed || !solid.contains(content_area(state).adjusted(-1, 0, 1, 0)))
        return paint_content(painter, state);
    // At rest, the plate with the picture and caption on it is laid down from a kept picture, as laying down the
    // caption's letters is most of what a button costs: the 16 buttons of 销售登记 take 1.41 M instructions painted,
    // 0.41 M from kept pictures (`window_open` in docs/speed.md). The picture covers only the solid part, which the
    // plate hides whole; about it the plate stays blended in place over whatever lies beneath, which may be a toolbar,
    // a form or a gradient.
    const kept::Look shown(resting_button,
                           {style_, plate, width(), height(), icon().cacheKey(), iconSize().width(),
                            iconSize().height(), ico_align, (state.enabled ? textcolor : disabletextcolor).rgba(),
                            state.enabled, state.is_default},
                           {text()});
    // The plate hides the ground, so any will do.
    kept::paint(painter, solid, Qt::white, shown, [&](QPainter& onto) {
        if (&onto != &painter) // in place, it is there already
            paint_plate(onto, state);
        paint_content(onto, state);
    });
}

qint64 u_newstyle_button::paint_plate(QPainter& painter, FaceState state) const {
    if (style_ == gradientstyle)
        return gradient.paint(painter, rect(), state);
    if (style_ == flatstyle)
        return flat.paint(painter, rect(), state);
    return XpFace().paint(painter, rect(), state);
}

QRect u_newstyle_button::content_area(FaceState state) const {
    QRect content = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, content_size(), rect());
    if (state.pressed)
        content.translate(1, 1);
    return content;
}

void u_newstyle_button::paint_content(QPainter& painter, FaceState state) const {
    const QRect content = content_area(state);
    Qt::Alignment icon_side = Qt::AlignCenter, caption_side = Qt::AlignCenter;
    if (!icon().isNull() && ico_align != IconSide::behind) {
        static constexpr Qt::Alignment sides[] = {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignTop | Qt::AlignHCenter,
                                                  Qt::AlignRight | Qt::AlignVCenter,
                                                  Qt::AlignBottom | Qt::AlignHCenter};
        icon_side = sides[int(ico_align)];
        caption_side = sides[(int(ico_align) + 2) % 4];
    }
    const bool lively = (state.hovered || state.pressed) && !hover_icon_.isNull();
    (lively ? hover_icon_ : icon())
        .paint(&painter, QStyle::alignedRect(Qt::LeftToRight, icon_side, iconSize(), content), Qt::AlignCenter,
               state.enabled ? QIcon::Normal : QIcon::Disabled);

    painter.setPen(!state.enabled ? disabletextcolor : state.hovered ? moveintextcolor : textcolor);
    painter.drawText(content, int(caption_side) | Qt::TextShowMnemonic | Qt::TextDontClip, text());
}

void u_newstyle_button::paint_focus(QPainter& painter) const {
    painter.setBrush(Qt::NoBrush);
    if (focusPolicy() & Qt::TabFocus) {
        painter.setPen(QPen(look::accent, 1.5));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), 3, 3);
    }
    if (havefocusrect) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(look::text, 0, Qt::DotLine));
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}

void u_newstyle_button::take_keyboard_for_key() {
    QWidget* had = QApplication::focusWidget();
    key_origin_ = had != this ? had : nullptr;
    setFocus(Qt::ShortcutFocusReason);
}

SharedKeyChoice shared_key_choice(const QKeySequence& key, QWidget* from, const QWidget* within) {
    QList<QAbstractButton*> sharing;
    for (auto* button : within->findChildren<QAbstractButton*>())
        if (button->isVisible() && button->isEnabled() && button->shortcut() == key)
            sharing << button;
    if (sharing.isEmpty())
        return {};
    if (sharing.size() == 1)
        return {sharing.first(), true};
    if (!from || !within->isAncestorOf(from))
        from = const_cast<QWidget*>(within);
    const auto held_in = [&](const QWidget* part) {
        return std::ranges::count_if(
            sharing, [&](QAbstractButton* button) { return button == part || part->isAncestorOf(button); });
    };
    // The nearest part around `control` below `within` that holds some of them, and how many.
    const auto part_around = [&](QWidget* control) -> std::pair<QWidget*, qsizetype> {
        for (QWidget* part = control->parentWidget(); part && part != within; part = part->parentWidget())
            if (const auto held = held_in(part))
                return {part, held};
        return {nullptr, 0};
    };
    // The first of them from `control` on in the order of Tab.
    const auto next_from = [&](QWidget* control) {
        for (QWidget* each = control->nextInFocusChain(); each != control; each = each->nextInFocusChain())
            if (auto* sharer = qobject_cast<QAbstractButton*>(each); sharer && sharing.contains(sharer))
                return sharer;
        return sharing.first();
    };
    // The part around the cursor's control, not a button of the key that it may stand on.
    if (from != within) {
        const auto [part, held] = part_around(from);
        if (held == 1)
            return {*std::ranges::find_if(
                        sharing, [&](QAbstractButton* button) { return button == part || part->isAncestorOf(button); }),
                    true};
        if (held > 1)
            return {next_from(from), false};
    }
    // Outside the parts that each hold one of them, the key presses the first.
    if (std::ranges::all_of(sharing, [&](QAbstractButton* button) { return part_around(button).second == 1; }))
        return {next_from(const_cast<QWidget*>(within)), true};
    return {next_from(from), false};
}

bool u_newstyle_button::event(QEvent* event) {
    // Its key takes the keyboard as a click does, so that what is typed in the field counts first: an input method's
    // word still being composed there, which the field would otherwise keep past the click.
    // A key that other buttons of its window bear as well presses the one of the part the cursor is in.
    if (event->type() == QEvent::Shortcut && static_cast<QShortcutEvent*>(event)->isAmbiguous() &&
        window()->isActiveWindow()) {
        if (const SharedKeyChoice choice =
                shared_key_choice(static_cast<QShortcutEvent*>(event)->key(), QApplication::focusWidget(), window());
            choice.pressed) {
            if (auto* ours = dynamic_cast<u_newstyle_button*>(choice.button))
                ours->take_keyboard_for_key();
            else
                choice.button->setFocus(Qt::ShortcutFocusReason);
            QMetaObject::invokeMethod(choice.button, &QAbstractButton::click, Qt::QueuedConnection);
            return true;
        }
    }
    if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous() &&
        focusPolicy() & Qt::ClickFocus && isEnabled() && !hasFocus() && window()->isActiveWindow()) {
        const QPointer alive(this);
        take_keyboard_for_key();
        if (!alive)
            return true;
    }
    return QPushButton::event(event);
}

void u_newstyle_button::focusOutEvent(QFocusEvent* event) {
    // The operator has moved on from it himself.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason ||
        event->reason() == Qt::MouseFocusReason)
        key_origin_ = nullptr;
    QPushButton::focusOutEvent(event);
}

namespace {

// The control that Tab or Shift+Tab would go on to from `from`.
QWidget* next_stop(QWidget* from, bool forward) {
    QWidget* each = from;
    for (int steps = 0; steps < 10'000; ++steps) {
        each = forward ? each->nextInFocusChain() : each->previousInFocusChain();
        if (each == from)
            return nullptr;
        if (each->window() == from->window() && each->isVisible() && each->isEnabled() &&
            each->focusPolicy() & Qt::TabFocus && !each->focusProxy())
            return each;
    }
    return nullptr;
}

} // namespace

void u_newstyle_button::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (!event->isAutoRepeat())
            click();
        return;
    }
    // ↑ and ↓ go on, as Qt's buttons do, only to a control above or below: along a row of buttons, Enter would then
    // press another than the one that the operator had come to, as 房源检索's 退出 for its 确定.
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && !(event->modifiers() & ~Qt::KeypadModifier)) {
        const bool down = key == Qt::Key_Down;
        if (QWidget* next = next_stop(this, down)) {
            const QRect here(mapToGlobal(QPoint()), size()), there(next->mapToGlobal(QPoint()), next->size());
            if (down ? there.top() > here.bottom() : there.bottom() < here.top())
                next->setFocus(down ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        }
        return;
    }
    QPushButton::keyPressEvent(event);
}

// A double click is one click, or a hasty hand would save or delete twice.
void u_newstyle_button::mouseDoubleClickEvent(QMouseEvent*) {}
