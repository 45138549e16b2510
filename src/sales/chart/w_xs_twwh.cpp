#include "framework/sheet.h"

// The stored charts of the operator's projects, each with the flag that says whether it is shown.
class w_xs_twwh final : public wroot_sheet {
public:
    w_xs_twwh() : wroot_sheet({.title = "图文显示维护", .module = "0203", .size = {640, 440}}) {
        lay_out(Column{charts, Row{stretch, button("cb_1", "确定(&Y)", [this] { ue_action_ok(); }),
                                   button("cb_2", "关闭(&C)", [this] { close(); })}});
        f_setwhere(*charts, gs_sqxm("fds_xmbm"_sql));
        charts->set_read_only(false);
    }

private:
    void ue_action_ok() override {
        if (charts->accept_text())
            save_together({{charts, "保存失败！"}});
    }

    DataWindow* charts = grid("dw_1", "d_xs_xswh");
};

REGISTER_WINDOW(w_xs_twwh);
