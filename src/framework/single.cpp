#include "framework/single.h"

namespace {

EditManner single_manner() {
    return {
        .saved = "数据存盘, 数据已经存入库中",
        .save_failed = "数据存盘失败, 数据未改变",
        .deleted = "删除数据：数据已经从库中删除掉。",
        .delete_failed = "存入失败，数据没有删除。",
        .delete_title = "删除记录",
        .refused = "此处数据错误，请重新输入。",
        .add_failed = {},
        .copy_failed = {},
        .nothing_beeps = 0,
        .single = true,
    };
}

} // namespace

uo_dw_single::uo_dw_single(const QString& definition, QWidget* parent)
    : uo_dw(definition, parent), cycle_(*this, single_manner()) {}

wroot_single::wroot_single(WindowTraits traits, const QString& definition)
    : wroot_edit(std::move(traits)), dw_master(named("dw_master", new uo_dw_single(definition, this))) {
    edits({dw_master});
    run(dw_master->cycle());
}

bool wroot_single::closequery() {
    const Answer answer = has_changes() ? ask("有数据未存盘, 退出前是否存盘 ?", sappname) : Answer::no;
    if (answer == Answer::yes)
        require(trigger("ue_action_save") && !has_changes(), "存盘不成功，请检查。");
    return answer != Answer::cancel;
}
