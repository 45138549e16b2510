#include "functions/transact.h"
#include "platform/runtime/help.h"
#include "shell/login/password_dialog.h"
#include "shell/scenery.h"
#include "system/staff/password.h"

// The operator changes his own password.
class w_pass final : public PasswordDialog {
public:
    w_pass() : PasswordDialog({.title = "密码修改", .size = {460, 0}}) {
        auto* side = new Scenery("side.gif", {.height = 0.6});
        side->setFixedWidth(110);
        const Table fields{{"旧密码(&O)：", old}, {"新密码(&N)：", chosen}, {"确认新密码(&A)：", again}};
        lay_out(Row{side, Grow(Column{Group{"密码修改,请牢记", fields},
                                      Row{stretch, button("cb_ok", "确定(&O)", [this] { change(); }),
                                          button("cb_exit", "退出(&E)", [this] { close(); })}})});
        on_enter(again, [this] {
            insist(again->text().trimmed() == chosen->text().trimmed(), again, "重输密码不相同", sappname);
            change();
        });
        for (QWidget* field : {old, chosen, again})
            field->installEventFilter(this);
        old->setFocus();
    }

private:
    void ue_help() override { show_help({"00"}, "修改密码"); }

    // A field that is left loses its leading and trailing blanks; the one that Enter is pressed in keeps them.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut)
            if (auto* field = qobject_cast<QLineEdit*>(watched))
                field->setText(field->text().trimmed());
        return PasswordDialog::eventFilter(watched, event);
    }

    // The two new ones are compared as they stand, so a blank kept in one of them is a difference.
    void change() {
        as_a_save("密码修改失败!", [this] {
            const QString password = chosen->text();
            insist(check_password(gs_czybm, old->text().trimmed()), old, "原密码错误,请重新输入", sappname);
            insist(password == again->text(), chosen, "新密码与校验密码不同", sappname);
            const QString stored = stored_password(password);
            transact("密码修改失败!", [&] {
                require(sqlca.update("tb_gy_czyb", {{"fds_pass", stored}}, "fds_czybm = ?"_sql(gs_czybm)) == 1,
                        "密码修改失败!");
            });
        });
        message("启用新密码, 请牢记", sappname);
        close();
    }

    uo_xp_textbox* old = password_field("sle_oldpass", 12);
    uo_xp_textbox* chosen = password_field("sle_newpass", 12);
    uo_xp_textbox* again = password_field("sle_verifypass", 12);
};

REGISTER_WINDOW(w_pass);
