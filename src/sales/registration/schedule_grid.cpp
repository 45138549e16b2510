#include "sales/registration/schedule_grid.h"

#include "database/codes.h"
#include "platform/core/mask.h"
#include "platform/runtime/messages.h"
#include "platform/runtime/window.h"

namespace {

QString fee_name(DataRow line) {
    return line["fds_ejfymc"].is_blank() ? line.shown("fds_ejfybm") : line["fds_ejfymc"].text();
}

// More than a line owes may be taken, but only from a cashier who has seen both amounts, so that a slipped digit is
// caught before a receipt exists.
void confirm_overpayment(const DataWindow& schedule) {
    for (const DataRow line : schedule.rows()) {
        const Value paid = line["fdn_bcfkje"], owed = line["fdn_sqje"];
        if (owed.is_null() || paid.number() <= 0 || paid.number() <= owed.number())
            continue;
        require(confirm(fee_name(line) + "尚欠" + money_text(owed) + "元，本次付款" + money_text(paid) +
                            "元，多于尚欠金额。确定要收款吗？",
                        Answer::no),
                {});
    }
}

// A line that owes nothing is only refunded, but for the area's difference, which goes either way.
bool takes_money(DataRow line) {
    return line["fdn_sqje"].number() > 0 || line["fds_ejfybm"] == fee::area_difference;
}

} // namespace

int show_schedule(DataStore& schedule, const QString& deal) {
    if (deal.isEmpty()) {
        schedule.reset();
        return 0;
    }
    return schedule.retrieve_where("fds_djbh = ? and (fdb_scbs = 0 or fdn_yfje > 0)"_sql(deal));
}

void pay_on_double_click(DataWindow& schedule) {
    schedule.on_double_click([&schedule](DataRow line, const QString&) {
        if (!schedule.is_editable(line, "fdn_bcfkje") || !schedule.accept_text())
            return;
        require(takes_money(line), "该款项只能进行退费处理！");
        line.set("fdn_bcfkje", line["fdn_sqje"].number());
        schedule.focus_on("fdn_bcfkje", line);
    });
}

void wf_sk_check(DataWindow& schedule) {
    require(schedule.row_count() > 0 && schedule.accept_text(), {});
    if (!schedule.find_where("fdn_bcfkje > 0")) {
        // The cashier types the figure at once, in the first line that takes it.
        for (const DataRow line : schedule.rows())
            if (schedule.is_editable(line, "fdn_bcfkje") && takes_money(line)) {
                schedule.focus_on("fdn_bcfkje", line);
                break;
            }
        throw Refusal("请先输入本次付款金额！");
    }

    Value fee_type;
    for (const DataRow line : schedule.rows()) {
        if (line["fdn_bcfkje"].number().is_zero())
            continue;
        require(sqlca.exists("select 1 from tb_xs_fksjb where fds_sjbm = ? and fdb_scbs = 0"_sql(line["fds_sjbm"])),
                "付款方式已经改变，请从新刷新后在进行收款！");
        fee_type = fee_type.or_else(line["fds_yjfybm"]);
        if (line["fds_yjfybm"].or_else(fee_type) != fee_type) {
            schedule.focus_on("fdn_bcfkje", line);
            throw Refusal("收据不能同时收多种费用类别，请检查！");
        }
    }
    confirm_overpayment(schedule);
}

Value open_receipt_entry(const ReceiptRequest& request) {
    wf_sk_check(*request.schedule);
    return open_window("w_cw_sklr", request);
}
