#include "framework/sheet.h"
#include "platform/views/grid/hint.h"
#include "sales/reservations/reservation_search.h"

// Picks a live reservation that no sale has ever taken over, and returns its code.
class w_xs_yydjxz final : public wroot_sheet {
public:
    w_xs_yydjxz()
        : wroot_sheet({.title = "预约客户选择", .picture = "05_02_1.gif", .modal = true, .size = {1080, 540}}) {
        lay_out(Column{Row{Grow{search}, button("cb_3", "查找(&F)", [this] { find_reservations(); })}, list,
                       Row{stretch, button("cb_1", "确定(&O)", [this] { choose(); }),
                           button("cb_2", "退出(&E)", [this] { close_with(""); })}});
        hint_when_empty(*list, "单击“查找”，列出可以转销售的预约。");
        // By keys the row marked is taken as by 确定; the mouse has no double click here.
        list->on_enter([this](DataRow, const QString&) { choose(); });
    }

private:
    void find_reservations() {
        f_setwhere_and_go_to_first(
            *list, search->condition() &&
                       "not exists (select 1 from tb_xs_xsdjb s where s.fds_yybm = tb_xs_yydjb.fds_yybm)"_sql);
    }

    void choose() {
        if (list->current())
            close_with(list->get(listed_reservation));
    }

    DealSearch* search = reservation_search(contains);
    DataWindow* list = grid("dw_6", "d_xs_yydjb_sheet");
};

REGISTER_WINDOW(w_xs_yydjxz);
