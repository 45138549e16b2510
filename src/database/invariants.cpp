#include "database/invariants.h"

#include "platform/db/database.h"
#include "platform/db/installer.h"

namespace {

// Something that always holds, and the keys of the rows of `table` for which it does not. The queries share nothing
// with the database's rules, so that a fault there shows here.
struct Invariant {
    const char* table;
    const char* statement;
    Sql offenders;
};

std::vector<Invariant> invariants() {
    return {
        {"tb_xs_xsdjb", "已售的房间记着它的销售登记", R"(
            select s.fds_xsdjh from tb_xs_xsdjb s
            where s.fdb_scbs = 0 and s.fds_xszt <> '1' and not exists (
                select 1 from tb_zl_fczlb u
                where u.fds_fcbm = s.fds_fcbm and u.fds_xsdjh = s.fds_xsdjh and u.fds_ffzt = u.fds_fczt
                  and u.fds_fczt = case s.fds_gmfs when '预订' then '1' when '签约' then '3' else '2' end))"_sql},
        {"tb_zl_fczlb", "显示为已售的房间有一笔有效的销售登记", R"(
            select u.fds_fcbm from tb_zl_fczlb u
            where (u.fds_fczt in ('1', '2', '3') or u.fds_xsdjh <> '') and not exists (
                select 1 from tb_xs_xsdjb s
                where s.fds_xsdjh = u.fds_xsdjh and s.fds_fcbm = u.fds_fcbm and s.fdb_scbs = 0
                  and s.fds_xszt <> '1'))"_sql},
        {"tb_zl_fczlb", "未售的房间如其状态所示，由一笔预约保留或不被保留", R"(
            select u.fds_fcbm from tb_zl_fczlb u
            where u.fds_xsdjh = '' and case u.fds_fczt when '5' then 1 else 0 end <> (
                select count(*) from tb_xs_yydjb r
                where r.fds_fcbm = u.fds_fcbm and r.fdb_scbs = 0 and r.fds_yyzt <> '1'
                  and not exists (select 1 from tb_xs_xsdjb s where s.fds_yybm = r.fds_yybm)))"_sql},
        {"tb_xs_xsdjb", "退房、换房或二次交易的销售登记已作废", R"(
            select s.fds_xsdjh from tb_xs_thfjlb c join tb_xs_xsdjb s on s.fds_xsdjh = c.fds_xsdjh
            where s.fds_xszt <> '1')"_sql},
        {"tb_xs_fksjb", "付款事件的已付金额等于其收款明细之和", R"(
            select l.fds_sjbm from tb_xs_fksjb l
            where l.fdn_yfje <> (select round(coalesce(sum(m.fdn_mxje), 0), 2) from tb_cw_skmx m
                                 where m.fds_sjbm = l.fds_sjbm))"_sql},
        {"tb_xs_fksjb", "尚欠金额等于应收金额减已付金额", R"(
            select fds_sjbm from tb_xs_fksjb where fdn_sqje <> round(fdn_ysje - fdn_yfje, 2))"_sql},
        {"tb_cw_skmx", "收款明细付的是其收款主单那笔单据的付款事件", R"(
            select m.fds_skmxbm from tb_cw_skmx m where not exists (
                select 1 from tb_cw_skzd r join tb_xs_fksjb l on l.fds_djbh = r.fds_djbh
                where r.fds_sklsh = m.fds_sklsh and l.fds_sjbm = m.fds_sjbm))"_sql},
        {"tb_cw_skzd", "收款主单的应付金额等于其明细之和", R"(
            select r.fds_sklsh from tb_cw_skzd r
            where coalesce(r.fdn_yfje, 0) <> (select round(coalesce(sum(m.fdn_mxje), 0), 2) from tb_cw_skmx m
                                              where m.fds_sklsh = r.fds_sklsh))"_sql},
        {"tb_cw_skzd", "收款主单的实收金额等于其结算明细之和", R"(
            select r.fds_sklsh from tb_cw_skzd r
            where coalesce(r.fdn_skje, 0) <> (select round(coalesce(sum(j.fdn_jsje), 0), 2) from tb_cw_jsmxb j
                                              where j.fds_sklsh = r.fds_sklsh))"_sql},
        {"tb_cw_jsmxb", "结算明细属于其收款主单的一条明细", R"(
            select j.fds_jsmxbm from tb_cw_jsmxb j where not exists (
                select 1 from tb_cw_skmx m where m.fds_skmxbm = j.fds_skmxbm and m.fds_sklsh = j.fds_sklsh))"_sql},
        {"tb_cw_skzd", "退款或作废的收款主单与一张有效的收款主单金额相反", R"(
            select r.fds_sklsh from tb_cw_skzd r
            where r.fds_sjzt <> '0' and not exists (
                select 1 from tb_cw_skzd o
                where o.fds_sklsh = r.fds_tflsh and o.fds_sjzt = '0' and o.fds_djbh = r.fds_djbh
                  and o.fdn_yfje = -r.fdn_yfje and o.fdn_skje = -r.fdn_skje))"_sql},
        {"tb_cw_skzd", "退款或作废的收款主单逐个付款事件抵消原收款主单", R"(
            select r.fds_sklsh from tb_cw_skzd r join tb_cw_skmx m on m.fds_sklsh in (r.fds_sklsh, r.fds_tflsh)
            where r.fds_sjzt <> '0'
            group by r.fds_sklsh, m.fds_sjbm having round(sum(m.fdn_mxje), 2) <> 0)"_sql},
    };
}

// A restored office's rows arrive with the rules resting, so what the rules keep is checked once they are in.
[[maybe_unused]] const bool checked_on_restore = [] {
    db::when_restoring([](db::Connection& restored) -> std::optional<db::Breach> {
        for (const Invariant& invariant : invariants()) {
            db::RecordSink first;
            restored.run(invariant.offenders, {.sink = &first, .first_row_only = true});
            if (!first.records.empty())
                return db::Breach{invariant.table, first.first_cell().text(),
                                  QString("不符合“%1”").arg(invariant.statement)};
        }
        return std::nullopt;
    });
    return true;
}();

} // namespace

QStringList broken_invariants() {
    QStringList broken;
    for (const Invariant& invariant : invariants()) {
        for (const QString& key : sqlca.texts(invariant.offenders))
            broken << QString("%1：%2").arg(invariant.statement, key);
    }
    return broken;
}
