#include "framework/report_list.h"
#include "framework/sheet.h"
#include "functions/rights.h"
#include "platform/views/grid/hint.h"
#include "system/reports/catalogue.h"

// Lists the reports that the operator may see, of a ReportListRequest, and opens one.
class w_rept_bbll final : public wroot_sheet {
public:
    using Parameter = ReportListRequest;

    explicit w_rept_bbll(const ReportListRequest& wanted)
        : wroot_sheet({.title = "统计报表", .picture = "01_06_1.gif", .modal = true, .size = {500, 460}}) {
        lay_out(Row{Grow{reports},
                    Column{stretch, named("cb_1", new uo_c_basebutton("浏览(&L)", "find03.ico", [this] { browse(); })),
                           button("cb_2", "退出(&E)", [this] { close(); })}});
        const QString hint = "这里没有您可以查看的报表。报表在“用户权限”中授予。";
        hint_when_empty(*reports, hint, hint);
        f_setwhere(*reports,
                   "fds_flmc = ?"_sql(wanted.category) && equals_if_given("fds_scmk"_sql, wanted.window) && granted());
    }

private:
    // A member of a work group has the group's reports and not his own.
    static Sql granted() {
        if (is_super_user())
            return {};
        const QString group = sqlca.value("select fds_gzzbm from tb_gy_czyb where fds_czybm = ?"_sql(gs_czybm)).text();
        return "fds_bbbm in (select fds_bbbm from tb_gy_bbqxb where fds_czybm = ?)"_sql(group.isEmpty() ? gs_czybm
                                                                                                        : group);
    }

    void browse() {
        const QString code = reports->get("fds_bbbm").text();
        // A report taken away at another desk since the list was read is refused, as a module is.
        if (!code.isEmpty())
            require_granted(
                sqlca.exists("select 1 from tb_gy_bbmc where {}"_sql("fds_bbbm = ?"_sql(code) && granted())));
        // The arrears reports are modules of the menu, with rights of their own.
        if (report_window(code) != "w_report_qkcs")
            open_report(code);
    }

    DataWindow* reports = grid("dw_1", "d_rept_bbll");
};

REGISTER_WINDOW(w_rept_bbll);
