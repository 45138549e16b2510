#include "controls/inputs/drop_down_list.h"
#include "framework/sheet.h"
#include "functions/rights.h"
#include "system/printing/print_dialog.h"

#include <QSignalBlocker>

// How many of the customers of the operator's projects have each value of one attribute, as a table and a pie, within
// the conditions given. The table and the pie print together.
class w_kh_khgxfx final : public wroot_sheet {
public:
    w_kh_khgxfx() : wroot_sheet({.title = "客户分析", .module = "0305", .picture = "04_03_1.gif", .menu = true}) {
        add_toolbar({Tool("SAVE", "图形", "AAA.ICO").restricted(), Tool("NEW", "颜色", "GRAPH11.ICO"),
                     Tool("PRINT").restricted(), "EXIT", "HELP"});
        // On a page too low for the conditions and the graph, they scroll down together.
        lay_out(Scroll{Column{Group{"分析范围", Row{scope, Column{find, clear, stretch}, stretch}},
                              Row{"分析内容：", content, stretch}, Grow(counts)},
                       Qt::Vertical});
        // A salesperson limited to his own records picks no colleague, whose customers he is not to count by name.
        scope->set_list_condition("fds_ywy", own_records("fds_czybm"_sql, "fds_czybm"_sql));
        // A blank entry at the end of each list takes its condition back to none.
        for (const QString column : {"fds_ywy", "fds_qybm", "fds_khlx", "fds_khzt", "name_2", "name_1"})
            scope->add_list_command(column, "", [column](DataRow row) { row.enter(column, ""); });
        scope->insert_row();
        scope->set_read_only(false);
        counts->insert_row();
        content->setCurrentIndex(-1);
        when(content, &QComboBox::activated, [this] {
            counts->change_definition(
                [this](Definition& shown) { shown.title = "客户分析（" + content->text() + "）"; });
            find->click();
        });
    }

private:
    void analyse() {
        require(scope->accept_text(), {});
        require(content->currentIndex() >= 0, "请选择分析内容！");
        Sql where = "fds_fxlx = ?"_sql(content->text()) && gs_sqxm("fds_gsxm"_sql);
        for (const auto& [condition, column] : {std::pair{"fds_zt", "fds_zt"},
                                                {"fds_qybm", "fds_dq"},
                                                {"fds_khlx", "fds_khlx"},
                                                {"fds_khxz", "fds_gsxm"},
                                                {"fds_khzt", "fds_khzt"},
                                                {"fds_ywy", "fds_ywy"},
                                                {"name_1", "fds_wylx"},
                                                {"name_2", "fds_txbm"}})
            where = where && equals_if_given(Sql::column(column), scope->get(condition).text());
        if (const QDate day = scope->get("fds_jdrq").date(); day.isValid())
            where = where && between_days("fdd_cjsj"_sql, day, day);
        counts->column("fds_fxmc").label(content->text()).change([this](ColumnDef& names) {
            names.list = content->text() == "性别" ? "ddw_khxb" : "";
        });
        if (f_setwhere(*counts, where) < 1)
            counts->insert_row();
    }

    void clear_scope() {
        scope->reset();
        scope->insert_row();
    }

    void ue_action_save() override { open_window("w_graph_type", counts); }
    void ue_action_new() override { open_window("w_graph_color", counts); }

    void ue_action_print() override {
        if (counts->row_count() > 0)
            ask_and_print(*counts);
    }

    DataWindow* scope = grid("dw_1", "d_kh_khgxfxxz");
    DataWindow* counts = grid("dw_2", "d_kh_khgxfx");
    uo_xpddlb* content = named("ddlb_1", new uo_xpddlb({"客户来源", "地区", "客户类型", "客户状态", "置业动机", "职业",
                                                        "性别", "年龄段", "婚否", "家庭结构"},
                                                       uo_xpddlb::pick_only));
    uo_c_basebutton* find = named("cb_1", new uo_c_basebutton(
                                              "查找(&F)", "find.ico", [this] { analyse(); }, "030511"));
    uo_c_basebutton* clear = named("cb_2", new uo_c_basebutton(
                                               "清除条件", "del01.ico", [this] { clear_scope(); }, "030512"));
};

REGISTER_WINDOW(w_kh_khgxfx);
