#include "controls/inputs/edits.h"
#include "customers/titles/settlement.h"
#include "framework/sheet.h"
#include "functions/export_import.h"
#include "functions/rights.h"
#include "platform/core/typed.h"
#include "platform/datawindow/columns.h"
#include "platform/files/import_limits.h"
#include "platform/views/transfer.h"
#include "property/generation/unit_range.h"
#include "property/generation/w_zl_lrdgz.h"
#include "property/prices/prices.h"
#include "property/projects/project_tree.h"
#include "property/units/recalculation.h"
#include "property/units/w_zl_fcwh_lr.h"
#include "system/templates/form_print.h"
#include "system/templates/letters.h"

#include <QCheckBox>

// The title area settlement: the surveyed areas of a building's units, typed, entered for all at once or read from a
// file, and for each sold unit what its title costs or returns, then the slips for the buyers.
class w_kh_cqmjjs final : public wroot_sheet {
public:
    w_kh_cqmjjs() : wroot_sheet({.title = "产权面积结算", .module = "0309", .picture = "04_09_1.gif"}) {
        add_toolbar({Tool("EDIT"), Tool("SAVE").restricted(), Tool("REPORT").restricted(), "IMPORT", "EXPORT",
                     Tool("PRINT", "结算单"), "EXIT", "HELP"});
        toolbar()->of_toolsetenabled("SAVE", false);
        // It saves as it settles.
        single->saves = "保存失败！";
        lay_out(Split{
            {Column{Grow{tree}, keep_totals}, 1},
            {Column{Flow{Row{"房间查找：", room, find}, single, all, range, slip, attorney, stretch}, units}, 4}});
        edits({units}, "要先保存数据吗？", Answer::no);

        property_types.retrieve();
        tree->may_leave = [this] { return may_leave(); };
        tree->ue_selectdl = [this] { show_building(); };
        refuse_net_area_of_0(*units);
        for (const char* area : {"fdn_tnmj", "fdn_gtmj"})
            units->after_change(area, [this, area](DataRow unit) { after_area(unit, area); });
        for (const QString& figure : title_figures) {
            // The title of a unit that awaits its survey is not written yet.
            units->before_change(figure, [this](const Edit& edit) {
                require(!settlement.awaits_survey(edit.row), "套内面积不能为0！");
            });
            units->after_change(figure, [this, figure](DataRow unit) { settlement.after_typing(unit, figure); });
        }
        units->on_edited([this] { follow_changes(); });
        units->on_double_click([this](DataRow unit, const QString& column) { enter_for_all(unit, column); });
        set_editing(false);
    }

private:
    static constexpr const char *settle_all_right = "030911", *slip_right = "030912", *attorney_right = "030913",
                                *settle_one_right = "030914";
    // What the operator may type of a sold unit's title.
    static inline const QStringList title_figures = {"fdn_qsbl", "fdn_cqsf", "fdn_djf", "fdn_gtzf",
                                                     "fdn_gyrf", "fdn_qtfy", "fdn_wxjj"};

    bool has_changes() const override { return wroot_sheet::has_changes() || titles.modified(); }
    // 保存 is offered while there is something to save: not for an entry that was refused or taken back.
    void follow_changes() { toolbar()->of_toolsetenabled("SAVE", has_changes()); }
    void discard_changes() override {
        wroot_sheet::discard_changes();
        titles.revert();
    }

    // What is shown

    // Every way of choosing units reads the titles of their sales with them, so that a settlement finds each record
    // that there is, and the slips print what is shown.
    void show_units(const Sql& which) {
        const Sql shown = "tb_zl_fczlb.fdb_scbs = 0"_sql && which;
        f_setwhere(*units, shown);
        f_setwhere(titles, "fds_xsdjh in (select tb_zl_fczlb.fds_xsdjh from tb_zl_fczlb where {})"_sql(shown));
    }

    void show_building() {
        show_units(
            "tb_zl_fczlb.fds_dlbm = ? and tb_zl_fczlb.fds_wylx = ?"_sql(tree->is_fds_dlbm(), tree->is_fds_wylx()));
    }

    // The text as typed, blanks and all, anywhere in the room number; % and _ in it stand for any characters.
    void find_rooms() {
        if (!may_leave())
            return;
        const QString typed = room->text();
        const Sql matches = typed.isEmpty() ? Sql() : "upper(tb_zl_fczlb.fds_fjh) like upper(?)"_sql('%' + typed + '%');
        show_units(matches && gs_sqxm("tb_zl_fczlb.fds_xmbm"_sql));
    }

    void choose_range() {
        if (!may_leave())
            return;
        if (const auto range = choose_unit_range())
            show_units("tb_zl_fczlb.fds_fcbm in ({})"_sql(*range));
    }

    // Entering areas

