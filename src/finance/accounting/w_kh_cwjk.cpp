#include "controls/inputs/edits.h"
#include "finance/accounting/accounting_files.h"
#include "framework/sheet.h"
#include "functions/rights.h"
#include "platform/files/file.h"
#include "platform/files/table.h"

// The customers of the granted projects who have paid something, by a range of customer numbers, as the text file of
// customers that the 用友 package imports; of them, the operator's own if he sees only his own records.
class w_kh_cwjk final : public wroot_response {
public:
    w_kh_cwjk() : wroot_response({.title = "客户查找", .size = {900, 560}}) {
        lay_out(Column{Row{"客户编号：", lowest, "-", highest,
                           named("cb_3", new uo_c_basebutton("查找(&F)", "Find01.ico", [this] { find(); })), stretch},
                       Grow{customers},
                       Row{stretch,
                           named("cb_2", new uo_c_basebutton("档案导出", "DISTLSTL.ICO", [this] { export_file(); })),
                           button("cb_1", "退出(&E)", [this] { close(); })}});
        customers->set_read_only(true);
        customers->on_double_click([this](DataRow row, const QString&) {
            if (row)
                export_file();
        });
    }

private:
    // Live customers who have a receipt, whatever became of it; between the two numbers when both are typed.
    Sql condition() const {
        Sql where = "fdb_scbs = 0 and fds_khbm in (select fds_khbm from tb_cw_skzd)"_sql && gs_sqxm("fds_xmbm"_sql) &&
                    own_customers();
        bool low_ok = false, high_ok = false;
        const qint64 low = lowest->text().trimmed().toLongLong(&low_ok),
                     high = highest->text().trimmed().toLongLong(&high_ok);
        if (low_ok && high_ok)
            where = where && "digits_value(fds_khbh) between ? and ?"_sql(low, high);
        return where;
    }

    void find() {
        searched = condition();
        f_setwhere(*customers, searched);
    }

    void export_file() {
        if (customers->row_count() == 0)
            return;
        const auto rows = sqlca.rows(R"(
            select fds_khbh, fds_khmc, fdd_cjsj,
                   (select fds_xmdm from tb_zl_xmb where tb_zl_xmb.fds_xmbm = tb_kh_khzlb.fds_xmbm) as fds_xmdm
            from tb_kh_khzlb where {} order by fds_khbh
        )"_sql(searched));
        require(!rows.empty(), "没有数据可导出！");
        const QString path = choose_file_to_save("选择保存路径", "Text Files (*.txt)");
        if (path.isEmpty())
            return;
        FileTable table;
        table.columns = {{"fds_khbh"}, {"fds_khmc"}, {"fdd_cjsj", "yyyy-mm-dd hh:mm:ss"}, {"fds_xmdm"}};
        table.rows.push_back({"fds_khbh", "fds_khmc", "fdd_cjsj", "fds_xmdm"});
        for (const Record& row : rows)
            table.rows.push_back(row.values());
        write_export([&] { write_tab_text(path, table); });
        message("导出成功！");
    }

    uo_xp_textbox* lowest = named("uo_1", new uo_xp_textbox);
    uo_xp_textbox* highest = named("uo_2", new uo_xp_textbox);
    DataWindow* customers = grid("dw_1", "d_kh_khxxll");
    Sql searched;
};

REGISTER_WINDOW(w_kh_cwjk);
