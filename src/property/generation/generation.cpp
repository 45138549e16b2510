#include "property/generation/generation.h"

#include "database/codes.h"
#include "functions/globals.h"
#include "functions/server.h"
#include "functions/transact.h"
#include "platform/core/text.h"
#include "platform/runtime/progress.h"
#include "property/generation/item_lists.h"
#include "property/generation/numbering.h"

#include <QSet>

namespace {

constexpr int serial_digits = 6;
constexpr int number_width = 30, part_width = 10;

Sql units_of(const UnitGeneration& order) {
    return "u.fdb_scbs = 0 and u.fds_dlbm = ? and u.fds_wylx = ?"_sql(order.building, order.property_type);
}

bool has_effective_prices(const UnitGeneration& order) {
    return sqlca.exists(R"(
        select 1 from tb_zl_fczlb u join tb_zl_jgjlb history on history.fds_fcbm = u.fds_fcbm
        where u.fdn_mjzj > 0 and {}
    )"_sql(units_of(order)));
}

// A rule that has a separator for the building but no building part serves any building, by its short code.
std::vector<NumberingLine> read_rule(const QString& name, const QString& short_code) {
    std::vector<NumberingLine> lines;
    for (const Record& line :
         sqlca.rows("select * from tb_zl_fhgzb where fds_gzmc = ? and fdb_scbs = 0 order by fds_gzxh"_sql(name))) {
        const auto text = [&](const char* column) { return line[column].text(); };
        const bool any_building = line["fds_fcdl"].is_blank() && !line["fds_dljg"].is_blank();
        lines.push_back({any_building ? short_code : text("fds_fcdl").trimmed(), text("fds_dljg"), text("fds_fcdy"),
                         text("fds_dyjg"), text("fds_fclc"), text("fds_fcjg"), text("fds_fcfh"),
                         line["fdb_pxbs"].flag()});
    }
    return lines;
}

void check_numbers(const std::vector<UnitNumber>& units, const UnitGeneration& order, const QString& project) {
    const QStringList others = sqlca.texts(R"(
        select fds_fjh from tb_zl_fczlb
        where fds_xmbm = ? and fdb_scbs = 0 and (coalesce(fds_dlbm, '') <> ? or coalesce(fds_wylx, '') <> ?)
    )"_sql(project, order.building, order.property_type));
    const QSet<QString> taken(others.begin(), others.end());
    for (const UnitNumber& unit : units) {
        require(!taken.contains(unit.number), "房号“" + unit.number + "”在本项目中已经存在，请检查！");
        require(gbk_width(unit.number) <= number_width &&
                    std::max({gbk_width(unit.entrance), gbk_width(unit.floor), gbk_width(unit.room)}) <= part_width,
                "房号“" + unit.number + "”过长，请检查！");
    }
}

// For sale, with no area and no price, and never named by a deal.
Sql untouched() {
    Sql condition = R"(
        u.fds_fczt = ? and u.fds_ffzt = ?
        and not exists (select 1 from tb_xs_xsdjb sale where sale.fds_fcbm = u.fds_fcbm)
        and not exists (select 1 from tb_xs_yydjb reservation where reservation.fds_fcbm = u.fds_fcbm)
    )"_sql(unit_state::for_sale, unit_state::for_sale);
    for (const char* figure :
         {"fdn_tnmj", "fdn_gtmj", "fdn_symj", "fdn_jzmj", "fdn_xsmj", "fdn_cqmj", "fdn_fsmj", "fdn_fscqmj", "fdn_djdj",
          "fdn_djzj", "fdn_mjdj", "fdn_mjzj", "fdn_fsdjdj", "fdn_fsdjzj", "fdn_fsmjdj", "fdn_fsmjzj"})
        condition = condition + "and coalesce({}, 0) = 0"_sql(Sql::column(figure));
    return condition;
}

void add_units(const std::vector<UnitNumber>& units, const UnitGeneration& order, const QString& project) {
    Progress progress("正在生成房号…", static_cast<int>(units.size()));
    QString code;
    for (const UnitNumber& unit : units) {
        code = code.isEmpty() ? next_code("tb_zl_fczlb", "fds_fcbm", order.building, serial_digits)
                              : code_after(code, serial_digits);
        sqlca.insert("tb_zl_fczlb", {{"fds_fcbm", code},
                                     {"fds_fjh", unit.number},
                                     {"fds_xmbm", project},
                                     {"fds_dlbm", order.building},
                                     {"fds_wylx", order.property_type},
                                     {"fds_dyhm", unit.entrance},
                                     {"fds_fclc", unit.floor},
                                     {"fds_fchm", unit.room},
                                     {"fdn_dypx", sort_key_of(unit.entrance)},
                                     {"fdn_lcpx", sort_key_of(unit.floor)},
                                     {"fdn_fhpx", sort_key_of(unit.room)},
                                     {"fds_czybm", gs_czybm},
                                     {"fds_ywdbm", gs_ywdbm}});
        progress.step();
    }
}

QString generate(const UnitGeneration& order) {
    const auto building =
        sqlca.row("select fds_xmbm, fds_dldm from tb_zl_dlb where fds_dlbm = ? and fdb_scbs = 0"_sql(order.building));
    require(building.has_value(), "请先选择要生成的大楼!");
    require(sqlca.exists("select 1 from tb_zl_wylxb where fds_lxbm = ? and fdb_scbs = 0"_sql(order.property_type)),
            "请先选择物业类型!");
    const auto lines = read_rule(order.rule, (*building)["fds_dldm"].text());
    require(!lines.empty(), "请先选择房号生成规则!");
    require(!has_effective_prices(order), "在同一种物业类型下，如果有已经生效的价格定义则不能重新生成房号!");

    const QString project = (*building)["fds_xmbm"].text();
    std::vector<UnitNumber> units = number_units(lines);
    require(!units.empty(), "该规则没有生成任何房号，请检查！");
    check_numbers(units, order, project);

    QSet<QString> wanted, kept;
    for (const UnitNumber& unit : units)
        wanted.insert(unit.number);
    int removed = 0, spared = 0;
    for (const Record& unit : sqlca.rows(R"(
        select u.fds_fcbm, u.fds_fjh, case when {} then 1 else 0 end as untouched from tb_zl_fczlb u where {}
    )"_sql(untouched(), units_of(order)))) {
        if (wanted.contains(unit["fds_fjh"].text()))
            kept.insert(unit["fds_fjh"].text());
        else if (unit["untouched"].flag())
            removed += sqlca.update("tb_zl_fczlb", {{"fdb_scbs", 1}}, "fds_fcbm = ?"_sql(unit["fds_fcbm"]));
        else
            ++spared;
    }
    std::erase_if(units, [&](const UnitNumber& unit) { return kept.contains(unit.number); });
    add_units(units, order, project);

    QString outcome = QString("房号生成成功！新增%1套").arg(units.size());
    if (!kept.isEmpty())
        outcome += QString("，保留%1套").arg(kept.size());
    if (removed > 0)
        outcome += QString("，删除%1套").arg(removed);
    if (spared > 0)
        outcome += QString("；另有%1套不在规则中，因已有面积、价格或销售资料而未删除").arg(spared);
    return outcome + "。";
}

} // namespace

QString usp_scfh(const UnitGeneration& order) {
    QString outcome;
    transact("房号生成失败！", [&] { outcome = generate(order); });
    return outcome;
}
