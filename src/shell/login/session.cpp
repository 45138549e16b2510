#include "shell/login/session.h"

#include "database/codes.h"
#include "functions/configuration.h"
#include "functions/default_project.h"
#include "functions/globals.h"
#include "functions/rights.h"
#include "functions/server.h"
#include "functions/transact.h"
#include "platform/core/text.h"
#include "platform/runtime/halt.h"
#include "platform/runtime/messages.h"
#include "platform/runtime/window.h"

namespace {

void record(const Value& code, const Value& name, const QString& application_name, const QString& event) {
    sqlca.insert("tb_gy_login", {{"fdsczybh", code},
                                 {"fdsczyxm", name},
                                 {"fdshostname", ""},
                                 {"fdsapp_name", gbk_left(application_name, 56)},
                                 {"fddenter", get_datetime()},
                                 {"fdsmemo", event}});
}

} // namespace

void log_in() {
    const bool taking_over = find_window("w_frame");
    if (taking_over && !close_sheets())
        return;
    end_session(profile_string(application_section, "zxtmc"));

    if (open_window("w_login").flag()) {
        open_window("w_frame");
        if (Window* mainwindow = find_window("w_frame")) {
            // The logo goes out of sight beneath it, where a window manager could bring its 登录 forward again.
            if (Window* logo = find_window("w_logo"))
                logo->hide();
            mainwindow->trigger("ue_power");
        }
    } else if (taking_over) {
        halt();
    }
}

std::optional<Record> find_operator(const QString& number) {
    if (number.isEmpty())
        return {};
    const Sql who = number.toUpper() == super_user_number
                        ? "fds_czybm = ?"_sql(super_user_code)
                        : "fdb_czy = 1 and fdb_ztbz = 0"_sql && same_text("fds_czybh"_sql, number);
    return sqlca.row(R"(
        select fds_czybm, fds_czybh, fds_czyxm, fdb_xsy, fdb_ckqx from tb_gy_czyb
        where fdb_gzz = 0 and fdb_scbs = 0 and {}
        order by case when fds_czybh = ? then 0 else 1 end, fds_czybm
    )"_sql(who, number));
}

void begin_session(const Record& person, bool recorded) {
    if (recorded)
        gs_ywdmc = site_parameter("fds_ywdmc").text();
    else
        transact("登录失败！", [&] {
            gs_ywdmc = site_parameter("fds_ywdmc").text();
            record(person["fds_czybm"], person["fds_czyxm"], "", "登录系统");
        });
    gs_czybm = person["fds_czybm"].text();
    gs_czybh = person["fds_czybh"].text();
    gs_czyxm = person["fds_czyxm"].text();
    const bool is_staff = gs_czybm != super_user_code;
    take_stored_limits(is_staff && person["fdb_xsy"].flag(), is_staff && person["fdb_ckqx"].flag());
    remember_login_number(gs_czybh);
    f_setsqxm();
}

void remember_login_number(const QString& number) {
    try {
        write_profile_string(application_section, "UserID", number);
    } catch (const Refusal& failure) {
        // The login stands: only the number is not kept.
        warning(failure.text(), "登录工号没有保存，下次登录时请重新输入。");
    }
}

void end_session(const QString& application_name) {
    try {
        if (!gs_czybm.isEmpty())
            record(gs_czybm, gs_czyxm, application_name, "退出系统");
    } catch (const DatabaseError&) {
    }
    gs_czybm = gs_czybh = gs_czyxm = gs_xmbm = "";
    gi_fdb_xsy = gi_fdb_ckqx = false;
}
