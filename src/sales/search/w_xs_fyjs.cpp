#include "framework/sheet.h"
#include "platform/views/grid/hint.h"
#include "sales/search/floors.h"

namespace {

// A bound of 0 leaves that end open. An empty or a negative one is no condition at all.
Sql within(const Sql& column, const Value& lower, const Value& upper) {
    Decimal least = lower.number(), most = upper.number();
    if (lower.is_null() || upper.is_null() || least < 0 || most < 0)
        return {};
    if (most > 0 && least > most)
        std::swap(least, most);
    return (least > 0 ? "{} >= ?"_sql(column, least) : Sql()) && (most > 0 ? "{} <= ?"_sql(column, most) : Sql());
}

QStringList floors_of(const Sql& units) {
    return sqlca.texts("select distinct coalesce(fds_fclc, '') from tb_zl_fczlb where fdb_scbs = 0 and {}"_sql(units));
}

} // namespace

// Finds the units for sale that suit a customer's wishes.
class w_xs_fyjs final : public wroot_response {
public:
    w_xs_fyjs()
        : wroot_response({.title = "房源检索", .module = "0204", .picture = "04_01_9.gif", .size = {1120, 680}}) {
        // On a screen too low for all of the wishes and five rows of the units, the units give up rows to them.
        lay_out(SplitDown{
            {Group{"检索条件", Row{Grow{wishes}, Column{clear, button("cb_3", "查找(&F)", [this] { search(); }),
                                                        button("cb_2", "退出(&E)", [this] { close(); }), stretch}}},
             1},
            {Yields{Group{"待售房源", units}}, 3}});
        hint_when_empty(*units, "填写条件后单击“查找”；不填的条件不作限制。");
        wishes->set_read_only(false);
        wishes->set_list_condition("fds_xmbm", gs_sqxm("fds_xmbm"_sql));
        for (const QString column : {"fds_wylx", "fds_dlbm", "fds_txbm", "fds_hxbm"})
            wishes->add_list_command(column, "取消选择", [column](DataRow row) { row.enter(column, ""); });
        wishes->after_change("fds_xmbm", [this](DataRow row) { ue_setcolumn(row["fds_xmbm"].text()); });
        wishes->after_change("fds_dlbm", [](DataRow row) {
            const Sql building = "fds_dlbm = ?"_sql(row["fds_dlbm"]);
            row.set("fds_lc", floor_text(floors_of(building && "fds_wylx = ?"_sql(row["fds_wylx"]))));
        });
        clear_conditions();
    }

private:
    void clear_conditions() {
        wishes->reset();
        wishes->insert_row({{"fds_xmbm", gs_xmbm}});
        ue_setcolumn(gs_xmbm);
    }

    // Offers the buildings, unit types and layouts of that project.
    void ue_setcolumn(const QString& project) {
        const Sql in_project = gs_sqxm("fds_xmbm"_sql) && equals_if_given("fds_xmbm"_sql, project);
        wishes->set_list_condition("fds_dlbm", in_project);
        wishes->set_list_condition("fds_hxbm", in_project);
        wishes->set_list_condition("fds_txbm",
                                   "fds_zdbm in (select fds_txbm from tb_zl_fczlb where {})"_sql(in_project));
        if (!project.isEmpty())
            wishes->current().set({{"fds_dlbm", ""}, {"fds_hxbm", ""}, {"fds_txbm", ""}, {"fds_lc", ""}});
    }

    Sql condition() const {
        const DataRow wish = wishes->current();
        Sql wanted = gs_sqxm("fds_xmbm"_sql);
        for (const QString column : {"fds_xmbm", "fds_dlbm", "fds_wylx", "fds_hxbm"})
            wanted = wanted && equals_if_given(Sql::column(column), wish[column].text());
        if (const QString floors = wish["fds_lc"].text().trimmed(); !floors.isEmpty())
            wanted = wanted && one_of("fds_fclc"_sql, wf_fjlc(floors, floors_of(gs_sqxm("fds_xmbm"_sql))));
        if (!wish["fds_txbm"].is_blank())
            wanted = wanted && "fds_hxbm in (select fds_hxbm from tb_zl_hxb where fds_txbm = ?)"_sql(wish["fds_txbm"]);
        return wanted && equals_if_given("fds_fjcx"_sql, wish["fds_cx"].text()) &&
               contains("fds_fcjg"_sql, wish["fds_fcjg"].text()) && contains("fds_fjwz"_sql, wish["fds_wz"].text()) &&
               contains("fds_fjjg"_sql, wish["fds_fjjg"].text()) &&
               within("fdn_xsmj"_sql, wish["fdn_jz1"], wish["fdn_jz2"]) &&
               within("fdn_djdj"_sql, wish["fdn_dj1"], wish["fdn_dj2"]) &&
               within("fdn_djzj"_sql, wish["fdn_zj1"], wish["fdn_zj2"]);
    }

    void search() {
        wishes->accept_text();
        f_setwhere(*units, condition());
    }

    uo_c_basebutton* clear =
        named("cb_1", new uo_c_basebutton("清除条件", "del01.ico", [this] { clear_conditions(); }));
    DataWindow* wishes = grid("dw_2", "d_fyjs_tjcx");
    DataWindow* units = grid("dw_1", "d_xs_yxxz");
};

REGISTER_WINDOW(w_xs_fyjs);
