#include "customers/titles/after_sale.h"
#include "customers/titles/loan.h"
#include "functions/periods.h"
#include "functions/transact.h"
#include "system/dictionary/dictionary.h"

// Mortgages: the bank loans of each sale on mortgage terms that has its contract, with their monthly payments.
class w_kh_ajbl final : public after_sale_sheet {
public:
    w_kh_ajbl()
        : after_sale_sheet({.title = "按揭办理", .module = "0308", .picture = "04_08_1.gif", .menu = true},
                           "tb_zl_fkfsb_fds_gslx = ? and tb_xs_xsdjb_fds_hth <> ''"_sql(purchase_mode::mortgage)) {
        add_toolbar({"NEW", "EDIT", "DEL", "SAVE", "REPORT", "EXIT", "HELP"});
        leaves_by(*toolbar()->button("EXIT"), [this] { return closequery(); });
        lay_out(SplitDown{{Yields{sales()}, 1}, {Split{{loans, 1}, {form, 3}}, 1}});
        start_at_search();
        records.check_record = [this](DataRow loan) { check(loan); };
        records.before_writing = [this] { number_new_loan(); };
        // A loan saved is listed as it is stored, and is the list's current one.
        records.after_saving = [this] { list_deal(*loans, "fds_zlbm = ?"_sql(form->get("fds_zlbm"))); };
        run(records);
        loans->before_row_change([this] { return records.may_leave(); });
        loans->on_row_changed([this] { show_loan(); });

        use_dictionary(*form, {{"fds_ajyh", "新增银行"}, {"fds_dklx", "新增贷款类型"}});
        form->before_change("fdn_ajje", [this](Edit& edit) {
            const Value expected = edit.row["fdn_dkje"];
            require(edit.value.is_null() || expected.is_null() || edit.value.number() <= expected.number(),
                    "按揭金额不能大于贷款金额!");
        });
        form->after_change("fds_ajyh", [this](DataRow row) { row.set("fdn_bzje", deposit(row)); });
        form->after_change("fdn_ajll", [](DataRow row) {
            row.set("fdn_ygk", f_getajjs(periods(row), rate(row["fdn_ajll"].or_else(0)), row["fdn_ajje"]));
        });
        form->after_change("fdn_ajje", [this](DataRow row) {
            row.set("fdn_ygk", instalment(row));
            row.set("fdn_bzje", deposit(row));
        });
        form->after_change("fdn_ajnx", [](DataRow row) {
            row.set("fdn_ajqs", periods(row));
            row.set("fdn_ygk", instalment(row));
        });
    }

private:
    static Value rate(const Value& percent_a_year) { return monthly_rate(percent_a_year, RateUnit::percent_a_year); }
    static int periods(DataRow loan) { return loan["fdn_ajnx"].number().truncate().to_integer() * 12; }
    static Value instalment(DataRow loan) { return f_getajjs(periods(loan), rate(loan["fdn_ajll"]), loan["fdn_ajje"]); }

    // The bank's share of the loan that it holds back, in per cent; 0 for a bank that is no longer listed.
    static Value deposit_ratio(const QString& bank) {
        const auto ratio =
            sqlca.row("select fdn_fwq from tb_gy_xtzdwh where fds_zdbm = ? and fds_bm = ? and fdb_scbs = 0"_sql(
                bank, dictionary::mortgage_bank));
        return ratio ? (*ratio)[0] : Value(0);
    }
    Value deposit(DataRow loan) const { return loan["fdn_ajje"] * deposit_ratio(loan["fds_ajyh"].text()) / 100; }

    // The lists

    // The list's first loan is shown, or none.
    void show_sale(const QString& sale) override {
        form->reset();
        f_setwhere(*loans, "fds_xsdjh = ?"_sql(sale));
    }

    // The form shows the list's current loan, as it is stored, and stays open or locked as it was.
    void show_loan() {
        form->reset();
        if (loans->current())
            f_setwhere(*form, "fds_zlbm = ?"_sql(loans->get("fds_zlbm")));
    }

    bool is_stored() const { return !form->get("fds_zlbm").is_blank(); }

    // Entering and saving

    void ue_action_new() override {
        if (sale().isEmpty())
            return;
        if (const DataRow loan = records.add())
            fill_in(loan);
    }

