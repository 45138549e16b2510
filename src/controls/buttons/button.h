#pragma once

#include <functional>

#include "controls/buttons/painted_button.h"

// The standard command button. Its action runs only for an operator who holds the right `mk_id`.
//
//     new uo_c_basebutton("确定(&O)", [this] { confirm(); });
//     new uo_c_basebutton("退房", "tfcz.ico", [this] { refund(); }, "020511");
//
// The everyday captions (确定, 取消, 退出, 查找, 保存, 打印 ...) bring their own picture, unless the office has the
// file that is named.
class uo_c_basebutton : public u_newstyle_button_gradient {
public:
    using Action = std::function<void()>;

    explicit uo_c_basebutton(const QString& text = {}, Action action = {}, const QString& mk_id = {});
    uo_c_basebutton(const QString& text, const QString& picture, Action action, const QString& mk_id = {});

    // Use this rather than the clicked signal, which is sent for a refused click too.
    Action on_click;
    // The right that a click needs; empty for none.
    QString mk_id;
    // False after a refusal: the button then stays refused until its window closes.
    bool ib_czyqx = true;
    // The action runs after a refusal too, which is then only told: for an exit that carries a right.
    bool acts_when_refused = false;
    // Where the click saves, the heading of its failure: a database that fails on the right, or on the action's checks
    // before the save's transaction has begun, is told as that save's failure.
    QString saves;

protected:
    virtual QString right_code() const { return mk_id; }

private:
    void run();
};