    KeptPrice kept() const { return keep_totals->isChecked() ? KeptPrice::total : KeptPrice::per_square_metre; }

    // The other areas follow at once; then the prices, and then the settlement, which reads them.
    void after_area(DataRow unit, const QString& column) {
        UnitSettings settings;
        derive_areas(unit, column, settings, EmptyArea::unknown);
        ue_fcjgjs(unit, column, kept(), settings);
        settlement.ue_cqzl(unit);
    }

    // A value entered once for every unit shown. A number must be one, within its column's bounds.
    void enter_for_all(DataRow clicked, const QString& column) {
        if (!clicked || units->is_read_only() || !units->is_editable(clicked, column))
            return;
        const ColumnDef& def = *units->column(column).operator->();
        // What a list or a check box holds is a code, which nobody types.
        if (!def.list.isEmpty() || !def.values.empty() || def.check)
            return;
        const bool is_number = def.type == Type::number;
        const Value typed = open_window("w_zl_lrdgz", ValueRequest{.label = def.label,
                                                                   .initial = clicked[column].text(),
                                                                   .asks = TypedText{is_number ? 0 : def.length}});
        if (typed.is_null())
            return;
        Value value = typed.text();
        if (is_number) {
            const auto number = converted(typed, def);
            require(number && !number->is_null(), "请输入数字！");
            // As typing it into a cell is refused.
            require_places(typed.text(), def.type, def.places, def.label);
            check_bounds(*number, def);
            if (column == "fdn_tnmj")
                require_net_area(*number);
            value = *number;
        }
        for (const DataRow unit : units->rows()) {
            // As typing there is refused.
            if (title_figures.contains(column) && settlement.awaits_survey(unit))
                continue;
            unit.set(column, value);
            if (column == "fdn_tnmj" || column == "fdn_gtmj")
                after_area(unit, column);
            else if (title_figures.contains(column))
                settlement.after_entering(unit, column);
        }
        follow_changes();
    }

    // Settling and saving

    // A sold unit that awaits its survey is refused, rather than saved as if it had been settled.
    void settle_one() {
        if (!units->current())
            return;
        accept_edits();
        settlement.ue_cqzl(units->current());
        require(!settlement.awaits_survey(units->current()), "套内面积不能为0！");
        ue_action_save();
    }

    void settle_all() {
        if (units->row_count() == 0)
            return;
        accept_edits();
        for (const DataRow unit : units->rows())
            settlement.ue_cqzl(unit);
        follow_changes();
    }

    void ue_action_openedit() override { set_editing(true); }

    // A unit more in the building chosen, entered by the unit register's own form; it joins the end of the list.
    void ue_action_new() override {
        if (!may_leave())
            return;
        if (tree->is_fds_dlbm().isEmpty())
            throw Refusal("请选择要增加的大楼！");
        const Value made = open_window("w_zl_fcwh_lr", NewUnitRequest{.project = tree->is_fds_xmbm(),
                                                                      .building = tree->is_fds_dlbm(),
                                                                      .property_type = tree->is_fds_wylx()});
        if (made.is_blank())
            return;
        DataStore stored(units->definition().name);
        if (stored.retrieve_where("tb_zl_fczlb.fds_fcbm = ?"_sql(made)) == 0)
            return;
        const DataRow row = units->copy_row(stored.row(1));
        row.set_status(Status::unchanged);
        units->set_current(row);
    }

    // A unit that has never been priced can be taken out of the register.
    void ue_action_del() override {
        const DataRow unit = units->current();
        if (!unit || unit["fdb_scbs"].integer() == 1 || !may_leave())
            return;
        require(sqlca.value("select fdn_djzj from tb_zl_fczlb where fds_fcbm = ?"_sql(unit["fds_fcbm"])).number() <= 0,
                "该房间已经销售定价，不能删除！");
        if (!confirm("你确定要删除该房间吗？", Answer::no))
            return;
        unit.set("fdb_scbs", 1);
        try {
            ue_action_save();
        } catch (...) {
            unit.set("fdb_scbs", 0);
            unit.set_changed("fdb_scbs", false);
            throw;
        }
    }

    // The units first, their prices with their history, then the titles; all or none.
    void ue_action_save() override {
        accept_edits();
        if (!has_changes())
            return;
        transact("保存失败！", [&] {
            save_units(*units);
            titles.save();
        });
    }

    void ue_action_closeedit() override {
        if (may_leave())
            close();
    }

