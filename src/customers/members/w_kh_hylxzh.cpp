#include "customers/members/w_kh_hylxzh.h"

#include "framework/sheet.h"

#include <QLabel>

// Moves a member to another type, and keeps a dated record of the change. Returns the member's code once it is
// stored; the fee and the points stay as they are.
class w_kh_hylxzh final : public wroot_sheet {
public:
    using Parameter = MemberTypeChange;

    explicit w_kh_hylxzh(const MemberTypeChange& change)
        : wroot_sheet({.title = "类型转换", .picture = "04_05_5.gif", .modal = true, .size = {560, 300}}),
          is_fds_hybm(change.member) {
        lay_out(Column{Row{"客户名称", Grow(st_khmc)}, dw_1, stretch,
                       Row{stretch, button("cb_ok", "确定(&O)", [this] { saving_record([this] { save(); }); }),
                           button("cb_exit", "退出(&E)", [this] { close(); })}});
        set_result("");
        edits({dw_1}, "数据已经发生改变你要保存吗？");
        st_khmc->setText(change.customer_name);
        st_khmc->setFrameShape(QFrame::Panel);
        const QString former = change.type;
        dw_1->insert_row({{"fds_khbm", change.customer},
                          {"fds_yhylxbm", former},
                          {"fdd_djrq", f_getsysdate()},
                          {"fds_czybm", gs_czybm},
                          {"fds_ywdbm", gs_ywdbm}});
        // Only a live type in use, and not the one he has.
        dw_1->set_list_condition("fds_xhylxbm", "fdb_scbs = 0 and fdn_tybs = 0 and fds_hylxbm <> ?"_sql(former));
        set_editing(true);
        dw_1->focus_on("fds_xhylxbm");
    }

    // A change's code: the day and a serial of that day. Call it inside the save's transaction.
    static QString wf_getbm(QDate day) { return next_code("tb_kh_hylxzh", "fds_djbm", day.toString("yyMMdd"), 4); }

private:
    void save() {
        accept_edits();
        if (!has_changes())
            return;
        require_filled(*dw_1, "fds_xhylxbm", "请输入会员类型！");
        const QString type = dw_1->get("fds_xhylxbm").text();
        transact("保存失败！", [&] {
            dw_1->set("fds_djbm", wf_getbm(f_getsysdate()));
            dw_1->save();
            require(sqlca.update("tb_kh_rhdjb", {{"fds_hylxbm", type}}, "fds_hybm = ?"_sql(is_fds_hybm)) == 1,
                    "保存失败！");
        });
        show_saved(is_fds_hybm);
    }
    QString saved_record() const override { return is_fds_hybm; }
    void show_saved(const QString& member) override {
        if (Window* members = find_window("w_kh_khrhdj"))
            members->trigger("ue_type_changed");
        close_with(member);
    }

    // Leaving, by 退出 or the close box, asks about what was typed: a save that succeeds closes the dialog with the
    // member, a refused one keeps it open.
    void ue_action_save() override { save(); }

    const QString is_fds_hybm;
    QLabel* st_khmc = named("st_khmc", new QLabel);
    DataWindow* dw_1 = grid("dw_1", "d_kh_hylxzh");
};

REGISTER_WINDOW(w_kh_hylxzh);
