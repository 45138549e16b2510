#include "controls/selectors/code_list.h"
#include "framework/sheet.h"
#include "property/generation/item_lists.h"
#include "property/generation/unit_range.h"
#include "property/with_units.h"

namespace {

// A cell of a condition row, and the column of the units that it lists.
struct ListCell {
    const char* cell;
    const char* unit_column;
    bool has_ranges;
};
constexpr ListCell list_cells[] = {{"fds_dy", "fds_dyhm", true},
                                   {"fds_lc", "fds_fclc", true},
                                   {"fds_hxmc", "fds_hxmc", false},
                                   {"fds_fh", "fds_fchm", true}};

} // namespace

// Describes a set of units of one project and property type, a building to a row.
class w_zl_fcfwxz final : public wroot_response {
public:
    // Where the SELECT of the units' codes goes.
    using Parameter = std::optional<Sql>*;

    explicit w_zl_fcfwxz(Parameter answer)
        : wroot_response({.title = "房产范围选择", .picture = "03_01_8.gif", .size = {800, 500}}), answer(answer) {
        lay_out(Column{Row{"项目：", project, "物业类型：", property_type, stretch,
                           named("cb_1", new uo_c_basebutton("清除条件", "del01.ico", [this] { clear_row(); }))},
                       Group{"筛选条件", conditions},
                       Row{stretch, button("cb_2", "确定(&O)", [this] { ue_action_ok(); }),
                           button("cb_3", "退出(&E)", [this] { close(); })}});
        conditions->set_read_only(false);
        conditions->set_header_sort(false);
        conditions->after_change("fds_dl", [this](DataRow row) { describe_building(row); });

        project->fill(projects_with_units("fds_xmbm"_sql));
        property_type->fill();
        project->selectionchanged = [this] {
            property_type->fill(property_types_of(project->is_bm()));
            property_type->setCurrentIndex(0);
            wf_xsdl();
        };
        property_type->selectionchanged = [this] { wf_xsdl(); };
    }

private:
    static constexpr int rows_offered = 12;

    Sql live_units() const {
        return "fdb_scbs = 0 and fds_xmbm = ? and fds_wylx = ?"_sql(project->is_bm(), property_type->is_bm());
    }

    void wf_xsdl() {
        conditions->reset();
        conditions->set_list_condition("fds_dl", buildings_of(project->is_bm(), property_type->is_bm()));
        while (conditions->row_count() < rows_offered)
            conditions->insert_row();
    }

    // What the units of a row's building hold in that column: texts first, then numbers by their value.
    QStringList values_in(DataRow row, const ListCell& list) const {
        QStringList values = sqlca.texts("select distinct {} from tb_zl_fczlb where fds_dlbm = ? and {}"_sql(
            Sql::column(list.unit_column), row["fds_dl"].text(), live_units()));
        values.removeIf([](const QString& value) { return value.trimmed().isEmpty(); });
        std::ranges::sort(values, {}, [&](const QString& value) {
            return std::pair{list.has_ranges ? value.toInt() : 0, value};
        });
        return values;
    }

    void describe_building(DataRow row) {
        for (const ListCell& list : list_cells) {
            const QStringList values = values_in(row, list);
            row.set(list.cell, list.has_ranges ? wf_xmhc(values) : values.join(','));
        }
    }

    void clear_row() {
        conditions->accept_text();
        if (const DataRow row = conditions->current()) {
            row.set("fds_dl", "");
            for (const ListCell& list : list_cells)
                row.set(list.cell, "");
        }
    }

    Sql condition_of(DataRow row) {
        Sql condition = "fds_dlbm = ?"_sql(row["fds_dl"]);
        for (const ListCell& list : list_cells) {
            const QString typed = row[list.cell].text();
            if (typed.isEmpty())
                continue;
            const QStringList known = values_in(row, list);
            try {
                // Only values that units hold are bound, however wide the ranges.
                QStringList wanted = wf_xmjx(typed, known);
                const QSet<QString> held(known.begin(), known.end());
                wanted.removeIf([&](const QString& value) { return !value.isEmpty() && !held.contains(value); });
                condition = condition && one_of(Sql::column(list.unit_column), wanted);
            } catch (const Refusal&) {
                conditions->focus_on(list.cell, row);
                throw;
            }
        }
        return condition;
    }

    void ue_action_ok() override {
        require(!project->is_bm().isEmpty(), "请选择要批量录入的项目!");
        require(!property_type->is_bm().isEmpty(), "请选择要批量录入的项目的物业类型!");
        conditions->accept_text();
        Sql any_row;
        for (const DataRow row : conditions->rows())
            if (!row["fds_dl"].is_blank())
                any_row = any_row || condition_of(row);
        if (answer)
            *answer = "select fds_fcbm from tb_zl_fczlb where {}"_sql(any_row && live_units());
        close();
    }

    Parameter answer;
    uo_xmxz* project = named("ddlb_2", new uo_xmxz("ddw_xmb"));
    uo_xmxz* property_type = named("ddlb_1", new uo_xmxz("ddw_wylx"));
    DataWindow* conditions = grid("dw_1", "d_zl_pllr_xzfj");
};

REGISTER_WINDOW(w_zl_fcfwxz);

std::optional<Sql> choose_unit_range() {
    std::optional<Sql> answer;
    open_window("w_zl_fcfwxz", &answer);
    return answer;
}
