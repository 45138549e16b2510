#include "framework/sheet.h"
#include "functions/texts.h"
#include "system/dictionary/dictionary.h"
#include "system/staff/password.h"
#include "system/staff/staff.h"

// Edits the operator or work group of a code; given "1" it enters a new work group, and given "0" or nothing a new
// operator. Returns the code that was saved, or "".
class w_czywh final : public wroot_response {
public:
    using Parameter = QString;

    explicit w_czywh(const QString& kind_or_code)
        : wroot_response({.title = "操作员录入",
                          .heading = "用户工作组维护",
                          .module = "0702",
                          .picture = "02_01_2.gif",
                          .size = {420, 0}}) {
        lay_out(Column{form, stretch,
                       Row{stretch, button("cb_3", "确定(&O)", [this] { saving_record([this] { ue_action_save(); }); }),
                           button("cb_1", "退出(&E)", [this] { close(); })}});
        set_result("");

        if (kind_or_code.size() <= 1)
            form->insert_row({{"fdb_gzz", kind_or_code == "1"}, {"fds_ywdbm", gs_ywdbm}});
        else
            require(f_setwhere(*form, "fds_czybm = ?"_sql(kind_or_code)) > 0, "该用户或工作组已不存在！");
        form->column("no_password").show(!form->current().is_new());
        if (is_group()) {
            form->column("fds_czybh").label("工作组编号");
            form->column("fds_czyxm").label("工作组名");
            form->column("fds_bmbm").show(false).change([](ColumnDef& column) { column.required = false; });
        }

        use_dictionary(*form);
        trim_staff_numbers(*form);
        form->set_list_condition("fds_gzzbm", "fdb_scbs = 0 and fdb_gzz = 1"_sql);
        form->add_list_command("fds_gzzbm", "取消工作组", [](DataRow row) { row.enter("fds_gzzbm", ""); });
        form->after_change("fds_czyxm", [](DataRow row) { row.set("fds_zjm", mnemonic(row["fds_czyxm"].text(), 8)); });
        form->after_change("no_password", [](DataRow row) { row.set("fds_pass", ""); });
        form->set_read_only(false);
        form->focus_on();
    }

private:
    bool is_group() const { return form->get("fdb_gzz").flag(); }

    void ue_action_save() override {
        require(form->accept_text(), {});
        const DataRow row = form->current();
        const QString typed = row["fds_pass"].text();
        const bool sets_password = row.is_new() || !typed.isEmpty() || row["no_password"].flag();
        const QString password = stored_password(typed);

        transact("保存失败！", [&] {
            wf_save_check();
            if (row.is_new())
                row.set("fds_czybm", wf_getczybm());
            form->save();
            if (sets_password)
                sqlca.update("tb_gy_czyb", {{"fds_pass", password}}, "fds_czybm = ?"_sql(row["fds_czybm"]));
        });
        show_saved(row["fds_czybm"].text());
    }
    QString saved_record() const override { return form->get("fds_czybm").text(); }
    void show_saved(const QString& code) override { close_with(code); }

    void wf_save_check() {
        require_filled(*form, "fds_czybh", "请输入用户编号！");
        const QString number = form->get("fds_czybh").text(), code = form->get("fds_czybm").text();
        if (is_group())
            require_free_key(!sqlca.exists(R"(
                select 1 from tb_gy_czyb
                where fdb_gzz = 1 and fdb_scbs = 0 and fdb_ztbz = 0 and fds_ywdbm = ? and fds_czybm <> ? and {}
            )"_sql(gs_ywdbm, code, same_text("fds_czybh"_sql, number))),
                             "gy_czyb_group_number_once", Refusal("工作组编号输入重复！"));
        else
            require_free_key(!staff_number_taken(number, code), "gy_czyb_number_once", Refusal("用户编号输入重复！"));
        require_filled(*form, "fds_czyxm", "请输入用户名！");
        if (!is_group())
            require_filled(*form, "fds_bmbm", "请输入用户所在部门！！");
    }

    DataWindow* form = grid("dw_1", "d_gy_czyb_detail");
};

REGISTER_WINDOW(w_czywh);
