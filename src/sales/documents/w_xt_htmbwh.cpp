#include "framework/module_rights.h"
#include "framework/sheet.h"
#include "sales/documents/sale_documents.h"
#include "system/templates/library.h"

// The contract templates: what is the same in every contract of one project and property type. It starts at the
// template whose code it is given, if any. The contract opens it too; what its menu item asks is asked as it opens and
// again by each step that adds, stores or deletes, so that a right changed meanwhile holds.
class w_xt_htmbwh final : public wroot_sheet {
public:
    using Parameter = QString;

    explicit w_xt_htmbwh(const QString& first)
        : wroot_sheet(
              {.title = "合同模板维护", .module = "0605", .picture = "05_04_7.gif", .modal = true, .size = {920, 700}}),
          first_(first) {
        add_toolbar({Tool("NEW").unrestricted(), Tool("DEL").unrestricted(), "SAVE", "EXIT", "HELP"});
        lay_out(SplitDown{{list, 1}, {body, 4}});
        edits({list, body}, "有数据尚未保存，你需要保存吗？", Answer::no);

        list->set_read_only(false);
        list->set_list_condition("fds_xmbm", gs_sqxm("fds_xmbm"_sql));
        for (const char* part : {"fds_xmbm", "fds_wylx"})
            list->after_change(part, [](DataRow row) {
                row.set("fds_mbmc", row.shown("fds_xmbm").trimmed() + row.shown("fds_wylx").trimmed());
            });
        list->before_row_change([this] { return may_leave(); });
        list->on_row_changed([this] { show_body(); });
    }

private:
    void require_module() const { require_granted(may_open(is_mkid)); }

    void open() override {
        body->set_definition(layout_of("d_htmb_new"));
        body->edit_only(template_blanks(*body));
        f_setwhere(*list, "fdb_scbs = 0"_sql && gs_sqxm("fds_xmbm"_sql));
        if (const DataRow wanted = list->find("fds_mbbm", first_))
            list->set_current(wanted);
    }

    // A template has none until it is saved.
    void show_body() { f_setwhere(*body, "fds_mbbm = ?"_sql(list->get("fds_mbbm").text())); }

    void ue_action_new() override {
        require_module();
        if (!may_leave())
            return;
        list->set_current(list->add_row({{"fds_ywdbm", gs_ywdbm}, {"fds_czybm", gs_czybm}, {"fdb_scbs", 0}}));
        list->focus_on("fds_xmbm");
    }

    void wf_save_check() {
        require_filled(*list, "fds_mbmc", "请输入模板名称！");
        require_filled(*list, "fds_xmbm", "请选择模板所属项目！");
        require_filled(*list, "fds_wylx", "请选择模板所属物业类型！");
        gf_check_mult(*list, "fds_mbmc");
    }

    // Only the current template can have changes, since leaving it saves or drops them.
    void ue_action_save() override {
        require_module();
        accept_edits();
        const DataRow row = list->current();
        if (!row)
            return;
        wf_save_check();
        transact("数据保存失败!", [&] {
            number_new_rows(*list, "fds_mbbm", gs_ywdbm, 6);
            require(!sqlca.exists(R"(
                        select 1 from tb_xs_htmb where fds_xmbm = ? and fds_wylx = ? and fdb_scbs = 0 and fds_mbbm <> ?
                    )"_sql(row["fds_xmbm"], row["fds_wylx"], row["fds_mbbm"])),
                    "该项目的这种物业类型已经有合同模板！");
            body->save();
            list->save();
        });
        show_body();
    }

    void ue_action_del() override {
        require_module();
        if (list->current() && confirm("真的要删除吗?"))
            retire(*list, list->current(), "删除失败！");
    }

    const QString first_;
    DataWindow* list = grid("dw_1", "d_ht_htmbb");
    DataWindow* body = grid("dw_2", {});
};

REGISTER_WINDOW(w_xt_htmbwh);
