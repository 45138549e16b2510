#include "finance/accounting/accounting_files.h"
#include "finance/accounting/unbooked.h"
#include "finance/register/receipt_frame.h"
#include "functions/export_import.h"
#include "platform/files/table.h"
#include "system/reports/date_range.h"

// The sale receipts of a span of days that go to the 金蝶 package, each way a line was paid as a voucher of its own.
// A void stands beside what it voids; the two take each other back.
class w_cw_jdcwjk final : public ReceiptFrame {
public:
    w_cw_jdcwjk()
        : ReceiptFrame({.title = "金蝶凭证导出", .module = "0406", .picture = "06_05_1.gif"}, "d_cw_skzd_new",
                       "v_tb_cw_skmx.fds_djbh"_sql) {
        add_toolbar({Tool("SEE", "筛选", "Find.ico").unrestricted(), "EXIT", "HELP"});
        number_label->setText("房间号：");
        lay_out(Column{
            Row{"客户名称：", name_sought, number_label, number_sought, "收款日期：", days.editors(), stretch},
            Split{{SplitDown{{list, 4}, {receipt, 5}}, 8},
                  {Column{Table{{"凭证小号：", first_number}, {"凭证流水号：", first_serial}},
                          command("cb_3", "查找(&F)", "Find01.ico", "", [this] { find(); }),
                          command("cb_1", "参数设置", "edit2.ico", "040611", [] { open_window("w_cw_cwjk_yl"); }),
                          command("cb_4", "凭证导出", "edit.ico", "040612", [this] { export_vouchers(); }), stretch},
                   1}}});
    }

private:
    void find() {
        // A search starts from the whole of its result again, whatever 筛选 hid of the last one.
        list->set_filter(QString());
        search("v_tb_cw_skmx.fds_sklx = 'D'"_sql && gs_sqxm("v_tb_cw_skmx.fds_xmbm"_sql) &&
               days.condition("v_tb_cw_skmx.fdd_sfrq"_sql) &&
               typed("v_tb_cw_skmx.fds_khmc"_sql, "v_tb_cw_skmx.fds_fjh"_sql));
    }

    static qint64 number_in(const uo_xp_textbox* field) {
        bool is_number = false;
        const qint64 number = field->text().trimmed().toLongLong(&is_number);
        return is_number ? number : 0;
    }

    void export_vouchers() {
        if (list->row_count() == 0)
            return;
        const qint64 number = number_in(first_number), serial = number_in(first_serial);
        require(number != 0 && serial != 0, "请输入导出凭证号!");
        std::vector<PaidLine> lines;
        for (int i = 1; i <= list->row_count(); ++i) {
            const DataRow row = list->row(i);
            lines.push_back({row["fds_fcbm"].text(), row["fds_ejfybm"].text(), row["fds_jsfs"].text(),
                             row["fdn_skje"].number(), row["fdd_sfrq"].date()});
        }
        FileTable table;
        for (const QString& heading : kingdee_headings())
            table.columns.push_back({.heading = heading});
        table.rows = kingdee_vouchers(lines, number, serial, gs_czyxm);
        require_accounts_or_consent(table.rows, kingdee_headings().indexOf("faccountnum"));
        const QString path = choose_file_to_export("选择文件类型", "Excel Files (*.xls)");
        if (path.isEmpty())
            return;
        write_export([&] { write_workbook(path, table); });
        message("导出成功！");
    }

    DateRange days{"uo_9", "uo_10", f_getsysdate(), f_getsysdate()};
    uo_xp_textbox* first_number = named("uo_7", new uo_xp_textbox);
    uo_xp_textbox* first_serial = named("uo_8", new uo_xp_textbox);
};

REGISTER_WINDOW(w_cw_jdcwjk);
