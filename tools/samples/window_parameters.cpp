#include "samples/window_parameters.h"

#include "customers/contacts/record_dialog.h"
#include "customers/intentions/w_kh_yxfyjs.h"
#include "customers/rename/w_xs_khgm.h"
#include "customers/transfers/transfer.h"
#include "database/codes.h"
#include "finance/books/book_dialogs.h"
#include "finance/cashier/receipt_forms.h"
#include "finance/cashier/w_cw_sjxz.h"
#include "framework/report_list.h"
#include "platform/db/database.h"
#include "property/generation/w_zl_lrdgz.h"
#include "property/payment/new_method_dialogs.h"
#include "property/payment/w_zl_fkfs_sj.h"
#include "property/pricing/factor_page.h"
#include "property/pricing/w_zl_djfz.h"
#include "property/projects/w_zl_tpwh.h"
#include "property/units/w_zl_fcwh_lr.h"
#include "sales/changes/w_xs_hflr.h"
#include "sales/chart/chart_dialogs.h"
#include "sales/chart/w_xs_xkb.h"
#include "sales/documents/sale_documents.h"
#include "sales/documents/w_xs_xsblwh.h"
#include "sales/registration/schedule_grid.h"
#include "sales/search/w_xs_fcsjb.h"
#include "samples/records.h"
#include "shell/frame/toolbars.h"
#include "system/graphs/font_choice.h"
#include "system/printing/print_dialog.h"
#include "system/reports/catalogue.h"
#include "system/reports/report_sheet.h"
#include "system/reports/w_zdchoose.h"
#include "system/templates/form_print.h"
#include "system/templates/letters.h"
#include "system/templates/w_wztz.h"

#include <QMainWindow>

