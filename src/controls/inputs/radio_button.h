#pragma once

#include <QRadioButton>
#include <functional>
#include <vector>

// A radio button whose group is every button of its window with the same `rb_group`, wherever each is placed.
class uo_xpradiobutton : public QRadioButton {
public:
    explicit uo_xpradiobutton(const QString& radiotext = {}, std::function<void()> on_click = {}, bool checked = false);

    // Checking it unchecks the rest of its group. `on_click` does not run.
    void of_setchecked(bool checked) { setChecked(checked); }
    // The caption stands to the left of the circle.
    void set_lefttext(bool left) { setLayoutDirection(left ? Qt::RightToLeft : Qt::LeftToRight); }

    int rb_group = 0;
    // Runs on every click, also of a checked button, once this one is checked and the others are not.
    std::function<void()> on_click;

protected:
    void nextCheckState() override { setChecked(true); }
    void keyPressEvent(QKeyEvent*) override;
    void showEvent(QShowEvent*) override;
    void changeEvent(QEvent*) override;

private:
    // In the window's order, with this button among them.
    std::vector<uo_xpradiobutton*> members() const;
    void move_check(int step);
    void follow_tab_stop();
};
