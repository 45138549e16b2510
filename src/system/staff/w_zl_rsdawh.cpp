#include "controls/selectors/code_tree.h"
#include "framework/sheet.h"
#include "system/dictionary/dictionary.h"
#include "system/staff/staff.h"

// The personnel file: everyone who works here or has, by state and department.
class w_zl_rsdawh final : public wroot_sheet {
public:
    w_zl_rsdawh() : wroot_sheet({.title = "人事档案信息", .module = "0601", .picture = "02_01_1.gif", .menu = true}) {
        add_toolbar({"NEW", "EDIT", "DEL", "SAVE", "EXIT", "HELP"});
        lay_out(Split{{tree, 1}, {Tabs{{"员工信息", Column{person, Row{stretch, leave}, stretch}}}, 3}});
        edits({person}, "要先保存数据吗？", Answer::no);

        use_dictionary(*person);
        trim_staff_numbers(*person);
        typed_with_right(*person, "fdb_ztbz", leave_right);
        person->after_change("fdb_xsy", [](DataRow row) { row.set("fdb_ckqx", row["fdb_xsy"]); });
        person->after_change("fds_bmbm", [this](DataRow) { fill_tree(); }); // it may be a new department

        tree->may_leave = [this] { return may_leave(); };
        tree->on_select = [this] { show_selected(); };
        fill_tree();
        tree->topLevelItem(0)->setExpanded(true);
    }

private:
    enum Level { state_level = 1, department_level, person_level };
    static constexpr const char* leave_right = "060111";

    void fill_tree() {
        const auto departments = sqlca.rows(R"(
            select fds_zdbm, fds_sjmc from tb_gy_xtzdwh where fds_bm = ? and fdb_scbs = 0 order by fds_zdbm
        )"_sql(dictionary::department));
        const auto staff = sqlca.rows(R"(
            select fds_czybm, fds_czybh, fds_czyxm, fds_bmbm, fdb_ztbz from tb_gy_czyb
            where fdb_scbs = 0 and fdb_gzz = 0 and fds_czybm <> ? and {} order by fds_czybm
        )"_sql(super_user_code, listed_sites()));

        tree->rebuild([&] {
            for (const auto folder : {tree->add(nullptr, "0", "在职"), tree->add(nullptr, "1", "离职")})
                for (const Record& department : departments)
                    tree->add(folder, department["fds_zdbm"].text(), department["fds_sjmc"].text());
            for (const Record& one : staff)
                if (const auto department = tree->node_at({one["fdb_ztbz"].text(), one["fds_bmbm"].text()}))
                    tree->add(department, one["fds_czybm"].text(),
                              "[" + one["fds_czybh"].text() + "] " + one["fds_czyxm"].text(), "4.gif");
        });
    }

    void show_selected() {
        f_setwhere(*person, "fds_czybm = ?"_sql(tree->code_at(person_level)));
        leave->setText(person->get("fdb_ztbz").flag() ? "在职(&T)" : "离职(&T)");
        set_editing(false);
    }

    void show_stored(const QString& code) {
        fill_tree();
        tree->select(tree->node(code, person_level));
    }

    void ue_action_new() override {
        const QString department = tree->level() == department_level ? tree->code() : "";
        if (!may_leave())
            return;
        person->reset();
        person->insert_row({{"fds_ywdbm", gs_ywdbm}, {"fds_bmbm", department}});
        ue_action_openedit();
    }

    void ue_action_openedit() override {
        set_editing(person->row_count() > 0);
        person->focus_on();
    }

    void ue_action_save() override {
        if (!is_editing())
            return;
        accept_edits();
        const DataRow row = person->current();
        transact("保存失败！", [&] {
            wf_save_check();
            const bool is_new = row.is_new();
            if (is_new)
                row.set("fds_czybm", wf_getczybm());
            person->save();
            // No password at all would bar the login; a new person has the empty one.
            if (is_new)
                sqlca.execute("update tb_gy_czyb set fds_pass = '' where fds_czybm = ?"_sql(row["fds_czybm"]));
        });
        show_stored(row["fds_czybm"].text());
    }

    void wf_save_check() {
        require_filled(*person, "fds_czybh", "请输入员工编号！");
        require_free_key(!staff_number_taken(person->get("fds_czybh").text(), person->get("fds_czybm").text()),
                         "gy_czyb_number_once", Refusal("员工编号输入重复，请检查！"));
        require_filled(*person, "fds_czyxm", "请输入员工姓名！");
        require_filled(*person, "fds_bmbm", "请选择员工所在部门！");
    }

    void ue_action_del() override {
        if (!person->current())
            return;
        retire(*person, person->current(), "删除失败！");
        fill_tree();
        show_selected();
    }

    void leave_or_resume() {
        if (!may_leave() || !person->current() || person->current().is_new())
            return;
        const bool leaving = !person->get("fdb_ztbz").flag();
        transact(leaving ? "离职失败！" : "恢复失败！", [&] {
            person->set("fdb_ztbz", leaving);
            person->save();
        });
        show_stored(person->get("fds_czybm").text());
    }

    CodeTree* tree = named("tv_1", new CodeTree(this));
    DataWindow* person = grid("dw_1", "d_czywh");
    uo_c_basebutton* leave = button("cb_2", "离职(&T)", leave_right, [this] { leave_or_resume(); });
};

REGISTER_WINDOW(w_zl_rsdawh);
