#include "functions/server.h"
#include "property/estate_choice.h"
#include "system/reports/report_sheet.h"

namespace {

// The estate lists of a sales report, starting on every granted project. A project picked offers the property types of
// its units, the lowest of them picked, and a property type the buildings that hold them.
struct Estate : EstateChoice {
    Estate()
        : EstateChoice(Options{
              .project = "ddlb_2", .property_type = "ddlb_1", .project_blank = uo_xmxz::with_blank, .by_units = true}) {
        pick("");
    }

    LayoutItem lists() const { return Row{"项目：", project, "物业类型：", property_type, "大楼：", building}; }
};

} // namespace

// The sales registration reports: the valid sales by the days of sale and of contract, with or without the state of
// their payments, as the catalogue names them.
class w_report_xsdj final : public woot_query {
public:
    explicit w_report_xsdj(const gstru_cs& entry) : woot_query(entry, "销售登记报表", "d_rept_xsdjb") {
        set_conditions(Row{"销售日期：", sold.editors(), "合同日期：", signed_on.editors(), estate.lists(), stretch});
    }

private:
    void refresh() override {
        QString caption = sold.caption(" 销售日期:");
        if (!caption.isEmpty())
            caption += "    ";
        set_remark(caption + signed_on.caption("合同日期:"));
        f_setwhere(*report, sold.condition("fdd_xsrq"_sql) && signed_on.condition("fdd_htrq"_sql) &&
                                estate.condition("tb_zl_fczlb_fds_xmbm"_sql, "fds_wylx"_sql, "fds_dlmc"_sql));
    }

    DateRange sold{"uo_4", "uo_5", QDate(2000, 1, 1), f_getsysdate()};
    DateRange signed_on{"uo_6", "uo_7"};
    Estate estate;
};

REGISTER_WINDOW(w_report_xsdj);

namespace {

// What tells the reports of refunds, unit changes and resales apart.
struct ChangeKind {
    const char* kind;
    const char* title;
    const char* day;
    const char* definition;
};

// The change records of one kind whose sale stands, by the day of the change.
class ChangeReport : public woot_query {
protected:
    ChangeReport(const gstru_cs& entry, const ChangeKind& kind)
        : woot_query(entry, kind.title, kind.definition), kind_(kind) {
        set_conditions(Row{QString(kind.day) + "：", days.editors(), estate.lists(), stretch});
    }

private:
    void refresh() override {
        set_remark(days.caption(QString(" ") + kind_.day + ":"));
        f_setwhere(*report, "tb_xs_thfjlb.fds_lx = ? and tb_xs_xsdjb.fdb_scbs = 0"_sql(kind_.kind) &&
                                days.condition("tb_xs_thfjlb.fdd_thfrq"_sql) &&
                                estate.condition("tb_zl_fczlb.fds_xmbm"_sql, "tb_zl_fczlb.fds_wylx"_sql,
                                                 "tb_zl_fczlb.fds_dlbm"_sql));
    }

    const ChangeKind kind_;
    DateRange days{"uo_4", "uo_5"};
    Estate estate;
};

} // namespace

// Refunds.
class w_report_tf final : public ChangeReport {
public:
    explicit w_report_tf(const gstru_cs& entry)
        : ChangeReport(entry, {"0", "退房处理报表", "退房日期", "d_rept_tfjlb"}) {}
};

// Unit changes.
class w_report_hf final : public ChangeReport {
public:
    explicit w_report_hf(const gstru_cs& entry)
        : ChangeReport(entry, {"1", "换房处理报表", "换房日期", "d_rept_hfjlb"}) {}
};

// Resales.
class w_report_ecjy final : public ChangeReport {
public:
    explicit w_report_ecjy(const gstru_cs& entry)
        : ChangeReport(entry, {"2", "二次交易处理报表", "交易日期", "d_rept_ecjyb"}) {}
};

REGISTER_WINDOW(w_report_tf);
REGISTER_WINDOW(w_report_hf);
REGISTER_WINDOW(w_report_ecjy);
