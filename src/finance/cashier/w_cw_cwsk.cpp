#include "controls/inputs/edits.h"
#include "controls/inputs/radio_button.h"
#include "controls/search/deal_search.h"
#include "customers/customer/customer.h"
#include "finance/cashier/receipt_forms.h"
#include "finance/cashier/receipts.h"
#include "framework/sheet.h"
#include "functions/rights.h"
#include "platform/runtime/layout_widgets.h"
#include "platform/views/grid/hint.h"
#include "sales/registration/schedule_grid.h"
#include "system/templates/letters.h"

#include <QCheckBox>
#include <QLabel>

namespace {

// How the deals of one kind are listed and searched for.
struct DealList {
    QString kind, definition, number_label;
    // Columns of the list.
    QString key, number, salesman;
    // What its search names: whether a deal is deleted, its state, its buyer's name, what the number typed is looked
    // for in and its project. Memberships belong to no project.
    QString deleted, state, buyer, searched_number, project;
    // The deal's number, by which a reservation or a sale is kept to those that the operator may see.
    QString deal;
    // Who entered a membership, by whom it is kept to the customers that the operator may see.
    QString registrar;
};

const DealList memberships{.kind = deal_kind::membership,
                           .definition = "d_kh_rhdjb_sheet",
                           .number_label = "会员卡号：",
                           .key = "tb_kh_rhdjb_fds_hybm",
                           .number = "tb_kh_rhdjb_fdn_hykh",
                           .salesman = "tb_kh_khzlb_fds_ywy",
                           .deleted = "tb_kh_rhdjb.fdb_scbs",
                           .state = "fds_hyzt",
                           .buyer = "fds_khmc",
                           .searched_number = "fdn_hykh",
                           .registrar = "tb_kh_rhdjb.fds_czybm"};
const DealList reservations{.kind = deal_kind::reservation,
                            .definition = "d_xs_yydjb_sheet",
                            .number_label = "预约编号：",
                            .key = "tb_xs_yydjb_fds_yybm",
                            .number = "tb_xs_yydjb_fds_yybh",
                            .salesman = "tb_xs_yydjb_fds_xsybm",
                            .deleted = "tb_xs_yydjb.fdb_scbs",
                            .state = "fds_yyzt",
                            .buyer = "fds_khmc",
                            .searched_number = "fds_yybh",
                            .project = "tb_xs_yydjb.fds_xmbm",
                            .deal = "tb_xs_yydjb.fds_yybm"};
const DealList sales{.kind = deal_kind::sale,
                     .definition = "d_xs_xsdjb_sheet",
                     .number_label = "房间号：",
                     .key = "tb_xs_xsdjb_fds_xsdjh",
                     .number = "tb_zl_fczlb_fds_fjh",
                     .salesman = "tb_xs_xsdjb_fds_xsybm",
                     .deleted = "tb_xs_xsdjb_fdb_scbs",
                     .state = "tb_xs_xsdjb_fds_xszt",
                     .buyer = "tb_kh_khzlb_fds_khmc",
                     .searched_number = "tb_zl_fczlb_fds_fjh",
                     .project = "tb_xs_xsdjb_fds_xmbm",
                     .deal = "tb_xs_xsdjb_fds_xsdjh"};

// The typed text anywhere in the column, in any case. A percent sign or an underscore that the cashier types stands for
// any text or any one character, as the search has always let her write.
Sql matches_typed(const Sql& column, const QString& typed) {
    if (typed.isEmpty())
        return {};
    QString pattern = typed;
    return "lower(cast({} as text)) like lower(?) escape '!'"_sql(column, '%' + pattern.replace('!', "!!") + '%');
}

} // namespace

