#include "controls/selectors/code_tree.h"
#include "framework/sheet.h"

// Makes an operator of someone on the staff. Returns his code, or "".
class w_czyxz final : public wroot_response {
public:
    w_czyxz() : wroot_response({.title = "用户新增", .module = "0702", .picture = "02_01_3.gif", .size = {440, 480}}) {
        lay_out(Row{tree, Column{button("cb_3", "确定(&O)", [this] { saving_record([this] { ue_action_ok(); }); }),
                                 button("cb_2", "退出(&E)", [this] { close(); }), stretch}});
        set_result("");
        tree->on_select = [this] {
            if (tree->level() == person_level)
                is_fds_czybm = tree->code();
        };
        fill_tree();
    }

private:
    enum Level { department_level = 2, person_level };

    void fill_tree() {
        const auto top = tree->add(nullptr, "999", "所有人员", "5.gif");
        for (const Record& department : sqlca.rows(R"(
                 select fds_zdbm, fds_sjmc from tb_gy_xtzdwh where fds_bm = ? and fdb_scbs = 0 order by fds_zdbm
             )"_sql(dictionary::department)))
            tree->add(top, department["fds_zdbm"].text(), department["fds_sjmc"].text());
        for (const Record& one : sqlca.rows(R"(
                 select fds_czybm, fds_czybh, fds_czyxm, fds_bmbm from tb_gy_czyb
                 where fdb_scbs = 0 and fdb_gzz = 0 and fdb_ztbz = 0 and fdb_czy = 0 and fds_ywdbm = ?
                 order by fds_czybm
             )"_sql(gs_ywdbm)))
            if (const auto department = tree->node(one["fds_bmbm"].text(), department_level))
                tree->add(department, one["fds_czybm"].text(),
                          one["fds_czyxm"].text() + "[" + one["fds_czybh"].text() + "]", "4.gif");
        tree->expandAll();
        tree->select(top);
    }

    void ue_action_ok() override {
        if (is_fds_czybm.isEmpty())
            return;
        transact("保存失败！",
                 [&] { sqlca.execute("update tb_gy_czyb set fdb_czy = 1 where fds_czybm = ?"_sql(is_fds_czybm)); });
        show_saved(is_fds_czybm);
    }
    QString saved_record() const override { return is_fds_czybm; }
    void show_saved(const QString& code) override { close_with(code); }

    // The person who was selected last.
    QString is_fds_czybm;
    CodeTree* tree = named("tv_1", new CodeTree(this));
};

REGISTER_WINDOW(w_czyxz);
