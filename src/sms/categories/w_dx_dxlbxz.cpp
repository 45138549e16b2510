#include "controls/inputs/edits.h"
#include "framework/pictures.h"
#include "framework/sheet.h"
#include "platform/datawindow/columns.h"
#include "platform/db/schema.h"
#include "platform/views/grid/hint.h"

namespace {

const QString title = "信息提示";

} // namespace

// Keeps the categories of text messages and returns the key of the one chosen, as text; empty for none. A category's
// template is written in the entry window.
class w_dx_dxlbxz final : public wroot_sheet {
public:
    using Parameter = QString;

    explicit w_dx_dxlbxz(const QString&)
        : wroot_sheet({.title = "短信类别选择", .module = "0311", .modal = true, .size = {760, 460}}) {
        lay_out(Row{categories, Column{name, find, stretch, add, edit, save, remove, choose, leave}});
        hint_when_empty(*categories, "还没有短信类别。单击“新增”，输入类别名称后保存。");
        set_result("");
        name->of_uppercase(true);
        for (QWidget* button : {edit, save, remove, choose})
            button->setEnabled(false);

        categories->on_click([this](DataRow row, const QString&) {
            if (row)
                take(row);
        });
        // A click beside the rows lets the choice go, but not an edit begun: 保存 still renames the row clicked.
        categories->on_click_beside([this] {
            name->clear();
            categories->set_current(0);
            for (QWidget* button : {choose, edit, remove})
                button->setEnabled(false);
        });
        categories->on_double_click([this](DataRow row, const QString&) {
            if (row)
                ue_choose();
        });
        categories->retrieve();
        categories->set_current(0);
        name->setFocus();
    }

private:
    // The row clicked becomes the one that the buttons act on.
    void take(DataRow row) {
        chosen = row["fdi_dxlb"].integer();
        name->setText(row["fdv_lbmc"].text());
        show_chosen();
    }

    // After every reading the buttons act on the row clicked before, if it is still listed, and on none otherwise.
    void show_chosen() {
        const DataRow row = chosen == 0 ? DataRow() : categories->find("fdi_dxlb", chosen);
        categories->set_current(row ? row.number() : 0);
        choose->setEnabled(bool(row));
        edit->setEnabled(bool(row));
        remove->setEnabled(row && row["fdb_scbs"].is_null() == false && row["fdb_scbs"].integer() == 0);
        if (!row)
            editing = false;
    }

    void reread() {
        categories->retrieve();
        show_chosen();
    }

    void ue_new() {
        editing = false;
        name->clear();
        name->setFocus();
        save->setEnabled(true);
    }

    void ue_edit() {
        editing = true;
        name->setFocus();
        save->setEnabled(true);
    }

    void ue_save() {
        const QString typed = name->text().trimmed();
        if (typed.isEmpty())
            return message("请输入类别名称!", title);
        check_fits(typed, Schema::instance().table(u"tb_dx_dxlb")->column(u"fdv_lbmc")->width, 0, "类别名称");
        if (sqlca.exists("select 1 from tb_dx_dxlb where fdv_lbmc = ?"_sql(typed)))
            return message("该类别名称已存在,请检查!", title);
        tell_taken_key_as("dx_dxlb_name_once", [] {
            Refusal taken("该类别名称已存在,请检查!");
            taken.title = title;
            taken.notice = true;
            throw taken;
        });
        int written = 0;
        transact(editing ? "修改类别名称失败！" : "新增类别名称失败！", [&] {
            if (editing)
                written = sqlca.execute("update tb_dx_dxlb set fdv_lbmc = ? where fdi_dxlb = ?"_sql(typed, chosen));
            else
                sqlca.insert("tb_dx_dxlb", {{"fdv_lbmc", typed}, {"fdv_dxnr", ""}, {"fdb_scbs", 0}});
        });
        const bool renamed = std::exchange(editing, false);
        show_saved();
        if (renamed) {
            edit->setEnabled(false);
            require(written > 0, "该短信类别已被删除，类别名称没有修改！");
        }
        message(renamed ? "修改类别名称已保存!" : "新增类别名称已保存!", title);
    }

    void show_saved() {
        name->clear();
        save->setEnabled(false);
        reread();
    }

    // Its commit went unanswered, and it was kept: shown as after its save.
    bool show_kept_save(const QString&) override {
        const bool renamed = std::exchange(editing, false);
        show_saved();
        if (renamed)
            edit->setEnabled(false);
        return true;
    }

    void ue_delete() {
        const DataRow row = categories->current();
        if (!row)
            return;
        const QString deleted = row["fdv_lbmc"].text().trimmed();
        int removed = 0;
        transact("删除类别名称失败！", [&] {
            removed = sqlca.execute("delete from tb_dx_dxlb where fdi_dxlb = ? and fdb_scbs = 0"_sql(row["fdi_dxlb"]));
        });
        reread();
        require(removed > 0, "类别名称'" + deleted + "'已被删除或不能删除!");
        message("类别名称'" + deleted + "'已删除!", title);
    }

    void ue_find() {
        const QString typed = name->text().trimmed();
        if (typed.isEmpty())
            return message("请输入要查找类别名称!", title);
        f_setwhere(*categories, contains("fdv_lbmc"_sql, typed));
        show_chosen();
    }

    void ue_choose() {
        if (const DataRow row = categories->current())
            close_with(QString::number(row["fdi_dxlb"].integer()));
    }

    // The category that the buttons act on: the one last clicked.
    int chosen = 0;
    // 保存 renames it rather than adding one.
    bool editing = false;

    DataWindow* categories = grid("dw_1", "d_dx_dxlbwh");
    uo_xp_textbox* name = named("sle_1", new uo_xp_textbox);
    uo_cmd_pic* find = named("pb_3", new uo_cmd_pic("查找", "find.gif", [this] { ue_find(); }));
    uo_cmd_pic* add = named("pb_5", new uo_cmd_pic("新增", "new.gif", [this] { ue_new(); }));
    uo_cmd_pic* edit = named("pb_7", new uo_cmd_pic("修改", "check.gif", [this] { ue_edit(); }));
    uo_cmd_pic* save = named("pb_4", new uo_cmd_pic("保存", "save.gif", [this] { ue_save(); }));
    uo_cmd_pic* remove = named("pb_6", new uo_cmd_pic("删除", "delete.gif", [this] { ue_delete(); }));
    uo_cmd_pic* choose = named("pb_1", new uo_cmd_pic("选择确定", "ok.gif", [this] { ue_choose(); }));
    uo_cmd_pic* leave = named("pb_2", new uo_cmd_pic("退出", "exit.gif", [this] { close_with(""); }));
};

REGISTER_WINDOW(w_dx_dxlbxz);
