#include "database/fee_items.h"
#include "finance/cashier/receipts.h"
#include "functions/server.h"
#include "property/estate_choice.h"
#include "system/reports/report_sheet.h"

// The receipts of the granted projects by the day of payment, leaving out voids and what they voided.
class w_report_cw final : public woot_query {
public:
    explicit w_report_cw(const ReportEntry& entry) : woot_query(entry, "财务管理报表", "d_rept_skmxb") {
        set_conditions(Row{"收款日期：", days.editors(), stretch});
    }

private:
    QString refresh() override {
        f_setwhere(*report, untouched_by(receipt_state::voided) && gs_sqxm("tb_cw_skzd.fds_xmbm"_sql) &&
                                days.condition("tb_cw_skzd.fdd_sfrq"_sql) &&
                                own_deal_records("tb_cw_skzd.fds_djbh"_sql, Memberships::included));
        return days.caption(" 收款日期：");
    }

    DateRange days{"uo_4", "uo_5", QDate(2000, 1, 1), f_getsysdate()};
};

REGISTER_WINDOW(w_report_cw);

namespace {

// The fee boxes of the arrears, in their order, with the fee items that each stands for.
struct FeeBox {
    const char* name;
    const char* text;
    QStringList fees;
};

// Made when the first window asks, since the deposits are read from the database.
const std::vector<FeeBox>& fee_boxes() {
    // clang-format off
    static const std::vector<FeeBox> boxes{
        {"cbx_2", "入会费", {fee::entry_fee}},
        {"cbx_3", "诚意金", {fee::earnest_money}},
        {"cbx_4", "定金", deposit_items()},
        {"cbx_6", "首期款", {fee::down_payment}},
        {"cbx_5", "分期款", {fee::instalment}},
        {"cbx_7", "按揭款", {fee::mortgage_loan}},
    };
    // clang-format on
    return boxes;
}

} // namespace

// What the live deals of a granted project still owe up to some days ahead, as a list or as dunning letters.
class w_report_qkcs final : public woot_query {
public:
    explicit w_report_qkcs(const ReportEntry& entry) : woot_query(entry, "统计报表", "d_cw_qkcs") {
        // Each of its reports is a module of the menu.
        is_mkid = is_fds_bbbm == "000039" ? "0405" : "0404";
        const Value days = sqlca.value("select fdn_ckts from tb_gy_xtcsb where fds_ywdbm = ?"_sql(gs_ywdbm));
        days_ahead->setText(days.is_null() ? "" : days.text());
        for (const FeeBox& box : fee_boxes())
            fee.push_back(named(box.name, new QCheckBox(box.text)));
        const Row boxes{"催款天数：", days_ahead, "天",   all_fees, fee[0], fee[1],
                        fee[2],       fee[3],     fee[4], fee[5],   others, stretch};
        fee.push_back(others);
        all_fees->setChecked(true);
        for (QCheckBox* box : fee)
            box->setChecked(true);
        QObject::connect(all_fees, &QCheckBox::clicked, [this](bool checked) {
            for (QCheckBox* box : fee)
                box->setChecked(checked);
        });
        set_conditions(Column{boxes, Row{"项目：", estate.project, "物业类型：", estate.property_type, "大楼：",
                                         estate.building, stretch}});
    }

private:
    // Today and the days typed; today when they are not a positive number.
    QDate cut_off() const {
        bool is_number = false;
        const int days = days_ahead->text().trimmed().toInt(&is_number);
        return f_getsysdate().addDays(is_number && days > 0 ? days : 0);
    }

    // The fee items picked, or those not picked when 其它 is; none when all are.
    Sql fees() const {
        if (all_fees->isChecked())
            return {};
        QStringList picked, left_out;
        for (std::size_t i = 0; i < fee_boxes().size(); ++i)
            (fee[i]->isChecked() ? picked : left_out) << fee_boxes()[i].fees;
        const Sql item = "v_cw_qkmxb_fds_ejfybm"_sql;
        if (!others->isChecked()) {
            require(!picked.isEmpty(), "请至少选择一种费用！");
            return one_of(item, picked);
        }
        return left_out.isEmpty() ? Sql() : !one_of(item, left_out);
    }

    QString refresh() override {
        const Sql fee = fees();
        const QDate day = cut_off();
        f_setwhere(*report, between_days("v_cw_qkmxb_fdd_ysrq"_sql, {}, day) && fee &&
                                own_deal_records("v_cw_qkmxb_fds_djbh"_sql, Memberships::included) &&
                                estate.condition("tb_zl_fczlb_fds_xmbm"_sql, "tb_zl_fczlb_fds_wylx"_sql,
                                                 "tb_zl_fczlb_fds_dlbm"_sql));
        return is_fds_bbbm == "000039" ? QString() : " 催款日期：" + day.toString(Qt::ISODate);
    }

    uo_xp_textbox* days_ahead = named("uo_5", new uo_xp_textbox);
    QCheckBox* all_fees = named("cbx_9", new QCheckBox("所有费用"));
    QCheckBox* others = named("cbx_8", new QCheckBox("其它"));
    // The boxes of the fees, then 其它.
    std::vector<QCheckBox*> fee;
    EstateChoice estate{{.project = "ddlb_2", .property_type = "ddlb_1", .building = "ddlb_3"}};
};

REGISTER_WINDOW(w_report_qkcs);

// The ledger of the units sold in one granted project: prices, and house money before, in and up to the period.
class w_report_cwtz final : public woot_query {
public:
    explicit w_report_cwtz(const ReportEntry& entry) : woot_query(entry, "财务报表", "d_report_cwsktz") {
        set_conditions(Column{
            Row{"统计日期：", period.editors(), day_kind, range.editors(), stretch},
            Row{"项目：", estate.project, "物业类型：", estate.property_type, "大楼：", estate.building, stretch}});
    }

private:
    QString refresh() override {
        require(!estate.project->is_bm().isEmpty(), "请选择项目！");
        require(!period.none(), "请输入统计日期！");
        const Values moments = period.moments();
        const bool by_contract = day_kind->text() == "合同日期";
        report->retrieve_where(range.condition(by_contract ? "v_xs_xsfc.fdd_htrq"_sql : "v_xs_xsfc.fdd_xsrq"_sql) &&
                                   estate.condition("v_xs_xsfc.tb_zl_fczlb_fds_xmbm"_sql, "v_xs_xsfc.fds_wylx"_sql,
                                                    "v_xs_xsfc.fds_dlbm"_sql) &&
                                   own_deal_records("v_xs_xsfc.fds_xsdjh"_sql, Memberships::left_out),
                               moments);
        return period.caption(" 统计日期:") + "    " + range.caption(by_contract ? "合同日期:" : "销售日期:");
    }

    DateRange period{"uo_4", "uo_5", QDate(2000, 1, 1), f_getsysdate()};
    uo_xpddlb* day_kind = named("ddlb_4", new uo_xpddlb({"销售日期", "合同日期"}, uo_xpddlb::pick_only));
    DateRange range{"uo_6", "uo_7"};
    EstateChoice estate{{.project = "ddlb_2", .property_type = "ddlb_1", .building = "ddlb_3"}};
};

REGISTER_WINDOW(w_report_cwtz);
