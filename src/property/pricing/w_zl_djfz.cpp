#include "property/pricing/w_zl_djfz.h"

#include "framework/sheet.h"
#include "functions/export_import.h"
#include "property/pricing/factor_page.h"
#include "property/pricing/trial.h"

#include <QCheckBox>

// Base-price pricing: groups of buildings that share a base price, and the trial of a group's prices. A confirmed trial
// takes the place of the opener's units, as changes that its window has yet to save.
class w_zl_djfz final : public wroot_sheet {
public:
    using Parameter = BasePricing;

    explicit w_zl_djfz(const BasePricing& opened)
        : wroot_sheet(
              {.title = "基价定价", .module = "0103", .picture = "03_01_6.gif", .modal = true, .size = {1060, 680}}),
          price_grid(opened.prices) {
        add_toolbar({"NEW", "DEL", "SAVE", "EXPORT", "EXIT", "HELP"});
        const auto command = [](const char* name, const char* text, const char* picture, std::function<void()> action) {
            return named(name, new uo_c_basebutton(text, picture, std::move(action)));
        };
        const Column pricing{command("cb_7", "定价因素", "POSTL.ICO", [this] { edit_factors(); }),
                             command("cb_8", "定价试算", "Calc.ico", [this] { run_trial(); }),
                             command("cb_1", "定价确定", "ok.ico", [this] { confirm_trial(); })};
        const Row moving{command("cb_5", "增加", "ARW06RT.ICO", [this] { add_building(); }),
                         command("cb_6", "取消", "ARW06LT.ICO", [this] { remove_building(); }), stretch, annex_in_main};
        const Row group{Grow{Column{groups, free_buildings}, 1},
                        Grow{Column{Row{Grow{form}, pricing}, moving, Grow{buildings}}, 2}};
        lay_out(Column{Grow{Scroll{Group{"分组信息", group}, Qt::Vertical}, 4}, Grow{summary, 3}});

        edits({form, buildings});
        ask_on_closing(group_question);
        set_editing(true);
        form->share_rows_of(*groups);
        form->set_list_condition("fds_xmbm", gs_sqxm("fds_xmbm"_sql));
        form->before_row_change([] { return false; });
        for (const char* column : {"fds_xmbm", "fds_fabm"})
            form->after_change(column, [this](DataRow) { show_buildings(); });
        groups->before_row_change([this] { return may_leave_group(); });
        groups->on_row_changed([this] {
            form->set_current(groups->current_row());
            show_buildings();
        });
    }

private:
    void open() override {
        if (f_setwhere(*groups, gs_sqxm("fds_xmbm"_sql)) == 0)
            groups->insert_row();
    }

    // Empty for a group that has not been saved.
    QString group_code() const { return groups->get("fds_fzbm").text(); }

    void show_buildings() {
        f_setwhere(*buildings, "fds_fzbm = ?"_sql(group_code()));
        const QString type = groups->get("fds_fabm").text();
        const Sql ungrouped =
            "fds_wylx = ? and fds_dlbm not in (select fds_dlbm from tb_zl_djfzb where fds_fabm = ?)"_sql(type, type);
        f_setwhere(*free_buildings,
                   "fds_xmbm = ?"_sql(groups->get("fds_xmbm").text()) && (type.isEmpty() ? Sql() : ungrouped));
    }

    bool has_changes() const override {
        const Status group = groups->current().status();
        return group == Status::modified || group == Status::fresh_modified || wroot_sheet::has_changes();
    }

    // Asked before another group, a new one, the confirmation and closing.
    static inline const Question group_question{
        .text = "数据已更改,是否存盘?", .title = "信息提示", .can_cancel = true};

    // Afterwards the list holds stored groups only.
    bool may_leave_group() {
        if (!may_leave(group_question))
            return false;
        discard_changes();
        show_buildings();
        return true;
    }

    void ue_action_new() override {
        if (!may_leave_group())
            return;
        const Value type = sqlca.value("select min(fds_lxbm) from tb_zl_wylxb where fdb_scbs = 0"_sql);
        groups->set_current(groups->insert_row({{"fds_fabm", type}}));
        form->focus_on();
        require(!type.is_null(), "没有物业类型，不能定价\r\n请维护物业类型!");
    }

    void ue_action_del() override {
        const QString code = group_code();
        if (code.isEmpty())
            return;
        const bool has_figures = sqlca.exists("select 1 from tb_zl_djysz where fds_fzbm = ?"_sql(code));
        if (!confirm(has_figures ? "该分组下有定价记录,\r\n删除该分组时将删除与之相关联的定价参数,\r\n真的要删除吗?"
                                 : "真的要删除吗?",
                     Answer::no))
            return;
        transact("删除分组失败!", [&] {
            sqlca.execute("delete from tb_zl_djysz where fds_fzbm = ?"_sql(code));
            sqlca.execute("delete from tb_zl_djfzb where fds_fzbm = ?"_sql(code));
        });
        discard_changes();
        drop_trial();
        f_setwhere(*groups, gs_sqxm("fds_xmbm"_sql));
    }

