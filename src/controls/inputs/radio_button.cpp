#include "controls/inputs/radio_button.h"

#include <QKeyEvent>

#include "controls/hook.h"
#include "platform/runtime/window.h"

uo_xpradiobutton::uo_xpradiobutton(const QString& radiotext, std::function<void()> action, bool checked)
    : QRadioButton(radiotext), on_click(std::move(action)) {
    setAutoExclusive(false);
    setCursor(Qt::PointingHandCursor);
    setChecked(checked);
    connect(this, &QRadioButton::toggled, this, [this](bool now_checked) {
        if (now_checked)
            for (uo_xpradiobutton* member : members())
                if (member != this)
                    member->setChecked(false);
        follow_tab_stop();
    });
    connect(this, &QRadioButton::clicked, this, [this] { call_hook(on_click); });
}

std::vector<uo_xpradiobutton*> uo_xpradiobutton::members() const {
    const QWidget* holder = Window::of(parentWidget());
    std::vector<uo_xpradiobutton*> found;
    for (QRadioButton* radio : (holder ? holder : window())->findChildren<QRadioButton*>())
        if (auto* member = dynamic_cast<uo_xpradiobutton*>(radio); member && member->rb_group == rb_group)
            found.push_back(member);
    return found;
}

void uo_xpradiobutton::follow_tab_stop() {
    // A group is one stop of Tab, as Qt's own buttons that exclude each other are: the one checked, or else the first
    // that can be worked; the arrows go on from it to the others.
    const std::vector<uo_xpradiobutton*> group = members();
    const auto usable = [](const QWidget* member) { return member->isEnabled() && !member->isHidden(); };
    const auto checked =
        std::ranges::find_if(group, [&](const QRadioButton* member) { return member->isChecked() && usable(member); });
    const auto stop = checked != group.end() ? checked : std::ranges::find_if(group, usable);
    for (uo_xpradiobutton* member : group)
        member->setFocusPolicy(stop != group.end() && member != *stop ? Qt::ClickFocus : Qt::StrongFocus);
}

void uo_xpradiobutton::showEvent(QShowEvent* event) {
    QRadioButton::showEvent(event);
    follow_tab_stop();
}

void uo_xpradiobutton::changeEvent(QEvent* event) {
    QRadioButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        follow_tab_stop();
}

void uo_xpradiobutton::move_check(int step) {
    auto usable = members();
    std::erase_if(usable, [](const QWidget* member) { return !member->isEnabled() || !member->isVisible(); });
    const auto count = std::ssize(usable);
    if (count < 2)
        return;
    // The choice moves on from the button that is checked, though Tab may have left the cursor on another of them.
    auto from = std::ranges::find_if(usable, &QAbstractButton::isChecked);
    if (from == usable.end())
        from = std::ranges::find(usable, this);
    uo_xpradiobutton* neighbour = usable[(from - usable.begin() + step + count) % count];
    neighbour->setFocus(Qt::TabFocusReason);
    neighbour->click();
}

void uo_xpradiobutton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: return move_check(-1);
    case Qt::Key_Right:
    case Qt::Key_Down: return move_check(1);
    case Qt::Key_Return:
    case Qt::Key_Enter: return click();
    default: QRadioButton::keyPressEvent(event);
    }
}
