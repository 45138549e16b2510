#include "customers/rename/w_xs_khgm.h"
#include "customers/titles/sale_search.h"
#include "framework/sheet.h"
#include "platform/views/grid/hint.h"
#include "sales/documents/sale_documents.h"
#include "sales/registration/sale_editor.h"
#include "sales/registration/schedule_grid.h"

// Sales registration: finds, enters and edits sales, and leads on to their documents and their money.
class w_xs_xsdj final : public wroot_sheet {
public:
    w_xs_xsdj() : wroot_sheet({.title = "销售登记", .module = "0205", .picture = "05_04_1.gif"}) {
        add_toolbar({"NEW", "EDIT", "SAVE", "REPORT", "EXIT", "HELP"});
        // On a page too low for the search, its sales and a sale, the sales found give up their room to the sale.
        lay_out(
            SplitDown{{Yields{Column{Row{Grow{search}, button("cb_3", "查找(&F)", "020519", [this] { find_sales(); }),
                                         button("cb_9", "筛选(&S)", [this] { filter_sales(); })},
                                     list}},
                       1},
                      {editor, 3}});
        hint_when_empty(*list, "单击“查找”列出销售记录，或单击“新增”登记一笔销售。");
        edits({}, "有数据尚未保存，你需要保存吗？", Answer::no);
        lists_records(*list);

        search->scope->fill(gs_sqxm("fds_xmbm"_sql));
        list->before_row_change([this] { return may_leave(); });
        list->on_row_changed([this] { show_listed(); });
        for (const char* way_out : {"cb_3", "cb_9"})
            leaves_by(*findChild<QWidget*>(way_out));
        leaves_by(*list);
        leaves_by(*toolbar()->button("NEW"));
        leaves_by(*toolbar()->button("EXIT"), [this] { return closequery(); });
        // The salesperson starts from the search, which comes into sight where the page is short of room.
        search->scope->setFocus();
    }

private:
    static constexpr const char* listed_number = "tb_xs_xsdjb_fds_xsdjh";
    static constexpr const char *audit_right = "020517", *undo_audit_right = "020520";

    // The list

    void find_sales() {
        if (!may_leave())
            return;
        find_deals(*list, search->condition());
        show_listed();
    }

    void filter_sales() {
        if (may_leave())
            open_window("wroot_dw_query", str_result_column{list, list, str_result_column::filter_rows});
    }

    // A search that finds nothing leaves the form blank, so that nothing is done to a sale that is no longer listed.
    void show_listed() { editor->show_sale(list->current() ? list->get(listed_number).text() : QString()); }

    // Shows the sale as it is stored, and makes it the list's current row without searching again.
    void ue_rowcopy(const QString& number) {
        list_deal(*list, "tb_xs_xsdjb_fds_xsdjh = ?"_sql(number));
        editor->show_sale(number);
    }
    QString saved_record() const override { return entry.number(); }
    void show_saved(const QString& number) override { ue_rowcopy(number); }

    // Entering and saving

    bool has_changes() const override { return editor->has_changes(); }
    void discard_changes() override { editor->show_sale(entry.number()); }

    void ue_action_new() override {
        if (!may_leave())
            return;
        list->set_current(0);
        editor->start_new();
    }

    void ue_action_openedit() override { editor->start_editing(); }

    void ue_action_save() override {
        editor->accept_edits();
        if (!has_changes())
            return editor->show_sale(entry.number());
        as_a_save("销售信息保存失败！", [this] {
            editor->wf_save_check();
            entry.save();
        });
        show_saved(entry.number());
    }

    // What is done with a stored sale

    // Its number. Unsaved changes are refused with `save_first`; without a sale nothing happens.
    QString saved_sale(const QString& save_first) {
        editor->accept_edits();
        require(!has_changes(), save_first);
        require(!entry.number().isEmpty(), {});
        return entry.number();
    }