    // What a new loan of the sale is offered: what the schedule still expects from the bank, on the site's terms.
    void fill_in(DataRow loan) {
        const QString number = sale();
        const auto terms =
            sqlca.row("select fdn_dknx, fdn_fcxszj, fds_fcbm from tb_xs_xsdjb where fds_xsdjh = ?"_sql(number));
        const auto site = sqlca.row(
            "select fdn_ajnl, fdn_bxjll from tb_gy_xtcsb where fds_ywdbm = ? order by fds_ywdbm limit 1"_sql(gs_ywdbm));
        const Value expected = sqlca.value(R"(
            select sum(fdn_ysje) from tb_xs_fksjb
            where fds_djbh = ? and fds_ejfybm = ? and fdn_ysje > 0 and fdb_scbs = 0
        )"_sql(number, fee::mortgage_loan));
        const Value mortgaged =
            sqlca.value("select sum(fdn_ajje) from tb_kh_ajzlb where fds_xsdjh = ? and fdb_scbs = 0"_sql(number));
        const auto bank = sqlca.row(R"(
            select fds_zdbm, fdn_fwq from tb_gy_xtzdwh where fdb_scbs = 0 and fds_bm = ? order by fds_zdbm limit 1
        )"_sql(dictionary::mortgage_bank));

        const Value years = terms ? (*terms)[0] : Value(0), total = terms ? (*terms)[1] : Value(0);
        const Value site_rate = site ? (*site)[0] : Value(0), insurance_rate = site ? (*site)[1] : Value(0);
        const Value amount = expected.or_else(0) - mortgaged.or_else(0);
        const Value deposit_ratio = bank ? (*bank)[1] : Value(0);

        loan.set({{"fdn_dkje", expected.or_else(0)},
                  {"fds_xsdjh", number},
                  {"fds_ajyh", bank ? (*bank)[0] : Value("")},
                  {"fdn_ajje", amount},
                  {"fdn_ajnx", years},
                  {"fdn_ajqs", years * 12},
                  {"fdn_ajll", site_rate},
                  {"fdd_sqrq", get_datetime()},
                  {"fds_xmbm", sale_project()},
                  {"fds_fcbm", terms ? (*terms)[2] : Value("")},
                  {"fds_czybm", gs_czybm},
                  {"fds_ywdbm", gs_ywdbm},
                  {"fdn_ygk", f_getajjs(years * 12, rate(site_rate), amount)},
                  {"fdn_bxje", total * insurance_rate / 1000 * years},
                  {"fdn_bzje", amount * deposit_ratio / 100},
                  {"fdn_bzjbl", deposit_ratio}});
    }

    void ue_action_openedit() override {
        if (is_stored())
            after_sale_sheet::ue_action_openedit();
    }

    void check(DataRow loan) const {
        if (loan["fdn_ajje"].number() <= 0) {
            form->focus_on("fdn_ajje", loan);
            throw Refusal("请输入贷款金额！");
        }
        require_in_order(*form, "fdd_ajksrq", "fdd_ajjsrq", loan);
        require_free_key(!sqlca.exists(R"(
            select 1 from tb_kh_ajzlb where fds_xsdjh = ? and fds_dklx = ? and fds_zlbm <> ? and fdb_scbs = 0
        )"_sql(loan["fds_xsdjh"], loan["fds_dklx"], loan["fds_zlbm"].text())),
                         "tb_kh_ajzlb_pkey", Refusal("该贷款类型已经输入,请检查!"));
    }

    // A new loan's key is its sale and its type, and its number the next of its project.
    void number_new_loan() {
        const DataRow loan = form->current();
        if (loan["fds_zlbm"].is_blank()) {
            loan.set("fds_zlbm", loan["fds_xsdjh"].text() + loan["fds_dklx"].text());
            loan.set("fds_zlbh", wf_getzlbh(loan["fds_xmbm"].text()));
        }
    }

    // The project's next record number, drawn inside the save so that two desks never share one.
    static QString wf_getzlbh(const QString& project) {
        const int last = sqlca
                             .value(R"(
            select max(digits_value(fds_zlbh)) from tb_kh_ajzlb where fds_xmbm = ? and fdb_scbs = 0
        )"_sql(project))
                             .integer();
        return QString::number(last + 1).rightJustified(6, '0');
    }

    // A stored loan leaves the list too, which then shows the next; with none to show, or for a loan not saved yet, the
    // form is left with an empty loan. Either way it is open for editing.
    void ue_action_del() override {
        const bool stored = is_stored();
        if (!records.remove())
            return;
        if (stored)
            loans->discard_row(loans->current());
        if (!form->current())
            form->insert_row();
        records.open_editing();
    }

    static EditManner manner() {
        EditManner manner = after_sale_sheet::manner();
        manner.adding = SaveQuestion{"有数据尚未保存，你需要保存吗？", Answer::no};
        manner.delete_question = "你确定要删除吗？";
        manner.delete_question_title = gs_ts;
        manner.deleted = {};
        manner.delete_failed = "删除失败！";
        manner.delete_title = gs_ts;
        return manner;
    }

    DataWindow* loans = grid("dw_2", "d_kh_ajzl_sheet");
    DataWindow* form = grid("dw_3", "d_kh_ajzl");
    EditOneAtATime records{*form, manner(), EditOneAtATime::Adding::in_place};
};

REGISTER_WINDOW(w_kh_ajbl);
