#include "functions/configuration.h"
#include "platform/runtime/halt.h"
#include "platform/runtime/pictures.h"
#include "shell/login/password_dialog.h"
#include "shell/login/session.h"
#include "system/staff/password.h"

// The login. Its result is true once an operator is logged in.
class w_login final : public PasswordDialog {
public:
    w_login() : PasswordDialog({.title = sappname, .size = {380, 0}}) {
        auto* banner = named("p_1", new Banner("操作员登录"));
        banner->setFixedHeight(56);
        auto* fields = new QWidget;
        Column{Table{{"操作员编号：", number}, {"密码：", password}},
               Row{stretch, button("cb_ok", "确认(&O)", [this] { enter(); }),
                   button("cb_cancel", "取消(&C)", [this] { close(); })}}
            .fill(fields, 22);
        fields->layout()->setSpacing(16);
        Column{banner, fields}.fill(this);
        layout()->setSpacing(0);
        order_tabs_as_laid_out(this);

        on_enter(password, [this] { enter(); });
        number->setText(profile_string(application_section, "UserID"));
        number->setFocus();
    }

private:
    static constexpr int attempts_allowed = 3;

    void enter() {
        const std::optional<Record> person = find_operator(number->text().trimmed());
        insist(person.has_value(), number, "没有你输入的操作员，请检查！");
        const bool right = check_password((*person)["fds_czybm"].text(), password->text());
        if (!right && ++wrong_passwords == attempts_allowed) {
            message("该操作员的口令输入有误！");
            message("操作员口令三次输入有误,系统将关闭！");
            return halt();
        }
        insist(right, password, "该操作员的口令输入有误！");
        entering = person;
        begin_session(*person);
        close_with(true);
    }

    // His login was recorded after all, when its commit had gone unanswered.
    bool show_kept_save(const QString&) override {
        if (!entering)
            return false;
        begin_session(*entering, true);
        close_with(true);
        return true;
    }

    uo_xp_textbox* number = text_field("sle_1", 8);
    uo_xp_textbox* password = password_field("sle_pwd", 12);
    int wrong_passwords = 0;
    std::optional<Record> entering;
};

REGISTER_WINDOW(w_login);
