#include "samples/window_parameters.h"

#include "database/codes.h"
#include "framework/parameters.h"
#include "platform/db/database.h"
#include "system/reports/catalogue.h"

namespace sample {

namespace {

gstru_cs printed_form(const QString& form, const Sql& rows) {
    return {.s = {form}, .where = rows};
}

std::map<QString, std::any> parameters() {
    // A contract on which something has been paid.
    const auto found = sqlca.row(R"(
        select s.*, r.fds_sklsh, r.fds_khmc, u.fds_dlbm from tb_xs_xsdjb s
        join tb_cw_skzd r on r.fds_djbh = s.fds_xsdjh join tb_zl_fczlb u on u.fds_fcbm = s.fds_fcbm
        where s.fds_gmfs = ? and s.fds_xszt = '0' order by s.fds_xsdjh, r.fds_sklsh limit 1
    )"_sql(sale_type::contracted));
    if (!found)
        return {};
    const auto field = [&](const QString& column) { return (*found)[column].text(); };
    const QString sale = field("fds_xsdjh"), project = field("fds_xmbm"), customer = field("fds_khbm");
    const Value reservation = sqlca.value("select min(fds_yybm) from tb_xs_yydjb"_sql);

    const Sql of_sale = "tb_xs_xsdjb.fds_xsdjh = ?"_sql(sale);
    const Sql of_unit = "tb_zl_fczlb.fds_fcbm = ?"_sql(field("fds_fcbm"));
    const gstru_cs of_customer{.s = {"", "", customer, field("fds_khmc")}};
    return {
        {"w_zl_zdwh", QString(dictionary::mortgage_bank)},
        {"w_xt_zdwh", QString(dictionary::fee_summary)},
        {"w_wztz", gstru_cs{.s = {"003", "收据"}}},

        {"w_zl_tpwh", gstru_cs{.s = {picture_kind::project, project, "A"}}},
        {"w_zl_fhsc", project},
        {"w_zl_lrdgz", gstru_cs{.s = {"户型", "", project}}},
        {"w_zl_fcwh_lr", gstru_cs{.s = {project, field("fds_dlbm"), property_type::dwelling}}},
        {"w_zl_fcdj_djys",
         gstru_cs{.s = {"", "00100001", property_type::dwelling, project, field("fds_dlbm"), "1", "1"}}},

        {"w_xs_xkb", gstru_cs{.s = {project, property_type::dwelling, field("fds_dlbm")}}},
        {"w_xs_fcsjb", gstru_cs{.s = {"2", field("fds_fcbm")}}},
        {"w_xs_xkb_fczl", field("fds_fcbm")},
        {"w_xs_xkb_xszl", field("fds_fcbm")},
        {"w_xs_xkb_yxkh", field("fds_fcbm")},

        {"w_kh_lxhdlr", of_customer},
        {"w_kh_lxhdlr_js", of_customer},
        {"w_kh_yxlr", of_customer},
        {"w_kh_qtlxrlr", of_customer},
        {"w_xs_jdjl_ls", of_customer},

        {"w_xs_xsblwh", gstru_cs{.s = {sale, deal_kind::sale}}},
        {"w_xs_khgm", gstru_cs{.s = {sale, customer, project, project, field("fds_xsybm")}}},
        {"w_xs_hflr", gstru_cs{.s = {change_kind::unit_change, sale}}},

        {"w_yy_cysqs_td", printed_form("001", "tb_xs_yydjb.fds_yybm = ?"_sql(reservation))},
        {"w_xt_pjdy", printed_form("003", "tb_cw_skzd.fds_sklsh = ?"_sql(field("fds_sklsh")))},
        {"w_xs_xddy_td", printed_form("004", of_sale)},
        {"w_xs_dddy_td", printed_form("005", of_sale)},
        {"w_cw_khjkb_td", printed_form("007", of_sale)},
        {"w_xs_bcxy_td", printed_form("009", of_sale)},
        {"w_xt_pjdy_cq", printed_form("011", of_unit)},
        {"w_kh_cqwts_td", printed_form("012", of_unit)},
        {"w_xs_cyrgs", gstru_cs{.s = {"006", project, sale}}},

        {"w_rept_bbll", gstru_cs{.s = {"销售管理"}}},
    };
}

} // namespace

std::any window_parameter(const QString& window_class) {
    for (const QString& report : sqlca.texts("select fds_bbbm from tb_gy_bbmc order by fds_bbbm"_sql))
        if (report_window(report) == window_class)
            return report_parameter(report);
    return parameters()[window_class];
}

std::any report_parameter(const QString& report) {
    const auto entry = sqlca.row("select fds_sjck, fds_bbmc from tb_gy_bbmc where fds_bbbm = ?"_sql(report));
    if (!entry)
        return {};
    return gstru_cs{.s = {report, (*entry)["fds_sjck"].text(), (*entry)["fds_bbmc"].text()}};
}

} // namespace sample
