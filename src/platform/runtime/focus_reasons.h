#pragma once

#include <QObject>

namespace layout_widgets {

// How the keyboard came to the control that has it, which QApplication::focusChanged does not say: a control that
// gets it is told first. And how many keys and mouse buttons have gone down or up, by which a pane clicked into knows
// whether the operator has gone on.
class FocusReasons final : public QObject {
public:
    static FocusReasons& watching();
    static Qt::FocusReason last() { return watching().last_; }

    quint64 keys = 0, mouse = 0;

private:
    using QObject::QObject;

    // The counts only tell whether any has come since: one that goes on to the parents is counted again.
    bool eventFilter(QObject*, QEvent* event) override;

    Qt::FocusReason last_ = Qt::OtherFocusReason;
};

// Whether the operator took the keyboard there by a key, rather than by the mouse, or the program or Qt giving it.
bool moved_by_key(Qt::FocusReason reason);
// Whether the control that has the keyboard took it so: the panes and the forms' scroll areas tell a key from a click.
bool focus_came_by_key();

} // namespace layout_widgets