namespace sample {

namespace {

std::map<QString, std::any> parameters() {
    // A contract on which something has been paid.
    const auto found = sqlca.row(R"(
        select s.*, r.fds_sklsh, r.fds_khmc, u.fds_dlbm from tb_xs_xsdjb s
        join tb_cw_skzd r on r.fds_djbh = s.fds_xsdjh join tb_zl_fczlb u on u.fds_fcbm = s.fds_fcbm
        where s.fds_gmfs = ? and s.fds_xszt = '0' and r.fds_sjzt = '0'
          and not exists (select 1 from tb_cw_skzd v where v.fds_tflsh = r.fds_sklsh)
        order by s.fds_xsdjh, r.fds_sklsh limit 1
    )"_sql(sale_type::contracted));
    if (!found)
        return {};
    const auto field = [&](const QString& column) { return (*found)[column].text(); };
    const QString sale = field("fds_xsdjh"), project = field("fds_xmbm"), customer = field("fds_khbm");
    const QString unit = field("fds_fcbm");
    const auto first = [](const Sql& select) { return sqlca.value(select).text(); };
    const QString reservation = first("select min(fds_yybm) from v_xs_blfc"_sql);
    const QString unsold = first("select min(fds_fcbm) from tb_zl_fczlb where fds_fczt = ?"_sql(unit_state::for_sale));
    const QString book = first("select min(fds_lybm) from tb_cw_sjglb"_sql);

    const ChartRequest chart =
        ChartRequest{.project = project, .property_type = property_type::dwelling, .building = field("fds_dlbm")};
    const CustomerRecordRequest of_customer =
        CustomerRecordRequest{.customer = customer, .customer_name = field("fds_khmc")};
    return {
        {"w_zl_zdwh", QString(dictionary::mortgage_bank)},
        {"w_xt_zdwh", QString(dictionary::fee_summary)},
        {"w_wztz", PositionRequest{.form = "003", .entry = "d_cw_xsfp"}},
        {"w_xt_yzzz", QString("009")},
        {"w_czywh", field("fds_xsybm")},
        {"w_xmsq", field("fds_xsybm")},
        {"w_system_error", Failure{"数据窗口 d_xs_xsdjb_sheet 没有主键。", "w_xs_xsdj", "ue_action_save"}},

        {"w_zl_fcjg_ls", unit},
        {"w_zl_tpwh", PictureRequest{.kind = picture_kind::project, .owner = project, .editable = true}},
        {"w_zl_fhsc", project},
        {"w_zl_lrdgz", ValueRequest{.label = "户型", .asks = UnitTypeOf{project}}},
        {"w_zl_fcwh_lr",
         NewUnitRequest{.project = project, .building = field("fds_dlbm"), .property_type = property_type::dwelling}},
        {"w_zl_fcdj_djys", FactorRequest{.building = {.group = "00100001",
                                                      .property_type = property_type::dwelling,
                                                      .project = project,
                                                      .building = field("fds_dlbm")},
                                         .method = "1"}},

        {"w_xs_xkb", chart},
        {"w_xs_fcsjb", QuotationRequest{.unit = field("fds_fcbm")}},
        {"w_xs_xkb_fczl", field("fds_fcbm")},
        {"w_xs_xkb_xszl", field("fds_fcbm")},
        {"w_xs_xkb_yxkh", field("fds_fcbm")},

        {"w_kh_lxhdlr", of_customer},
        {"w_kh_lxhdlr_js", of_customer},
        {"w_kh_yxlr", of_customer},
        {"w_kh_qtlxrlr", of_customer},
        {"w_kh_gmyxxz", customer},
        {"w_kh_gkfw", customer},
        {"w_kh_khwjb", first("select min(fds_khbm) from tb_kh_khwjb"_sql)},
        {"w_kh_zpjl", TransferRequest{.customer = customer}},
        {"w_kh_zywyjl", TransferRequest{.customer = customer}},
        {"w_xs_jdjl_ls", of_customer},

        {"w_xs_fcsjb", QuotationRequest{.unit = unsold}},
        {"w_xs_xkb", chart},
        {"w_xs_xkbzdy", project},
        {"w_xs_xkb_fczl", unit},
        {"w_xs_xkb_xszl", unit},
        {"w_xs_xkb_yxkh", unit},
        {"w_xs_yydj_th", reservation},
        {"w_xs_xsblwh", SharesRequest{.deal = sale, .kind = deal_kind::sale}},
        {"w_xs_khgm", RenameRequest{.deal = sale,
                                    .buyer = customer,
                                    .project = project,
                                    .credited_project = project,
                                    .salesman = field("fds_xsybm")}},
        {"w_xs_hflr", ChangeRequest{.kind = change_kind::unit_change, .sale = sale}},
        {"w_xs_tflr", sale},

        {"w_cw_pjlymx", BookIssue{.holder = field("fds_xsybm"), .type = bill_type::receipt, .personal = true}},
        {"w_cw_pjly_qy", book},
        {"w_cw_pjly_xg", book},
        {"w_cw_tklr", field("fds_sklsh")},
        {"w_cw_sjxz", ReceiptChoice{.customer = customer}},

        {"w_yy_cysqs_td", FormRequest{.form = "001", .keys = {reservation}}},
        {"w_xt_pjdy", FormRequest{.form = "003", .keys = {field("fds_sklsh")}}},
        {"w_xs_xddy_td", FormRequest{.form = "004", .keys = {sale}}},
        {"w_xs_dddy_td", FormRequest{.form = "005", .keys = {sale}}},
        {"w_cw_khjkb_td", payment_table(sale)},
        {"w_xs_bcxy_td", FormRequest{.form = "009", .keys = {sale}}},
        {"w_xt_pjdy_cq", FormRequest{.form = "011", .keys = {unit}}},
        {"w_kh_cqwts_td", FormRequest{.form = "012", .keys = {unit}}},
        {"w_xs_cyrgs_pl", LetterRequest{.form = "006", .project = project, .record = sale}},
        {"w_xs_cyrgs", LetterRequest{.form = "006", .project = project, .record = sale}},
        {"w_kh_mjjsddy", LetterRequest{.form = "011", .project = project}},

        {"w_rept_bbmc", first("select min(fds_bbbm) from tb_gy_bbmc"_sql)},
        {"w_rept_bbll", ReportListRequest{.category = "销售管理"}},
    };
}

} // namespace

std::any Opener::parameter_for(const QString& window_class) {
    for (const QString& report : sqlca.texts("select fds_bbbm from tb_gy_bbmc order by fds_bbbm"_sql))
        if (report_window(report) == window_class)
            return report_parameter(report);
    const std::any lent = lent_to(window_class);
    return lent.has_value() ? lent : parameters()[window_class];
}

DataWindow* Opener::grid(const QString& definition, const Sql& rows) {
    DataWindow* made = lend(new DataWindow(definition));
    made->retrieve_where(rows);
    return made;
}

std::any Opener::lent_to(const QString& window_class) {
    const auto is = [&](const QStringList& classes) { return classes.contains(window_class); };
    if (is({"w_zl_fkfs_cb", "w_zl_fkfs_sj"})) {
        const Sql method = "fds_fsbm = ?"_sql(sqlca.value("select max(fds_fsbm) from tb_xs_xsdjb"_sql));
        DataWindow* head = grid("d_zl_fkfs_free", method);
        DataWindow* events = grid("d_zl_fkfs_sjgrid", method);
        if (is({"w_zl_fkfs_cb"}))
            return MethodCopy{.methods = head, .events = events};
        return EventRequest{.kind = head->get("fds_gslx").text(), .events = events, .row = 1};
    }
    if (is({"w_cw_sklr"})) {
        // It opens only for someone who holds a receipt book.
        sit_down(sqlca.value("select min(fds_czybm) from tb_cw_skzd"_sql).text());
        const Record owed = sqlca
                                .row(R"(
            select l.*, c.fds_khmc as buyer from tb_xs_fksjb l join tb_kh_khzlb c on c.fds_khbm = l.fds_khbm
            where l.fds_djbh like 'D%' and l.fdn_sqje > 0 order by l.fds_sjbm limit 1
        )"_sql)
                                .value();
        DataWindow* schedule = grid("d_xs_fksjb_sheet", "fds_sjbm = ?"_sql(owed["fds_sjbm"]));
        schedule->set("fdn_bcfkje", owed["fdn_sqje"]);
        return ReceiptRequest{.type = bill_type::receipt,
                              .kind = deal_kind::sale,
                              .key = owed["fds_djbh"].text(),
                              .customer = owed["fds_khbm"].text(),
                              .customer_name = owed["buyer"].text(),
                              .salesman = owed["fds_xsybm"].text(),
                              .unit = owed["fds_fcbm"].text(),
                              .schedule = schedule};
    }
    if (is({"w_kh_yxfyjs"}))
        return InterestSearch{.noted = lend(new DataWindow("d_jd_yxfjlr"))};
    if (is({"w_zl_djfz"}))
        return BasePricing{.prices = grid("d_zl_fcjg_sheet", "fds_fczt = ?"_sql(unit_state::for_sale))};
    if (is({"w_zl_fcdj_djys"})) {
        const QString building = sqlca.value("select min(fds_dlbm) from tb_zl_dlb"_sql).text();
        return FactorRequest{.building = {.group = "00100001",
                                          .property_type = property_type::dwelling,
                                          .project = building.chopped(3),
                                          .building = building},
                             .method = "1"};
    }
    if (is({"w_xs_htdy"}))
        return prepared_contract(sqlca.value("select min(fds_xsdjh) from tb_xs_xsdjb where fdb_shbz = 1"_sql).text());
    if (is({"w_xs_xsbsz"}))
        return lend(new ChartGeometry);
    if (is({"w_xs_xkbsc"}))
        return lend(new CustomGrid);
    if (is({"w_zl_fcfwxz"}))
        return lend(new std::optional<Sql>);
    if (is({"wroot_dw_query"}))
        return str_result_column{.adw_result = grid("d_xs_xsdjb_sheet", {})};
    if (is({"w_printsz"}))
        return lend(new DataWindow("d_cw_sksj"));
    if (is({"w_xt_bqxz"})) {
        auto* sheet = lend(new DataWindow);
        sheet->set_definition(definition("d_bcxy_standard"));
        return sheet;
    }
    if (is({"w_printsetup_td"}))
        return stru_cw_sksj{lend(new DataWindow("d_cw_sksj")), PrintKind::form, "003"};
    if (is({"w_printsetup", "w_zdchoose", "w_dwprint", "w_dw_print_options"})) {
        DataWindow* report = grid("d_rept_yydjb", {});
        const QString code = sqlca.value("select fds_bbbm from tb_gy_bbmc where fds_sjck = 'd_rept_yydjb'"_sql).text();
        const stru_cw_sksj page{report, PrintKind::report, code};
        if (is({"w_printsetup"}))
            return page;
        if (is({"w_zdchoose"}))
            return FieldChoiceRequest{.code = code, .report = report};
        return PrintRequest{report, lend(new PrintOptions), page};
    }
    if (is({"w_graph_type", "w_graph_color", "w_graph_title"}))
        return lend(new DataWindow("d_graph_example"));
    if (is({"w_font_choice"}))
        return lend(new nvo_commdlg);
    if (is({"w_setbar"}))
        return Toolbars{lend(new QMainWindow)->addToolBar("")};
    return {};
}

std::any report_parameter(const QString& report) {
    const auto entry = sqlca.row("select fds_sjck, fds_bbmc from tb_gy_bbmc where fds_bbbm = ?"_sql(report));
    if (!entry)
        return {};
    return ReportEntry{.code = report, .definition = (*entry)["fds_sjck"].text(), .name = (*entry)["fds_bbmc"].text()};
}

} // namespace sample
