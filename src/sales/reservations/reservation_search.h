#pragma once

#include "controls/search/deal_search.h"
#include "sales/reservations/reservation.h"

// The column of d_xs_yydjb_sheet that holds a reservation's code.
inline const QString listed_reservation = "tb_xs_yydjb_fds_yybm";

// The bar above that list. `number_matches` is `contains` or `ends_with`; `cancelled` is the text of the box that asks
// for cancelled reservations, if there is to be one.
inline DealSearch* reservation_search(Sql (*number_matches)(const Sql&, const QString&),
                                      const QString& cancelled = {}) {
    auto* search = new DealSearch({
        .table = "tb_xs_yydjb",
        .state = "fds_yyzt",
        .scope_label = "认购项目：",
        .scope_list = "ddw_rgxmb",
        .scope_column = "fds_rgxmbm",
        .texts = {{"客户名称", "fds_khmc"_sql, contains}, {"认购编号", "fds_yybh"_sql, number_matches}},
        .dates = {{"预约时间：", "fdd_yyrq"_sql}},
        .cancelled = cancelled,
    });
    search->scope->fill(offered_items());
    return search;
}
