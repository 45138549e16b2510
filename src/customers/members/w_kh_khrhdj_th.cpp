#include "controls/inputs/edits.h"
#include "database/codes.h"
#include "framework/sheet.h"

#include <QApplication>
#include <QLabel>

// Ends a membership, for a reason; of a member who has withdrawn, the reason can be corrected. Returns the member's
// code once it is stored.
class w_kh_khrhdj_th final : public wroot_sheet {
public:
    using Parameter = QString;

    explicit w_kh_khrhdj_th(const QString& member)
        : wroot_sheet({.title = "会员退会", .modal = true, .size = {560, 180}}), is_hybm(member) {
        lay_out(Column{st_khzt, Row{"退会原因", Grow(uo_1)}, stretch,
                       Row{stretch, button("cb_1", "确定(&O)", [this] { saving_record([this] { save(); }); }),
                           button("cb_2", "关闭(&C)", [this] { close(); })}});
        set_result("");
        st_khzt->setStyleSheet("color: navy");
        dw_1->hide();
        f_setwhere(*dw_1, "fds_hybm = ?"_sql(is_hybm));
        const bool current = dw_1->current() && dw_1->get("fds_hyzt").text() == deal_state::live;
        st_khzt->setText(current ? "会员状态：未退会" : "会员状态：已退会");
        if (current)
            dw_1->set("fds_hyzt", deal_state::cancelled);
        uo_1->setText(dw_1->get("fds_thyy").text());
        uo_1->setFocus();
    }

private:
    void save() {
        const QString reason = uo_1->text().trimmed();
        require(!reason.isEmpty(), "请输入退会原因！");
        require(bool(dw_1->current()), "数据保存失败!");
        dw_1->set("fds_thyy", reason);
        transact(
            "数据保存失败!", [&] { dw_1->save(); }, "信息提示");
        QApplication::beep();
        message("数据保存成功！");
        show_saved(is_hybm);
    }
    QString saved_record() const override { return is_hybm; }
    void show_saved(const QString& member) override { close_with(member); }

    const QString is_hybm;
    QLabel* st_khzt = named("st_khzt", new QLabel);
    uo_xp_textbox* uo_1 = named("uo_1", new uo_xp_textbox);
    DataWindow* dw_1 = grid("dw_1", "d_kh_khrhdj_th_detail");
};

REGISTER_WINDOW(w_kh_khrhdj_th);