    QString live_sale(const QString& save_first = {}) {
        const QString number = saved_sale(save_first);
        require_live_sale(number);
        return number;
    }

    void print(const SaleForm& form) {
        const QString number = saved_sale("请先保存数据后再进行打印操作！");
        number_document(number, form);
        editor->show_sale(number);
        print_document(number, form);
    }

    // Unlike leaving the sale, going on to its contract proposes saving first.
    void write_contract() {
        if (!may_leave({"有数据尚未保存，你需要保存吗？", Answer::yes}))
            return;
        const QString number = live_sale();
        open_contract(number);
        ue_rowcopy(number);
    }

    void take_payment() {
        const QString number = live_sale("请先保存数据后再进行收款操作！");
        if (!open_receipt_entry({.type = bill_type::receipt,
                                 .kind = deal_kind::sale,
                                 .key = number,
                                 .customer = buyer("fds_khbm"),
                                 .customer_name = buyer("fds_khmc"),
                                 .number = sale("fds_fjh"),
                                 .salesman = sale("fds_xsybm"),
                                 .unit = sale("fds_fcbm"),
                                 .schedule = editor->schedule})
                 .is_blank())
            show_schedule(*editor->schedule, number);
    }

    void rename_buyer() {
        const QString number = live_sale("请先保存数据后再进行更名操作！");
        const RenameRequest deal{.deal = number,
                                 .buyer = sale("fds_khbm"),
                                 .project = buyer("fds_xmbm"),
                                 .credited_project = buyer("fds_gsxm"),
                                 .salesman = buyer("fds_ywy")};
        if (!open_window("w_xs_khgm", deal).is_blank())
            ue_rowcopy(number);
    }

    // Or takes the audit back. Only a sale that passes the save's checks can be audited.
    void audit() {
        QString number;
        as_a_save("销售信息保存失败！", [&] {
            require_right(entry.is_audited() ? undo_audit_right : audit_right);
            number = live_sale("请先保存数据后再进行审核操作！");
            editor->wf_save_check();
            transact("销售信息保存失败！", [&] {
                editor->sale->set("fdb_shbz", !entry.is_audited());
                entry.save();
            });
        });
        editor->show_sale(number);
        // The mark "已审核" stands beside 付款方式, which may be out of view.
        editor->sale->bring_into_view("fds_fsbm");
    }

    QString sale(const QString& column) const { return editor->sale->get(column).text(); }
    QString buyer(const QString& column) const { return editor->customer->get(column).text(); }

    Row commands() {
        const auto command = [](const QString& name, const QString& text, const QString& picture, const QString& right,
                                std::function<void()> action) {
            return named(name, new uo_c_basebutton(text, picture, std::move(action), right));
        };
        return {command("cb_4", "购房订单", "clipboard01.ico", "020511", [this] { print(purchase_order); }),
                command("cb_6", "购房定单", "oo.ico", "020512", [this] { print(deposit_order); }),
                command("cb_7", "购房合同", "POSTL.ico", "020513", [this] { write_contract(); }),
                command("cb_10", "补充协议", "SIGNL.ico", "020514", [this] { print(supplementary_agreement); }),
                command("cb_5", "财务收款", "Calc.ico", "020515", [this] { take_payment(); }),
                command("cb_2", "客户更名", "012.ico", "020516", [this] { rename_buyer(); }),
                command("cb_8", "销售审核", "dotfuscator.ico", {}, [this] { audit(); })};
    }

    DealSearch* search =
        sale_search({{"销售日期", "tb_xs_xsdjb_fdd_xsrq"_sql}, {"合同日期", "tb_xs_xsdjb_fdd_htrq"_sql}}, "退房记录");
    DataWindow* list = grid("dw_1", "d_xs_xsdjb_sheet");
    SaleEditor* editor = named("editor", new SaleEditor(commands()));
    SaleEntry& entry = editor->entry;
};

REGISTER_WINDOW(w_xs_xsdj);