// The cashier's window: finds a deal, shows what it owes and has paid, and takes, refunds and voids its receipts.
class w_cw_cwsk final : public wroot_sheet {
public:
    w_cw_cwsk() : wroot_sheet({.title = "财务收款", .module = "0402", .picture = "06_02_1.gif"}) {
        add_toolbar({"REPORT", "EXIT", "HELP"});
        const Row search_bar{kind_button("uo_2", "入会", memberships),
                             kind_button("uo_3", "预约", reservations),
                             kind_button("uo_4", "销售", sales),
                             "　客户名称：",
                             name_sought,
                             number_label,
                             number_sought,
                             button("cb_3", "查找(&F)", [this] { search(); }),
                             button("cb_9", "筛选(&S)", [this] { filter(); }),
                             stretch,
                             cancelled};
        QWidget* take_receipt =
            command("cb_1", "收据收款", "Calc.ico", "040211", [this] { take_money(bill_type::receipt); });
        QWidget* take_invoice =
            command("cb_2", "发票收款", "clipboard01.ico", "040212", [this] { take_money(bill_type::invoice); });
        QWidget* certify = command("cb_6", "首付证明", "help2.ico", "040213", [this] { print_certificate(); });
        const Row schedule_bar{"付款事件：", stretch, take_receipt, take_invoice, certify};
        const Row receipt_bar{
            "收款记录：",
            stretch,
            command(
                "cb_4", "退款处理", "00.ico", "040214", [this] { refund(); }, "退款收据主单保存失败！"),
            command(
                "cb_8", "收据作废", "POSTL.ico", "040215", [this] { make_void(); }, "收据主单保存失败！"),
            command("cb_10", "客户缴款表", "SCDREQL.ico", "040216", [this] { show_payment_table(); }),
            command("cb_7", "收据查看", "Flash105.ico", "040217", [this] { show_receipt(); })};
        // The deals related beside what is owed give up their room first, so that every column of it is in sight.
        const Split owed{{Yields{Column{"相关交易：", related}}, 1}, {Column{schedule_bar, schedule}, 4}};
        // On a page too low for every list to keep its rows, as a 1024 × 768 screen at 1.25 leaves it, the deals
        // found and the receipts keep fewer rows, so that what is owed, where the amounts are typed, keeps its own.
        lay_out(
            Column{search_bar, SplitDown{{Yields{deals}, 4}, {owed, 6}, {Yields{Column{receipt_bar, receipts}}, 5}}});
        hint_when_empty(*deals, find_deals_hint);

        schedule->edit_only({"fdn_bcfkje"});
        pay_on_double_click(*schedule);
        // Tab from an amount, and Enter after the last, go on to taking them, not to the refunds below; so the way
        // from the search to the amount and on to 收据收款 is the same whatever the sale owes.
        schedule->tab_within_row(true);
        setTabOrder(schedule, take_receipt);
        setTabOrder(take_receipt, take_invoice);
        setTabOrder(take_invoice, certify);
        deals->on_row_changed([this] { show_deal(); });
        name_sought->setFocus();
    }

private:
    QWidget* kind_button(const QString& name, const QString& text, const DealList& kind) {
        return named(name, new uo_xpradiobutton(
                               text, [this, &kind] { list_kind(kind); }, &kind == listed));
    }

    // `saves`: the heading of the failure of the save that the click makes or begins.
    static QWidget* command(const QString& name, const QString& text, const QString& picture, const QString& right,
                            std::function<void()> action, const QString& saves = {}) {
        auto* made = named(name, new uo_c_basebutton(text, picture, std::move(action), right));
        made->saves = saves;
        return made;
    }

    // Finding the deal.

    void list_kind(const DealList& kind) {
        deals->reset();
        // A room number is no card number: what was typed for one kind finds nothing of another.
        if (&kind != listed)
            number_sought->clear();
        listed = &kind;
        deals->set_definition(kind.definition);
        number_label->setText(kind.number_label);
    }

    void search() {
        const Sql is_cancelled = "{} = ?"_sql(Sql::column(listed->state), deal_state::cancelled);
        find_deals(
            *deals,
            "{} = 0"_sql(Sql::column(listed->deleted)) &&
                (listed->project.isEmpty() ? Sql() : gs_sqxm(Sql::column(listed->project))) &&
                (listed->deal.isEmpty() ? Sql() : own_deal_records(Sql::column(listed->deal), Memberships::left_out)) &&
                (listed->registrar.isEmpty() ? Sql() : own_customers(Sql::column(listed->registrar))) &&
                (cancelled->isChecked() ? is_cancelled : !is_cancelled) &&
                matches_typed(Sql::column(listed->buyer), name_sought->text()) &&
                matches_typed(Sql::column(listed->searched_number), number_sought->text()));
    }

    void filter() {
        open_window("wroot_dw_query", str_result_column{.adw_result = deals, .ai_bz = str_result_column::filter_rows});
    }