    void ue_action_save() override {
        accept_edits();
        if (!groups->current() || !has_changes())
            return;
        if (group_code().isEmpty())
            require_right(is_mkid + "01");
        f_check_required(*form);
        require(buildings->row_count() > 0, "从左下方选择分组大楼!");

        QString code;
        transact("保存数据失败!", [&] {
            code = group_code().isEmpty() ? next_code("tb_zl_djfzb", "fds_fzbm", gs_ywdbm, 5) : group_code();
            write_group(code);
        });
        drop_trial();
        f_setwhere(*groups, gs_sqxm("fds_xmbm"_sql));
        groups->set_current(groups->find("fds_fzbm", code));
    }

    // A group is stored as its buildings, each of which repeats the group's own fields.
    void write_group(const QString& code) {
        const DataRow group = groups->current();
        const Sql its_rows = "fds_fzbm = ?"_sql(code);
        const auto stored = sqlca.row("select fds_fzdm, fds_fzmc, fdn_zjj from tb_zl_djfzb where {}"_sql(its_rows));
        require_current(stored || group.is_new(), "该分组已被其他用户删除!");
        Fields own_fields;
        for (const char* column : {"fds_fzdm", "fds_fzmc", "fdn_zjj"})
            own_fields.emplace_back(column, !stored || group.changed(column) ? group[column] : (*stored)[column]);

        for (const DataRow removed : buildings->rows(Buffer::deleted))
            transact("删除失败...!",
                     [&] { sqlca.execute("delete from tb_zl_djysz where {}"_sql(figures_of(removed))); });
        for (const DataRow building : buildings->rows())
            if (building.is_new())
                building.set({{"fds_fzbm", code}, {"fds_fabm", group["fds_fabm"]}});
        number_new_rows(*buildings, "fds_bm", gs_ywdbm, 5);
        buildings->save();
        sqlca.update("tb_zl_djfzb", own_fields, its_rows);

        require(!sqlca.exists(R"(
            select 1 from tb_zl_djfzb a join tb_zl_djfzb b on b.fds_dlbm = a.fds_dlbm and b.fds_fabm = a.fds_fabm
            where a.fds_fzbm = ? and b.fds_bm <> a.fds_bm
        )"_sql(code)),
                "所选大楼已被其他用户加入分组，请取消该大楼后再保存!");
    }

    static Sql figures_of(DataRow building) {
        return "fds_fzbm = ? and fds_dlbm = ?"_sql(building["fds_fzbm"], building["fds_dlbm"]);
    }

    static Fields names_of(DataRow building) {
        return {{"fds_xmbm", building["fds_xmbm"]}, {"fds_dlbm", building["fds_dlbm"]}};
    }

    void add_building() {
        accept_edits();
        if (!groups->current())
            return;
        require_filled(*form, "fds_fabm", "请选择物业类型");
        if (const DataRow chosen = free_buildings->current()) {
            buildings->set_current(buildings->add_row(names_of(chosen)));
            free_buildings->discard_row(chosen);
        }
    }

    // Its figures go with the save.
    void remove_building() {
        accept_edits();
        const DataRow chosen = buildings->current();
        if (!chosen)
            return;
        if (!chosen.is_new() && sqlca.exists("select 1 from tb_zl_djysz where {}"_sql(figures_of(chosen))) &&
            !confirm("该大楼已经设定了定价因素值,\r\n删除后所有定价因素值信息将丢失,\r\n真的要删除吗?", Answer::no))
            return;
        free_buildings->set_current(free_buildings->insert_row(names_of(chosen)));
        buildings->delete_row(chosen);
    }

    void edit_factors() {
        accept_edits();
        if (!buildings->current())
            return;
        require(!has_changes(), "请先保存数据!");
        const auto field = [this](const char* column) { return buildings->get(column).text(); };
        drop_trial();
        open_window("w_zl_fcdj_djys", FactorRequest{.building = {.group = field("fds_fzbm"),
                                                                 .property_type = field("fds_fabm"),
                                                                 .project = field("fds_xmbm"),
                                                                 .building = field("fds_dlbm")},
                                                    .method = field("fds_djff")});
    }

    void run_trial() {
        drop_trial();
        wf_djfw(group_code(), annex_in_main->isChecked() ? AnnexPrice::in_main_price : AnnexPrice::apart, tried_units,
                *summary);
    }

    // For whenever what it was worked out from may have changed.
    void drop_trial() {
        summary->reset();
        tried_units.reset();
    }

    void confirm_trial() {
        if (has_changes() && !may_leave_group())
            return;
        require(summary->current() && summary->get("fds_fzbm").text() == group_code(), "请先对当前分组进行定价试算!");
        require(price_grid, "请从房产价格窗口打开基价定价!");
        price_grid->reset();
        for (const DataRow unit : tried_units.rows())
            price_grid->move_row(unit);
        close();
    }

    void ue_action_export() override { f_export(*summary, 1); }

    DataWindow* const price_grid;
    DataWindow* groups = grid("dw_1", "d_zl_dj_fzbrow");
    DataWindow* form = grid("dw_3", "d_zl_dj_fzfree");
    DataWindow* free_buildings = grid("dw_4", "d_zl_djfa_dl");
    DataWindow* buildings = grid("dw_2", "d_zl_dj_fz");
    DataWindow* summary = grid("dw_5", "d_zl_dj_js");
    QCheckBox* annex_in_main = named("cbx_1", new QCheckBox("附设价格计入主体"));
    DataStore tried_units{"d_zl_fcjg_sheet"};
};

REGISTER_WINDOW(w_zl_djfz);
