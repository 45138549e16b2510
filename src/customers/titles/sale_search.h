#pragma once

#include "controls/search/deal_search.h"

// The bar above a list of sales (d_xs_xsdjb_sheet), as registration, the changes and the after-sale sheets show it: a
// room by the end of its number, or a buyer by a part of his name, in one project or, with `any_project`, in all of
// them. `dates` and `cancelled` as DealSearch takes them. The lists read the sales from v_xs_xslb, so a date is named
// as it names it (tb_xs_xsdjb_fdd_xsrq).
inline DealSearch* sale_search(std::vector<DealSearch::DateField> dates = {}, const QString& cancelled = {},
                               bool any_project = false) {
    return new DealSearch({
        .table = "tb_xs_xsdjb",
        .state = "fds_xszt",
        .listed_names = true,
        .scope_label = "项目：",
        .scope_list = "ddw_xmb",
        .scope_column = "fds_xmbm",
        .any_scope = any_project,
        .texts = {{"房间号", "tb_xs_xsdjb_fds_fcbm"_sql, room_ends_with},
                  {"客户名称", "tb_kh_khzlb_fds_khmc"_sql, contains}},
        .dates = std::move(dates),
        .cancelled = cancelled,
    });
}
