#include "auxiliary/media/media.h"
#include "framework/master_detail.h"

// Adds one medium while an advert is being entered, and hands its code back; "" when none was stored. Storing it asks
// the right of 媒体管理's 新增, each time.
class w_fz_mtgl_lr final : public wroot_detail {
public:
    using Parameter = QString;

    explicit w_fz_mtgl_lr(const QString& type)
        : wroot_detail({.title = "媒体录入", .module = media_module, .picture = "07_03_1.gif", .size = {620, 300}}, {},
                       "d_jcsj_mt") {
        // A dialog that keeps its plain title.
        setWindowTitle("媒体录入");
        cb_ok->setObjectName("cb_1");
        cb_exit->setObjectName("cb_2");
        lay_out(Column{dw_1, Row{stretch, cb_ok, cb_exit}});
        edits({dw_1}, "有数据尚未保存，你需要保存吗？", Answer::no);
        is_primary = "fds_mtbm";
        checks_untouched = true;
        save_failure = "数据保存失败!";
        save_failure_title = "信息提示";
        prepare_medium_form(*dw_1);
        QString number;
        sqlca.transaction([&] { number = next_medium_code(gs_ywdbm); });
        dw_1->insert_row({{"fds_czybm", gs_czybm}, {"fds_ywdbm", gs_ywdbm}, {"fds_mtbh", number}, {"fds_mtlx", type}});
        set_editing(true);
    }

private:
    void ue_postopen() override { dw_1->focus_on("fds_mtmc"); }

    void ue_action_save() override {
        require_right(medium_adding_right());
        wroot_detail::ue_action_save();
    }

    bool wf_save_check() override {
        ::wf_save_check(*dw_1);
        return true;
    }

    QString wf_getbm() override { return next_medium_code(dw_1->get("fds_ywdbm").text()); }

    void after_save() override { QApplication::beep(); }
};

REGISTER_WINDOW(w_fz_mtgl_lr);
