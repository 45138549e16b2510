#pragma once

#include "controls/toolbar/toolbar.h"

// A small framed toolbar of pictures without captions. All its buttons share one right, of the older scheme in
// user_power; module rights do not apply to it.
class u_toolbar_cb : public u_toolbar {
public:
    explicit u_toolbar_cb(QWidget* parent = nullptr, std::initializer_list<Tool> tools = {});

    // The function id that a click needs; empty for none.
    QString tag;
    // False after a refusal: every button then stays refused.
    bool ib_czyqx = true;
    // Runs with the key of a permitted click, before the button's own event.
    std::function<void(const QString& key)> ue_buttonclicked;

protected:
    void adopt(u_toolbutton* button) override;
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool click_permitted();
};
