#include "framework/single.h"

namespace {

EditManner single_manner() {
    EditManner manner = EditManner::of_grid();
    manner.saved = "数据存盘, 数据已经存入库中";
    manner.save_failed = "数据存盘失败, 数据未改变";
    manner.beeps.nothing_to_save = 0;
    return manner;
}

} // namespace

uo_dw_single::uo_dw_single(const QString& definition, QWidget* parent)
    : uo_dw(definition, parent), cycle_(*this, single_manner()) {}

wroot_single::wroot_single(WindowTraits traits, const QString& definition)
    : wroot_edit(std::move(traits)), dw_master(named("dw_master", new uo_dw_single(definition, this))) {
    edits({dw_master});
    ask_on_closing({.text = "有数据未存盘, 退出前是否存盘 ?",
                    .title = sappname,
                    .can_cancel = true,
                    .failed = "存盘不成功，请检查。"});
    run(dw_master->cycle());
}
