#include "controls/inputs/edits.h"
#include "framework/sheet.h"
#include "functions/rights.h"
#include "platform/core/mask.h"
#include "platform/runtime/help.h"
#include "platform/views/grid/hint.h"
#include "system/parameters/reminder_settings.h"

namespace {

int contracts_to_sign(QDate last_day) {
    return sqlca
        .value(R"(
        select count(*) from tb_xs_fksjb line join tb_xs_xsdjb sale on sale.fds_xsdjh = line.fds_djbh
        where line.fds_sjzy = '签订正式合同' and line.fdb_scbs = 0
          and sale.fds_hth = '' and sale.fds_xszt <> ? and sale.fdb_scbs = 0 and {}
    )"_sql(deal_state::cancelled, between_days("line.fdd_ysrq"_sql, {}, last_day) && gs_sqxm("line.fds_xmbm"_sql) &&
                                      own_records("sale.fds_xsybm"_sql, "sale.fds_czybm"_sql)))
        .integer();
}

int expiring_holds(QDate last_day) {
    return sqlca
        .value(R"(
        select count(*) from tb_xs_yydjb held
        where held.fds_fcbm <> '' and held.fds_yyzt <> ? and held.fdb_scbs = 0 and {}
          and not exists (select 1 from tb_xs_xsdjb sale
                          where sale.fds_yybm = held.fds_yybm and sale.fds_xszt <> ? and sale.fdb_scbs = 0)
    )"_sql(deal_state::cancelled,
           between_days("held.fdd_jzrq"_sql, {}, last_day) && gs_sqxm("held.fds_xmbm"_sql) &&
               own_records("held.fds_xsybm"_sql, "held.fds_czybm"_sql),
           deal_state::cancelled))
        .integer();
}

Record payments_due(QDate last_day) {
    return sqlca
        .row("select count(*) as lines, sum(fdn_sqje) as owed from v_cw_qkmxb due where {}"_sql(
            between_days("due.fdd_ysrq"_sql, {}, last_day) && gs_sqxm("due.fds_xmbm"_sql) &&
            own_deal_records("due.fds_djbh"_sql, Memberships::included)))
        .value();
}

} // namespace

// What falls due in the operator's projects within the days that he looks ahead. Each count keeps to what the list of
// those items shows him: the sales and the reservations as their registers list them, the lines owed as the arrears
// report does, his customers' memberships included.
class w_qkcs final : public wroot_sheet {
public:
    w_qkcs() : wroot_sheet({.title = "业务提醒", .modal = true, .size = {460, 270}}) {
        auto* leave = button("cb_1", "退出(&E)", [this] { close(); });
        lay_out(Column{Row{"提醒天数：", days, stretch}, Grow(list), Row{again, stretch, leave}});
        leave->setFocus();
        hint_when_empty(*list, "在提醒天数之内，您的项目没有到期的事项。");

        keep_reminder_settings(again, days);
        const QDate last_day = wf_getdate();
        int contracts = 0, holds = 0;
        std::optional<Record> payments;
        // The counts read much of a large office once, at every start, and their pages, kept, would add much to the
        // memory that the frame holds (`start_memory` in docs/speed.md).
        sqlca.reading_once([&] {
            payments = payments_due(last_day);
            contracts = contracts_to_sign(last_day);
            holds = expiring_holds(last_day);
        });
        remind("1", contracts, "到期应签合同%1份");
        remind("2", holds, "保留房号到期%1套");
        remind("3", (*payments)["lines"].integer(), "到期应收款%1条，金额" + format((*payments)["owed"], u"0.00"));
    }

private:
    void ue_help() override { show_help({"00"}, traits().title); }

    QDate wf_getdate() const { return f_getsysdate().addDays(std::max(0, days->value().integer())); }

    void remind(const QString& kind, int count, const QString& text) {
        if (count > 0)
            list->insert_row({{"fds_lx", kind}, {"fds_dqsm", text.arg(count)}});
    }

    uo_xp_editmask* days = named("uo_1", new uo_xp_editmask("###"));
    DataWindow* list = grid("dw_1", "d_qkcs");
    QCheckBox* again = named("cbx_1", new QCheckBox("是否下次登录提示"));
};

REGISTER_WINDOW(w_qkcs);
