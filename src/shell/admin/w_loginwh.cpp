#include "framework/single.h"
#include "functions/export_import.h"
#include "platform/views/grid/sorting.h"

#include <QCheckBox>

// The log of logins and exits. An operator may delete an entry of his own, or empty the whole log.
class w_loginwh final : public wroot_single {
public:
    w_loginwh()
        : wroot_single(
              {.title = "系统登录日志", .module = "0706", .picture = "01_08_1.gif", .modal = true, .size = {720, 600}},
              "d_tb_czy_usesys_log") {
        setWindowTitle(traits().title);
        add_toolbar({Tool("DEL").unrestricted(), "REPORT", "EXIT", "HELP"});
        lay_out(Column{dw_master, whole_log});
        sort_alternately(*dw_master);
        dw_master->retrieve();
    }

private:
    void ue_action_new() override {}
    void ue_action_closeedit() override { close(); }
    void ue_action_export() override { f_export(*dw_master); }

    void ue_action_del() override {
        const DataRow entry = dw_master->current();
        if (!entry || !confirm("你确实要删除吗?是/否?"))
            return;
        const bool all = whole_log->isChecked();
        const Sql doomed = all ? Sql() : "fdnsno = ? and fdsczybh = ?"_sql(entry["fdnsno"], gs_czybm);
        transact("删除失败!",
                 [&] { require(sqlca.execute("delete from tb_gy_login where {}"_sql(doomed)) > 0, "删除失败!"); });
        all ? dw_master->reset() : dw_master->discard_row(entry);
        message("删除成功!");
    }

    QCheckBox* whole_log = named("cbx_1", new QCheckBox("全选"));
};

REGISTER_WINDOW(w_loginwh);
