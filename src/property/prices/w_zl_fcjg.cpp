#include "platform/core/mask.h"
#include "property/prices/prices.h"
#include "property/pricing/w_zl_djfz.h"
#include "property/units/unit_sheet.h"

#include <QLabel>

// Unit prices: new ones are proposed here, typed or from the base-price window, and then put in force.
class w_zl_fcjg final : public UnitSheet {
public:
    w_zl_fcjg()
        : UnitSheet({.title = "房产价格", .module = "0103", .picture = "03_01_5.gif", .menu = true},
                    "d_zl_fcjg_sheet") {
        add_toolbar({"EDIT", "SAVE", Tool("OK").restricted(), "IMPORT", "EXPORT", "REPORT", "EXIT", "HELP"});
        // 生效 saves the prices proposed as those in force.
        toolbar()->button("OK")->saves = "保存失败！";
        lay_out_units(Row{named("cb_1", new uo_c_basebutton(
                                            "基价定价", "AAA.ICO", [this] { price_by_base(); }, "010311")),
                          named("cb_4", new uo_c_basebutton(
                                            "调价历史", "Find02.ico", [this] { show_history(); }, "010312"))},
                      Row{range_in_force, stretch, range_proposed});
        allow_batch_entry();
    }

private:
    void itemchanged(DataRow unit, const QString& column, UnitSettings& settings) override {
        derive_proposed_price(unit, column, settings);
    }

    void follow_units() override {
        UnitSheet::follow_units();
        const auto price = [this](const QString& field) { return format(units->get(field).number(), u"#,##0.00"); };
        const QString range = "%1    最低价：%2    最高价：%3";
        range_in_force->setText(range.arg("单价", price("fdn_djdj_min"), price("fdn_djdj_max")));
        range_proposed->setText(range.arg("定价单价", price("fdn_mjdj_min"), price("fdn_mjdj_max")));
    }

    void ue_action_ok() override {
        accept_edits();
        if (confirm("你确定要生效房产价格吗？", Answer::no)) {
            make_prices_effective(*units);
            list_again();
        }
    }

    // Its result takes the place of the listed units.
    void price_by_base() {
        if (may_leave())
            open_window("w_zl_djfz", BasePricing{.prices = units});
    }

    void show_history() {
        if (!units->current())
            return;
        const QString unit = units->get("fds_fcbm").text();
        require(!unit.isEmpty(), "请先选择要查看调价历史的房间！");
        open_window("w_zl_fcjg_ls", unit);
    }

    QLabel* range_in_force = named("st_djdj", new QLabel);
    QLabel* range_proposed = named("st_mjdj", new QLabel);
};

REGISTER_WINDOW(w_zl_fcjg);
