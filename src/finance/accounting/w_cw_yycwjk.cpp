#include "finance/accounting/accounting_files.h"
#include "finance/accounting/unbooked.h"
#include "finance/register/receipt_frame.h"
#include "functions/export_import.h"
#include "platform/files/file.h"

// The receipts that go to the 用友 package: those not yet exported, or those that were. A receipt that was voided
// before it went is left out with its void; a void of a receipt that went goes too, so that the package takes it back.
class w_cw_yycwjk final : public ReceiptFrame {
public:
    w_cw_yycwjk()
        : ReceiptFrame({.title = "用友凭证导出", .module = "0407", .picture = "06_06_1.gif"}, "d_cw_skzd_new",
                       "v_tb_cw_skmx.fds_djbh"_sql) {
        add_toolbar({Tool("SEE", "筛选", "Find.ico").unrestricted(), "EXPORT", "EXIT", "HELP"});
        lay_out(Column{
            Row{kind_buttons(), "客户名称：", name_sought, number_label, number_sought, stretch},
            Split{{SplitDown{{list, 4}, {receipt, 5}}, 8},
                  {Column{exported, command("cb_3", "查找(&F)", "Find01.ico", "", [this] { find(); }),
                          command("cb_1", "参数设置", "edit2.ico", "040711", [] { open_window("w_cw_cwjk_yl"); }),
                          command("cb_2", "客户导出", "find07.ICO", "040712", [] { open_window("w_kh_cwjk"); }),
                          command("cb_4", "凭证导出", "edit.ico", "040713", [this] { export_vouchers(); }), stretch},
                   1}}});
    }

private:
    void find() {
        const Sql sent = "v_tb_cw_skmx.fds_sklsh in (select fds_sklsh from tb_cw_jkdcb)"_sql;
        // Neither a receipt that was voided before it went nor its void; but the void of one that went.
        const Sql unsent = !sent && R"(not exists (select 1 from tb_cw_skzd void
                                                   where void.fds_tflsh = v_tb_cw_skmx.fds_sklsh
                                                     and void.fds_sjzt = '2' and void.fds_tflsh <> '')
                                       and (v_tb_cw_skmx.fds_sjzt <> '2'
                                            or v_tb_cw_skmx.fds_tflsh in (select fds_sklsh from tb_cw_jkdcb)))"_sql;
        // A search starts from the whole of its result again, whatever 筛选 hid of the last one.
        list->set_filter(QString());
        search(gs_sqxm("v_tb_cw_skmx.fds_xmbm"_sql) && typed("v_tb_cw_skmx.fds_khmc"_sql, "v_tb_cw_skmx.fds_fjh"_sql) &&
               (exported->isChecked() ? sent : unsent));
    }

    void ue_action_export() override { f_export(*list); }

    void export_vouchers() {
        QStringList serials;
        for (const Value& serial : list->column_values("fds_sklsh"))
            serials << serial.text();
        serials.removeDuplicates();
        if (serials.isEmpty())
            return;
        const YonyouLines lines = yonyou_lines(serials);
        require(!lines.rows.empty(), "没有数据可导出！");
        require_accounts_or_consent(lines.rows, lines.headings.indexOf("科目编码"));
        const QString path = choose_file_to_save("选择保存路径", "Text Files (*.txt)");
        if (path.isEmpty())
            return;
        write_export([&] { write_atomically(path, comma_text(lines.headings, lines.rows)); });
        transact("文件已经导出，但没能记下这些收据已经导出，请再导出一次！", [&] {
            const DateTime now = get_datetime();
            for (const QString& serial : lines.receipts)
                sqlca.execute(R"(
                    insert into tb_cw_jkdcb (fds_sklsh, fdd_dcrq)
                    select ?, ? where not exists (select 1 from tb_cw_jkdcb where fds_sklsh = ?)
                )"_sql(serial, now, serial));
        });
        list->reset();
        receipt->reset();
        message("导出成功！");
    }

    QCheckBox* exported = named("cbx_1", new QCheckBox("已转出"));
};

REGISTER_WINDOW(w_cw_yycwjk);
