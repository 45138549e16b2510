#include "auxiliary/media/media.h"
#include "framework/sheet.h"

// Adds one medium while an advert is being entered, and hands its code back; "" when none was stored.
class w_fz_mtgl_lr final : public wroot_response {
public:
    using Parameter = QString;

    explicit w_fz_mtgl_lr(const QString& type)
        : wroot_response({.title = "媒体录入", .module = "0504", .picture = "07_03_1.gif", .size = {620, 300}}) {
        lay_out(Column{medium, Row{stretch, button("cb_1", "确定(&O)", [this] { ue_action_save(); }),
                                   button("cb_2", "退出(&E)", [this] { ue_action_closeedit(); })}});
        edits({medium}, "有数据尚未保存，你需要保存吗？", Answer::no);
        prepare_medium_form(*medium);
        QString number;
        sqlca.transaction([&] { number = next_medium_code(gs_ywdbm); });
        medium->insert_row(
            {{"fds_czybm", gs_czybm}, {"fds_ywdbm", gs_ywdbm}, {"fds_mtbh", number}, {"fds_mtlx", type}});
        set_editing(true);
        set_result(QString());
    }

private:
    void ue_postopen() override { medium->focus_on("fds_mtmc"); }

    void ue_action_save() override {
        accept_edits();
        const DataRow record = medium->current();
        transact(
            "数据保存失败!",
            [&] {
                wf_save_check(*medium);
                record.set("fds_mtbm", next_medium_code(record["fds_ywdbm"].text()));
                medium->save();
            },
            "信息提示");
        QApplication::beep();
        close_with(record["fds_mtbm"].text());
    }

    DataWindow* const medium = grid("dw_1", "d_jcsj_mt");
};

REGISTER_WINDOW(w_fz_mtgl_lr);
