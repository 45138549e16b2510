#include "functions/server.h"
#include "platform/core/text.h"
#include "property/projects/project_codes.h"
#include "samples/records.h"
#include "samples/writing.h"

namespace sample {

namespace {

// The area columns that a unit shares with its type.
Fields areas_of(const UnitType& type) {
    const Decimal shared = (type.area / 5).round(2);
    const Decimal net = type.area - shared;
    return {{"fdn_jzmj", type.area}, {"fdn_xsmj", type.area}, {"fdn_gtmj", shared},
            {"fdn_tnmj", net},       {"fdn_symj", net},       {"fdn_gtxs", (shared / net).round(6)}};
}

Fields joined(Fields first, const Fields& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

void add_events(const QString& method, const QString& property_type, const QString& type, const QString& mode) {
    for (const Record& event : sqlca.rows(R"(
             select fds_qsbm, fdb_scfs, fdn_jgts, fdn_jgdw, fds_jsbm, fds_ejfybm, fds_gsbm, fds_jegs, fdb_nbaj, fds_kxbz,
                    fdn_zjnl, fdn_ajqs, fds_jsfs, fds_sjzy, fdn_qje, fdn_hje
             from tb_zl_fksjmb where fds_wylx = ? and fds_gmfs = ? and fds_gslx = ? order by fds_id
         )"_sql(property_type, type, mode))) {
        Fields fields{{"fds_sjbm", next_code("tb_zl_fksjb", "fds_sjbm", gs_ywdbm, 5)},
                      {"fds_fsbm", method},
                      {"fds_czybm", super_user_code}};
        for (const QString& column : event.names())
            fields.emplace_back(column, event[column]);
        write("tb_zl_fksjb", fields);
    }
}

// A method's key holds the day it was defined, and there is room for 99 a day.
QString next_method_code() {
    const int defined = sqlca.value("select count(*) from tb_zl_fkfsb"_sql).integer();
    return gs_ywdbm + QDate(2020, 1, 1).addDays(defined / 99).toString("yyyyMMdd") + zero_padded(defined % 99 + 1, 2);
}

} // namespace

QString add_project(const QString& short_code, const QString& name, const Fields& more) {
    const QString code = next_code("tb_zl_xmb", "fds_xmbm", gs_ywdbm, 3);
    write("tb_zl_xmb",
          {{"fds_xmbm", code},
           {"fds_xmdm", short_code},
           {"fds_xmmc", name},
           {"fds_fjbm", code.right(3)},
           {"fds_kfs", "滨江置业有限公司"},
           {"fds_xsmj", area_basis::gross},
           {"fds_czybm", super_user_code}},
          more);
    return code;
}

QString add_building(const QString& project, int number, const Fields& more) {
    const QString code = next_code("tb_zl_dlb", "fds_dlbm", project, 3);
    // A building's short code is its own in the office, as 大楼资料 has it: the number, unless another project's
    // building has it already.
    const QString short_code = QString::number(number);
    const bool taken = sqlca.exists("select 1 from tb_zl_dlb where fdb_scbs = 0 and fds_dldm = ?"_sql(short_code));
    write("tb_zl_dlb",
          {{"fds_dlbm", code},
           {"fds_xmbm", project},
           {"fds_dldm", taken ? wf_getdldm() : short_code},
           {"fds_dlmc", QString("%1号楼").arg(number)},
           {"fds_dldh", number},
           {"fds_dljg", "框架"},
           {"fds_czybm", super_user_code}},
          more);
    return code;
}

UnitType add_unit_type(const QString& project, UnitType type) {
    type.code = next_code("tb_zl_hxb", "fds_hxbm", "", 6);
    write("tb_zl_hxb",
          {{"fds_hxbm", type.code},
           {"fds_xmbm", project},
           {"fds_hxdm", type.name.left(1)},
           {"fds_hxmc", type.name},
           {"fds_txbm", type.layout},
           {"fds_wylx", type.property_type},
           {"fds_czybm", super_user_code}},
          areas_of(type));
    return type;
}

QString add_unit(const QString& building, const UnitType& type, const Unit& unit, const Fields& more) {
    const QString code = next_code("tb_zl_fczlb", "fds_fcbm", building, 6);
    const QString place = zero_padded(unit.place, 2);
    const Decimal total = (unit.unit_price * type.area).round();
    write("tb_zl_fczlb",
          {{"fds_fcbm", code},
           {"fds_fjh", QString("%1-%2%3").arg(unit.building_number).arg(unit.floor).arg(place)},
           {"fds_xmbm", building.chopped(3)},
           {"fds_dlbm", building},
           {"fds_wylx", type.property_type},
           {"fds_dyhm", "1"},
           {"fds_fclc", QString::number(unit.floor)},
           {"fds_fchm", place},
           {"fdn_dypx", 1},
           {"fdn_lcpx", unit.floor},
           {"fdn_fhpx", unit.place},
           {"fds_hxbm", type.code},
           {"fds_hxmc", type.name},
           {"fds_txbm", type.layout},
           {"fds_qslx", "023001"},
           {"fds_fjcx", "南"},
           {"fdn_djdj", unit.unit_price},
           {"fdn_djzj", total},
           {"fdn_mjdj", unit.unit_price},
           {"fdn_mjzj", total},
           {"fds_czybm", super_user_code}},
          joined(areas_of(type), more));
    return code;
}

void add_payment_methods(const QString& project, const QString& property_type) {
    const auto modes = sqlca.rows("select * from tb_zl_gslxb where fdb_csbs = 1 order by fds_gslx"_sql);
    for (const QString type : {sale_type::booked, sale_type::ordered, sale_type::contracted}) {
        for (const Record& mode : modes) {
            const QString code = next_method_code();
            const bool mortgage = mode["fdb_ajbs"].flag();
            write("tb_zl_fkfsb", {{"fds_fsbm", code},
                                  {"fds_fsdm", code.right(2)},
                                  {"fds_fsmc", mode["fds_lxmc"]},
                                  {"fds_xmbm", project},
                                  {"fds_lxbm", property_type},
                                  {"fds_gmfs", type},
                                  {"fds_gslx", mode["fds_gslx"]},
                                  {"fds_djyhfs", "0"},
                                  {"fdn_djyhz", 0},
                                  {"fds_zjyhfs", "0"},
                                  {"fdn_zjyhz", 0},
                                  {"fdn_zjqz", mortgage ? 1000 : 0},
                                  {"fdn_zjcs", mortgage ? 7 : 0},
                                  {"fdn_ajnx", mortgage ? 20 : 0},
                                  {"fdn_zjlv", mortgage ? 4.9_d : 0},
                                  {"fds_czybm", super_user_code}});
            add_events(code, property_type, type, mode["fds_gslx"].text());
        }
    }
}

QString payment_method(const QString& project, const QString& property_type, const QString& type, const QString& mode) {
    const Sql method = R"(
        select fds_fsbm from tb_zl_fkfsb where fds_xmbm = ? and fds_lxbm = ? and fds_gmfs = ? and fds_gslx = ?
        order by fds_fsbm
    )"_sql(project, property_type, type, mode);
    return read(method)[0].text();
}

QString add_subscription_item(const QString& project, const QString& name, const Decimal& earnest_money,
                              int days_held) {
    const QString code = next_code("tb_xs_rgxmb", "fds_rgxmbm", project, 2);
    write("tb_xs_rgxmb", {{"fds_rgxmbm", code},
                          {"fds_rgxmmc", name},
                          {"fds_xmbm", project},
                          {"fdn_yydj", earnest_money},
                          {"fdn_blts", days_held},
                          {"fdb_xmlx", 1},
                          {"fds_czybm", super_user_code}});
    return code;
}

} // namespace sample
