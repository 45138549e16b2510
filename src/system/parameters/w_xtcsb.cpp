#include "framework/sheet.h"
#include "functions/configuration.h"
#include "platform/core/text.h"

// The parameters of this business site, without which the program does not run.
class w_xtcsb final : public wroot_sheet {
public:
    w_xtcsb()
        : wroot_sheet(
              {.title = "系统参数", .module = "0701", .picture = "01_01_1.gif", .modal = true, .size = {620, 0}}) {
        lay_out(Column{form, Row{audit, stretch, button("cb_ok", "确定(&O)", [this] { trigger("ue_action_save"); }),
                                 button("cb_exit", "退出(&E)", [this] { close(); }),
                                 button("cb_1", "帮助(&H)", [this] { trigger("ue_help"); })}});
        edits({form});
        audit->saves = "设置失败!";
        if (f_setwhere(*form, "fds_ywdbm = ?"_sql(site)) == 0)
            form->insert_row({{"fds_ywdbm", site}});
        form->column("fds_ywddm").read_only(is_stored());
        typed_with_right(*form, "fdn_zd1", audit_right);
        set_editing(true);
        show_audit();
        form->focus_on(is_stored() ? "fds_ywdmc" : "fds_ywddm");
    }

private:
    static constexpr const char* audit_right = "070112";

    bool is_stored() const { return !form->current().is_new(); }
    bool audits() const { return (is_stored() ? form->current().original("fdn_zd1") : form->get("fdn_zd1")).flag(); }
    void show_audit() { audit->setText(audits() ? "禁用销售审核" : "启用销售审核"); }

    void ue_action_save() override {
        accept_edits();
        for (const char* column : {"fds_ywddm", "fds_ywdmc", "fds_dybt"})
            require_filled(*form, column);
        if (form->get("fdn_ajnl").number() < 0) {
            form->focus_on("fdn_ajnl");
            throw Refusal("按揭利率不能为负 !");
        }
        save_together({{form, "保存失败!"}});
        gs_ywdmc = form->get("fds_ywdmc").text();
        show_audit();
        message("保存成功!");
    }

    // Takes effect at once, and leaves whatever else was typed unsaved. A site not yet stored gets it with its save.
    void switch_audit() {
        const bool on = !audits();
        if (is_stored())
            transact("设置失败!", [&] {
                require(sqlca.update("tb_gy_xtcsb", {{"fdn_zd1", on}}, "fds_ywdbm = ?"_sql(site)) == 1, "设置失败!");
            });
        form->set("fdn_zd1", on);
        if (is_stored())
            form->current().set_changed("fdn_zd1", false);
        QApplication::beep();
        show_audit();
    }

    bool closequery() override {
        if (!is_stored()) {
            message("未设置系统参数无法使用该系统，请下次登录时设置！");
            return true;
        }
        return may_leave({.text = "数据已经发生改变要保存吗?", .stays_after_saving = true}, Unsaved::kept);
    }

    const QString site =
        gs_ywdbm.isEmpty() ? zero_padded(profile_string(application_section, "ywdbh").toInt(), 3) : gs_ywdbm;
    DataWindow* form = grid("dw_2", "d_gy_xtscb");
    uo_c_basebutton* audit = button("cb_4", "启用销售审核", audit_right, [this] { switch_audit(); });
};

REGISTER_WINDOW(w_xtcsb);
