#include "shell/login/password_dialog.h"
#include "shell/login/session.h"
#include "shell/scenery.h"
#include "system/staff/password.h"

// The first start on a new database: the super user is given his password.
class w_admsin final : public PasswordDialog {
public:
    w_admsin() : PasswordDialog({.title = "请牢记 ......", .size = {540, 270}}) {
        auto* side = named("p_1", new Scenery("side.gif", {.height = 0.6}));
        side->setFixedWidth(150);
        auto* name = named("st_1", new uo_xp_textbox(super_user_number));
        name->of_readonly(true);
        name->setFocusPolicy(Qt::NoFocus);
        const Table fields{{"超级用户名称(&N)：", name}, {"超级用户口令(&P)：", password}, {"确认口令(&C)：", again}};
        lay_out(
            Row{side,
                Grow(Column{Grow(Group{"欢迎您首次使用本系统", Column{"超级用户拥有全部权限。请为他设定口令，并牢记。",
                                                                      stretch, fields, stretch}}),
                            Row{stretch, button("cb_ok", "确认(&O)", [this] { store(); }),
                                button("cb_close", "关闭(&C)", [this] { close(); })}})});

        on_enter(password, [this] {
            insist(!typed(password).isEmpty(), password, "超级用户必须要有口令!", "操作提示");
            again->setFocus();
        });
        on_enter(again, [this] {
            insist(!typed(again).isEmpty(), again, "口令不能为空!", "操作提示");
            insist(typed(again) == typed(password), again, "重输口令不相同,请重输!", "操作提示");
            store();
        });
        password->setFocus();
    }

private:
    static QString typed(const QLineEdit* field) { return field->text().trimmed(); }

    void store() {
        for (QLineEdit* field : {password, again})
            insist(!typed(field).isEmpty(), field, "超级用户名口令必须录入!");
        insist(typed(password) == typed(again), again, "超级用户名口令输入不一致，请检查！");
        const QString stored = stored_password(typed(password));
        transact("设置失败!", [&] {
            require(!sqlca.exists("select 1 from tb_gy_czyb where fds_czybm = ?"_sql(super_user_code)),
                    "超级用户已在另一台电脑上设置，请关闭本窗口后登录。");
            sqlca.insert("tb_gy_czyb", {{"fds_czybm", super_user_code},
                                        {"fds_czybh", super_user_number},
                                        {"fds_czyxm", "超级用户"},
                                        {"fds_pass", stored},
                                        {"fds_bmbm", ""},
                                        {"fds_ywdbm", "000"},
                                        {"fdb_ckts", 1}});
        });
        remember_login_number(super_user_number);
        message("设置成功!");
        close();
    }

    uo_xp_textbox* password = password_field("sle_2", 10);
    uo_xp_textbox* again = password_field("sle_3", 10);
};

REGISTER_WINDOW(w_admsin);
