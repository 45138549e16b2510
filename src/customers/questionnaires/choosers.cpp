#include "customers/questionnaires/choosers.h"

#include "functions/rights.h"

uo_xmxz* topic_chooser() {
    auto* chooser = new uo_xmxz("ddw_wjzt", uo_xmxz::without_blank);
    chooser->fill(gs_sqxm("fds_xmbm"_sql));
    return chooser;
}
