#include "auxiliary/calculator/schedule.h"
#include "customers/titles/loan.h"
#include "framework/sheet.h"
#include "platform/views/print/print.h"

// The mortgage calculator: a loan's monthly repayments by equal instalments or equal principal, on screen and on
// paper. It stores nothing.
class w_ajcx final : public wroot_response {
public:
    w_ajcx() : wroot_response({.title = "按揭计算", .module = "0505", .picture = "07_04_1.gif", .size = {640, 620}}) {
        lay_out(Column{Row{Grow{loan}, Column{compute, print_button, leave}}, Grow{schedule}});
        loan->set_read_only(false);
        schedule->set_read_only(true);
        // The site's rate is kept in per cent a year; the calculator takes per mille a month.
        const Value yearly = site_parameter("fdn_ajnl");
        const Decimal rate = yearly.is_null() || yearly.number().is_zero() ? Decimal::scaled(783, 2) : yearly.number();
        loan->insert_row({{"aj_lv", (rate / 12 * 10).round(3)}, {"aj_je", 200000}, {"aj_qx", 20}});
    }

private:
    void calculate() {
        loan->accept_text();
        if (!loan->current())
            return;
        f_check_required(*loan);
        const DataRow inputs = loan->current();
        const Decimal years = inputs["aj_qx"].number();
        require(years <= longest_term, "按揭期限不能超过" + longest_term.text() + "年！");
        const bool equal_principal = inputs["aj_type"].text() == "递减";
        std::vector<Period> periods;
        try {
            periods = loan_schedule(inputs["aj_je"].number(), static_cast<int>((years * 12).truncate().to_integer()),
                                    monthly_rate(inputs["aj_lv"], RateUnit::permille_a_month).number(),
                                    equal_principal ? Repayment::equal_principal : Repayment::equal_instalments);
        } catch (const Refusal&) {
            throw;
        } catch (const Error&) {
            // Figures so large that the sums overflow.
            throw Refusal("按揭金额或利率超出范围，请检查！");
        }
        schedule->reset();
        for (const Period& period : periods)
            schedule->insert_row({{"ajqs_id", period.number},
                                  {"hk_je", period.principal},
                                  {"hk_lv", period.interest},
                                  {"hk_ze", period.payment},
                                  // What the paper repeats above the schedule is what it was worked out from.
                                  {"ajname", inputs["aj_name"].text()},
                                  {"ajje", inputs["aj_je"].number().text()},
                                  {"ajtype", inputs["aj_type"].text()},
                                  {"ajqx", inputs["aj_qx"].number().text()},
                                  {"ajlv", inputs["aj_lv"].number().text()}});
        loan->focus_on("aj_je");
    }

    void ue_action_print() override {
        require(schedule->row_count() > 0, "请首先计算!");
        DataStore paper("d_xs_aj_print");
        paper.share_rows_of(*schedule);
        try {
            print(paper);
        } catch (const Error&) {
            // The schedule stays on the screen, to be printed again.
            message("打印失败!");
        }
    }

    // A schedule of more months than anyone borrows for would only fill the screen.
    static inline const Decimal longest_term = 100;

    DataWindow* const loan = grid("dw_1", "d_xs_ajcx");
    DataWindow* const schedule = grid("dw_2", "d_xs_ajcx_mx");
    uo_c_basebutton* const compute = button("cb_6", "计算(&C)", [this] { calculate(); });
    uo_c_basebutton* const print_button = button("cb_7", "打印(&P)", [this] { ue_action_print(); });
    uo_c_basebutton* const leave = button("cb_5", "退出(&E)", [this] { close(); });
};

REGISTER_WINDOW(w_ajcx);
