#include "platform/views/grid/hint.h"
#include "property/generation/w_zl_lrdgz.h"
#include "property/projects/w_zl_tpwh.h"
#include "property/units/numbering.h"
#include "property/units/unit_sheet.h"
#include "property/units/w_zl_fcwh_lr.h"

#include <QCheckBox>
#include <QLabel>

// The unit register: the numbers, areas and descriptions of units.
class w_zl_fcwh final : public UnitSheet {
public:
    w_zl_fcwh()
        : UnitSheet({.title = "房产资料", .module = "0102", .picture = "03_01_2.gif", .menu = true},
                    "d_zl_fczl_sheet") {
        add_toolbar({"NEW", "EDIT", "DEL", "SAVE", "IMPORT", "EXPORT", "REPORT", "EXIT", "HELP"});
        hint_when_empty(*units, "在左边选择一栋大楼。\n还没有房间的大楼不在其中：请选择它的项目，再单击“房号生成”。");
        auto* generating = named("cb_1", new uo_c_basebutton(
                                             "房号生成", "fhsc.ico", [this] { generate(); }, "010211"));
        generating->saves = "房号生成失败！";
        lay_out_units(
            Row{generating, named("cb_4", new uo_c_basebutton(
                                              "户型图", "write.ico", [this] { show_floor_plan(); }, "010214"))},
            Row{"项目：", project_name, stretch, keep_totals});
        allow_batch_entry();
        wf_power();
        // The right is asked as the box is ticked, and again at each change of an area that it governs.
        when(keep_totals, &QCheckBox::clicked, [this] {
            if (keep_totals->isChecked() && !has_right(keep_totals_right)) {
                keep_totals->setChecked(false);
                throw right_refusal();
            }
        });

        units->on_row_changed([this] { project_name->setText(units->get("fds_xmmc").text()); });
        units->before_change("fds_fjh", [this](Edit& edit) {
            require(!edit.value.is_blank(), "房间号必须输入，请检查！");
            require(wf_pdfh(edit.row, edit.value.text()), "该房间号已经存在，请检查！");
        });
        units->before_change("fds_fchm",
                             [](Edit& edit) { require(!edit.value.is_blank(), "房产号必须输入，请检查！"); });
        refuse_net_area_of_0(*units);
    }

private:
    static constexpr const char* keep_totals_right = "010212";

    void wf_power() {
        keep_totals->setEnabled(has_right(keep_totals_right));
        if (!has_right("010213"))
            for (const char* price : {"fdn_djdj", "fdn_djzj", "fdn_fsdjdj", "fdn_fsdjzj"})
                units->column(price).change([](ColumnDef& column) { column.visible = "1 = 0"; });
    }

    void itemchanged(DataRow unit, const QString& column, UnitSettings& settings) override {
        derive_sort_key(unit, column);
        derive_areas(unit, column, settings);
        ue_fcjgjs(unit, column, keeps_totals() ? KeptPrice::total : KeptPrice::per_square_metre, settings);
    }

    // A tick counts while its operator holds the right: once it is taken away, the box is cleared and an area moves the
    // totals, as for anyone without it.
    bool keeps_totals() {
        if (keep_totals->isChecked() && !has_right(keep_totals_right))
            keep_totals->setChecked(false);
        return keep_totals->isChecked();
    }

    void fill_column(DataRow clicked, const QString& column) override {
        if (column != "fds_hxmc")
            return UnitSheet::fill_column(clicked, column);
        const Value code = open_window("w_zl_lrdgz", ValueRequest{.label = "户型",
                                                                  .initial = clicked["fds_hxbm"].text(),
                                                                  .asks = UnitTypeOf{clicked["fds_xmbm"].text()}});
        if (code.is_blank())
            return;
        Fields type{{"fds_hxmc", code}};
        if (const auto known = sqlca.row("select fds_txbm, fds_hxmc from tb_zl_hxb where fds_hxbm = ?"_sql(code)))
            type = {{"fds_hxbm", code}, {"fds_txbm", (*known)["fds_txbm"]}, {"fds_hxmc", (*known)["fds_hxmc"]}};
        change_all([&](DataRow unit) { unit.set(type); });
    }

    void require_building() const { require(!tree->is_fds_dlbm().isEmpty(), "请选择要增加的大楼！"); }

    void ue_action_new() override {
        save_changes();
        require_building();
        const NewUnitRequest place{
            .project = tree->is_fds_xmbm(), .building = tree->is_fds_dlbm(), .property_type = tree->is_fds_wylx()};
        if (const Value unit = open_window("w_zl_fcwh_lr", place); !unit.is_blank())
            ue_rowcopy(unit.text());
    }

    DataRow add_imported_unit(const QString&) override {
        require_right("010201");
        require_building();
        return units->add_row(new_unit_fields(tree->is_fds_xmbm(), tree->is_fds_dlbm(), tree->is_fds_wylx()));
    }

    void check_imported_unit(DataRow unit) override {
        if (unit.is_new())
            for (const auto& [column, refusal] : required_numbers)
                require(!unit[column].is_blank(), refusal);
    }

    void write_units() override {
        // Imported units are all of one building, since leaving it saves them.
        if (const DataRow imported = units->find_if(&DataRow::is_new))
            number_new_rows(*units, "fds_fcbm", imported["fds_dlbm"].text(), 6);
        UnitSheet::write_units();
    }

    void ue_action_del() override {
        const DataRow unit = units->current();
        if (!unit || unit["fdb_scbs"].flag())
            return;
        save_changes();
        require_untouched(unit);
        if (!confirm("你确定要删除该房间吗？", Answer::no))
            return;
        transact("保存失败！", [&] {
            require_untouched(unit);
            unit.set("fdb_scbs", 1);
            units->save();
        });
    }

    static void require_untouched(DataRow unit) {
        require(!sqlca.exists(R"(
                    select 1 from tb_zl_fczlb where fds_fcbm = ? and (fdn_djzj > 0 or fds_fczt not in (?, ?))
                )"_sql(unit["fds_fcbm"], unit_state::for_sale, unit_state::own_use)),
                "该房间已经销售定价，不能删除！");
    }

    void generate() {
        save_changes();
        require(!tree->is_fds_xmbm().isEmpty(), "请选择项目后再生成房号!");
        open_window("w_zl_fhsc", tree->is_fds_xmbm());
    }

    void show_floor_plan() {
        require(units->row_count() > 0, "请先选择房间！");
        const QString type = units->get("fds_hxbm").text();
        require(!type.isEmpty(), "该房间没有户型图！");
        open_window("w_zl_tpwh", PictureRequest{.kind = picture_kind::unit_type, .owner = type});
    }

    QLabel* project_name = named("st_8", new QLabel);
    QCheckBox* keep_totals = named("cbx_1", new QCheckBox("面积更改不重新计算总价"));
};

REGISTER_WINDOW(w_zl_fcwh);
