#include "controls/inputs/edits.h"
#include "database/codes.h"
#include "framework/sheet.h"
#include "functions/server.h"
#include "sales/reservations/reservation.h"

// Asks when and why the reservation with this code is cancelled, and cancels it. Returns true once that is stored.
class w_xs_yydj_th final : public wroot_sheet {
public:
    using Parameter = QString;

    explicit w_xs_yydj_th(const QString& code)
        : wroot_sheet({.title = "退号处理", .modal = true, .size = {480, 130}}), reservation(code) {
        lay_out(Column{Table{{"退单日期：", Row{day, stretch}}, {"原因说明：", reason}},
                       Row{stretch, button("cb_1", "确定(&O)", [this] { cancel(); }),
                           button("cb_2", "退出(&E)", [this] { close(); })}});
        reason->setFocus();
    }

private:
    void cancel() {
        require(!reason->text().isEmpty(), "请输入退单原因！");
        require(day->date().isValid(), "请输入退单日期！");
        cancel_reservation(reservation, day->date(), reason->text());
        close_with(true);
    }

    // Its commit went unanswered, and it was kept: it closes as after its save.
    bool show_kept_save(const QString&) override {
        if (sqlca.value("select fds_yyzt from tb_xs_yydjb where fds_yybm = ?"_sql(reservation)) !=
            deal_state::cancelled)
            return false;
        close_with(true);
        return true;
    }

    const QString reservation;
    uo_xp_editdatemask* day = named("uo_1", new uo_xp_editdatemask);
    uo_xp_textbox* reason = named("uo_2", new uo_xp_textbox);
};

REGISTER_WINDOW(w_xs_yydj_th);