    // Of the selected deal; "" when there is none.
    QString deal(const QString& column) const { return deals->get(column).text(); }
    QString deal_key() const { return deal(listed->key); }
    bool sale_selected() const { return listed == &sales && deals->current(); }

    void show_deal() {
        for (DataWindow* dependent : {related, schedule, receipts})
            dependent->reset();
        if (!deals->current())
            return;
        // Of his reservations and sales, those that the operator may see; his memberships are his customer's.
        const Sql own = own_deal_records("fds_djbh"_sql, Memberships::left_out);
        f_setwhere(*related, "fds_khbm = ? and fds_djbh <> ?"_sql(deal("tb_kh_khzlb_fds_khbm"), deal_key()) &&
                                 (own.empty() ? Sql() : "fds_lx = ?"_sql(deal_kind::membership) || own));
        show_schedule(*schedule, deal_key());
        show_receipts();
    }

    // The deal's receipts as they are stored, whichever desk took them: no void, and none that a void took back.
    void show_receipts() {
        f_setwhere(*receipts, "fds_djbh = ?"_sql(deal_key()) && untouched_by(receipt_state::voided));
    }

    // Moving money.

    // Once a receipt or refund was written, shows the deal's receipts and schedule as they are now, with that one
    // current and in sight: where the receipts had folded, they open as far as shows it, and the cursor stays.
    void ue_rowcopy(const Value& serial) {
        if (serial.is_blank())
            return;
        show_schedule(*schedule, deal_key());
        show_receipts();
        if (const DataRow written = receipts->find("fds_sklsh", serial)) {
            receipts->set_current(written);
            layout_widgets::bring_into_sight(*receipts);
        }
    }

    void take_money(const QString& type) {
        ue_rowcopy(open_receipt_entry({.type = type,
                                       .kind = listed->kind,
                                       .key = deal_key(),
                                       .customer = deal("tb_kh_khzlb_fds_khbm"),
                                       .customer_name = deal("tb_kh_khzlb_fds_khmc"),
                                       .number = deal(listed->number),
                                       .salesman = deal(listed->salesman),
                                       .unit = sale_selected() ? deal("tb_xs_xsdjb_fds_fcbm") : "",
                                       .schedule = schedule}));
    }

    QString selected_receipt() const { return receipts->get("fds_sklsh").text(); }

    void refund() { ue_rowcopy(open_window("w_cw_tklr", selected_receipt())); }

    void make_void() {
        require(bool(receipts->current()), "请先选择作废收据！");
        require(receipts->get("fds_sjzt") == receipt_state::valid, "该收据已经退费，请检查！");
        const QString serial = selected_receipt();
        if (!confirm("你确定要将" + reversible_receipt(serial)["fds_sjh"].text() + "收据作废吗？"))
            return;
        void_receipt(serial);
        // Neither the receipt nor its void is listed any more.
        show_schedule(*schedule, deal_key());
        show_receipts();
    }

    // Documents.

    void show_receipt() {
        if (receipts->current())
            open_window("w_xt_pjdy", receipt_document(selected_receipt()));
    }

    void print_certificate() {
        if (sale_selected())
            open_window("w_xs_cyrgs", LetterRequest{.form = down_payment_certificate,
                                                    .project = deal("tb_xs_xsdjb_fds_xmbm"),
                                                    .record = deal_key()});
    }

    void show_payment_table() {
        if (sale_selected())
            open_window("w_cw_khjkb_td", payment_table(deal_key()));
    }

    const DealList* listed = &reservations;

    uo_xp_textbox* name_sought = named("uo_5", new uo_xp_textbox);
    QLabel* number_label = named("st_3", new QLabel(listed->number_label));
    uo_xp_textbox* number_sought = named("uo_6", new uo_xp_textbox);
    QCheckBox* cancelled = named("cbx_1", new QCheckBox("已退记录"));
    DataWindow* deals = grid("dw_1", listed->definition);
    DataWindow* schedule = grid("dw_2", "d_xs_fksjb_sheet");
    DataWindow* related = grid("dw_3", "d_cw_xsjl");
    DataWindow* receipts = grid("dw_5", "d_cw_skjl_sheet");
};

REGISTER_WINDOW(w_cw_cwsk);
