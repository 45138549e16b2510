#include "sales/chart/stored_charts.h"

#include "functions/globals.h"
#include "functions/transact.h"
#include "platform/core/text.h"
#include "platform/db/tokens.h"
#include "platform/runtime/messages.h"
#include "sales/chart/chart_contents.h"

namespace {

constexpr const char* save_failed = "保存失败！";

// A layout is UTF-8 as it is stored, of at most three bytes for each letter.
[[maybe_unused]] const bool bounded = [] {
    Database::bound_stored("tb_xs_xkb", "fds_dwyf", 3 * ChartLayout::most_text);
    return true;
}();

void insert_chart(Fields fields, const ChartLayout& layout) {
    fields.insert(fields.end(), {{"fds_dwyf", layout.text()}, {"fds_czybm", gs_czybm}, {"fds_ywdbm", gs_ywdbm}});
    sqlca.insert("tb_xs_xkb", fields);
}

bool update_chart(const QString& key, const ChartLayout& layout) {
    return sqlca.update("tb_xs_xkb", {{"fds_dwyf", layout.text()}}, "fds_bm = ?"_sql(key)) > 0;
}

// Charts are found by name, and a chart without a unit or a text shows nothing.
void require_custom_chart_can_stand(const ChartLayout& layout) {
    require(std::ranges::any_of(
                layout.cells,
                [](const ChartLayout::Cell& cell) { return !cell.unit.isEmpty() || !cell.text.trimmed().isEmpty(); }),
            "图文中没有房间，也没有文字，不能保存！");
}

QString quoted_name(QString name) {
    return '"' + name.replace('"', "\"\"") + '"';
}

} // namespace

std::optional<QString> stored_chart(const QString& key) {
    const auto stored = sqlca.stored("tb_xs_xkb", "fds_dwyf", "fds_bm = ?"_sql(key));
    if (!stored)
        return std::nullopt;
    if (stored->too_large) {
        Refusal refusal(ChartLayout::faulty, QString("它长 %1 字节，超过了销控表所能有的 %2 字节。")
                                                 .arg(stored->size)
                                                 .arg(Database::stored_bound("tb_xs_xkb", "fds_dwyf")));
        refusal.title = "生成失败";
        throw refusal;
    }
    return QString::fromUtf8(stored->bytes);
}

std::optional<ChartLayout> open_chart(const QString& text) {
    // The layout of the chart opened last, by its stored text: parsing that of a large building is a part of opening
    // its chart again that `chart_open`, at its limit, cannot spare (docs/speed.md).
    static std::optional<std::pair<QString, ChartLayout>> last;
    try {
        if (!last || last->first != text)
            last.emplace(text, ChartLayout::parse(text));
        return last->second;
    } catch (const Refusal& refusal) {
        message(refusal.text(), "生成失败");
        return std::nullopt;
    }
}

ChartLayout generate_building_chart(const QString& building, const QString& property_type, const QString& title,
                                    const ChartGeometry& geometry) {
    std::vector<UnitPosition> units;
    for (const Record& row : sqlca.rows(R"(
             select fds_fcbm, fdn_dypx, fds_dyhm, fdn_lcpx, fds_fclc, fdn_fhpx, fds_fchm from tb_zl_fczlb
             where fdb_scbs = 0 and {} order by fds_fcbm
         )"_sql(units_of_building(building, property_type)))) {
        const auto key = [&](int place) {
            return UnitPosition::Key{row[place].integer(), row[place + 1].text().trimmed()};
        };
        units.push_back({.unit = row[0].text(), .entrance = key(1), .floor = key(3), .room = key(5)});
    }
    return lay_out_building(title, units, geometry);
}

void store_building_chart(const QString& building, const QString& property_type, const ChartLayout& layout) {
    const QString key = building_chart_key(building, property_type);
    transact(save_failed, [&] {
        if (!update_chart(key, layout))
            insert_chart({{"fds_bm", key},
                          {"fds_xmbm", building.left(6)},
                          {"fds_dlbm", building},
                          {"fds_wylx", property_type},
                          {"fds_twmc", ""}},
                         layout);
    });
}

QString wf_getbm(const QString& project) {
    const Value highest = sqlca.value(
        "select max(digits_value(right(fds_bm, 9))) from tb_xs_xkb where fds_xmbm = ? and fds_dlbm = ''"_sql(project));
    return project + zero_padded(highest.integer() + 1, 9);
}

QString add_custom_chart(const QString& project, const ChartLayout& layout) {
    require_custom_chart_can_stand(layout);
    QString key;
    transact(save_failed, [&] {
        require_free_key(
            !sqlca.exists("select 1 from tb_xs_xkb where fds_xmbm = ? and fds_twmc = ?"_sql(project, layout.title)),
            "xs_xkb_title_once", Refusal(QString("本项目已有名为“%1”的图文，请换一个名称！").arg(layout.title)));
        key = wf_getbm(project);
        insert_chart(
            {{"fds_bm", key}, {"fds_xmbm", project}, {"fds_dlbm", ""}, {"fds_wylx", ""}, {"fds_twmc", layout.title}},
            layout);
    });
    return key;
}

void replace_custom_chart(const QString& key, const ChartLayout& layout) {
    require_custom_chart_can_stand(layout);
    transact(save_failed, [&] {
        if (!update_chart(key, layout))
            throw Refusal(save_failed, "该图文已被删除。");
    });
}

void delete_custom_chart(const QString& key) {
    transact(save_failed, [&] { sqlca.execute("delete from tb_xs_xkb where fds_bm = ?"_sql(key)); });
}

QString wf_create_view(const QString& as_dlbm, const QString& as_wylx) {
    // Any other name could be that of one of the program's own views.
    require(is_digits(as_dlbm) && is_digits(as_wylx), "大楼或物业类型的编码不正确！");

    // A view takes no bound values, so the texts are quoted.
    QStringList columns;
    for (const QString& room : sqlca.texts(R"(
             select fds_fjh from tb_zl_fczlb where fdb_scbs = 0 and {} order by fdn_dypx, fdn_lcpx, fdn_fhpx
         )"_sql(units_of_building(as_dlbm, as_wylx))))
        columns << db::string_literal(room) + " as " + quoted_name(room);
    const QString view = "v_" + as_dlbm + as_wylx;
    const QString select =
        columns.isEmpty() ? QString()
                          : "select " + columns.join(',') +
                                " from tb_zl_fczlb where fdb_scbs = 0 and fds_dlbm = " + db::string_literal(as_dlbm) +
                                " and fds_wylx = " + db::string_literal(as_wylx) + " limit 1";
    try {
        sqlca.execute(Sql::from_source("drop view if exists " + view));
        sqlca.execute(Sql::from_source("create view " + view + " as " + select));
    } catch (const DatabaseError& error) {
        const Refusal told = refusal_for(error, "无法建立这栋楼的房态视图。");
        warning(told.text(), told.detail);
        return {};
    }
    return select;
}
