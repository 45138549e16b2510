#pragma once

#include <QBitmap>
#include <QPointer>
#include <QWidget>
#include <vector>

// Lets a control's parent show through wherever the control has one colour. Entries count from 1.
class nvo_transparent {
public:
    nvo_transparent() = default;
    nvo_transparent(const nvo_transparent&) = delete;
    nvo_transparent& operator=(const nvo_transparent&) = delete;
    ~nvo_transparent() {
        for (int index = 1; index <= std::ssize(controls_); ++index)
            of_release(index);
    }

    // 1 when done, 0 when the control is registered already, -1 when it has no parent.
    int of_createtransparent(QWidget* control, const QColor& colour) {
        if (std::ranges::find(controls_, control, &QPointer<QWidget>::data) != controls_.end())
            return 0;
        if (!control->parentWidget())
            return -1;
        control->setMask(control->grab().scaled(control->size()).createMaskFromColor(colour));
        controls_.emplace_back(control);
        return 1;
    }

    void of_draw(int index) {
        if (QWidget* control = controls_.at(index - 1))
            control->update();
    }

    // The control is opaque again.
    void of_release(int index) {
        if (QWidget* control = controls_.at(index - 1))
            control->clearMask();
    }

private:
    std::vector<QPointer<QWidget>> controls_;
};