    // Surveyed areas from a spreadsheet or a text file: room, unit type, net, shared and annex area by line. A room
    // that is not shown is passed over, and so is an area that is not a number. An area that its column does not take
    // refuses the file, naming its place, before any unit is changed.
    void ue_action_import() override {
        DataStore lines("d_import");
        std::vector<int> file_lines;
        ImportProgress progress;
        if (f_import(lines, {}, &file_lines, &progress) < 1)
            return;
        struct Entry {
            DataRow unit;
            QString unit_type;
            std::vector<std::pair<QString, Decimal>> areas;
        };
        // Each room by its number, the first listed where several share one.
        QHash<QString, DataRow> listed;
        for (const DataRow unit : units->rows())
            if (const QString room = unit["fds_fjh"].text().toUpper(); !listed.contains(room))
                listed.insert(room, unit);
        std::vector<Entry> entries;
        // The bar goes over the lines as they are matched, and then over the units found as their areas are set and
        // what follows from them is worked out, which takes the most time.
        progress.enter(2 * lines.row_count());
        for (const DataRow line : lines.rows()) {
            progress.step();
            const DataRow unit = listed.value(line["fds_zd1"].text().trimmed().toUpper());
            if (!unit)
                continue;
            Entry& entry = entries.emplace_back(unit, line["fds_zd2"].text().trimmed());
            for (const auto& [place, cell, column] :
                 {std::tuple{3, "fds_zd3", "fdn_tnmj"}, {4, "fds_zd4", "fdn_gtmj"}, {5, "fds_zd5", "fdn_fsmj"}}) {
                const QString text = line[cell].text().trimmed();
                const auto area = Decimal::parse(text.isEmpty() ? QString("0") : text);
                if (!area)
                    continue;
                const int file_line = file_lines[line.number() - 1];
                const ColumnDef& def = *units->column(column).operator->();
                check_imported(*area, def, file_line, place, text);
                try {
                    // As the unit would hold it.
                    if (column == QString("fdn_tnmj"))
                        require_net_area(converted(*area, def).value_or(*area));
                } catch (const Refusal& refusal) {
                    throw import_refusal(file_line, place, text, refusal.text());
                }
                entry.areas.emplace_back(column, *area);
            }
        }
        progress.step(lines.row_count() - std::ssize(entries));
        // A file that changes nothing would end as silently as one that worked.
        require(!entries.empty(), "文件中的房间号在列表中都没有找到，没有导入任何面积。");
        for (const auto& [unit, unit_type, areas] : entries) {
            progress.step();
            unit.set("fds_hxmc", unit_type);
            for (const auto& [column, area] : areas) {
                unit.set(column, area);
                if (column != "fdn_fsmj")
                    after_area(unit, column);
            }
        }
        follow_changes();
    }

    void ue_action_export() override { f_export(*units, 1); }

    // The slips through the office's word-processor document of its project.
    void ue_action_print() override {
        if (!units->find_if([](DataRow unit) { return !unit["fds_xsdjh"].is_blank(); }))
            return;
        open_window("w_kh_mjjsddy", LetterRequest{.form = "011", .project = units->row(1)["fds_xmbm"].text()});
    }

    // The forms show what is stored for the units chosen, a filter's hidden ones too; edits left unsaved stay on the
    // screen.
    // The slips name each unit's buyer: of the units listed, those whose deals the operator may be shown.
    void print_form(const QString& window, const QString& code) {
        if (units->row_count() == 0 || !may_leave(Unsaved::kept))
            return;
        QStringList listed;
        for (const Buffer buffer : {Buffer::primary, Buffer::filtered})
            for (const DataRow unit : units->rows(buffer))
                listed << unit["fds_fcbm"].text();
        open_window(window, FormRequest{.form = code, .keys = units_with_papers(listed)});
    }

    DataStore property_types{"d_zl_wylxb_sheet"};
    DataStore titles{"d_kh_cqbl"};
    TitleSettlement settlement{titles, property_types};

    uo_fczl* tree = named("tv_1", new uo_fczl(this));
    QCheckBox* keep_totals = named("cbx_1", new QCheckBox("面积更改不重新计算总价"));
    uo_xp_textbox* room = named("uo_2", new uo_xp_textbox);
    uo_c_basebutton* find = button("cb_3", "查找(&F)", [this] { find_rooms(); });
    uo_c_basebutton* single = button("cb_6", "单独结算", settle_one_right, [this] { settle_one(); });
    uo_c_basebutton* all = button("cb_1", "面积结算", settle_all_right, [this] { settle_all(); });
    uo_c_basebutton* range = button("cb_2", "范围选择", [this] { choose_range(); });
    uo_c_basebutton* slip = button("cb_4", "面积结算单", slip_right, [this] { print_form("w_xt_pjdy_cq", "011"); });
    uo_c_basebutton* attorney =
        button("cb_5", "产权委托书", attorney_right, [this] { print_form("w_kh_cqwts_td", "012"); });
    DataWindow* units = grid("dw_1", "d_kh_cqmjjs_sheet");
};

REGISTER_WINDOW(w_kh_cqmjjs);
