#include "auxiliary/media/media.h"

#include "controls/toolbar/toolbar.h"
#include "functions/grids.h"
#include "functions/server.h"
#include "functions/transact.h"
#include "system/dictionary/dictionary.h"

QString next_medium_code(const QString& site) {
    return next_code("tb_gg_mtda", "fds_mtbm", site, 5);
}

QString medium_adding_right() {
    return media_module + Tool("NEW").right;
}

void prepare_medium_form(DataWindow& form) {
    use_dictionary(form, {{"fds_mtlx", "新增媒体类型"}, {"fds_zw", "新增职务"}}, DataWindow::ListPlace::top);
}

void wf_save_check(DataWindow& form) {
    require_filled(form, "fds_mtbh", "请输入媒体编号！");
    require_filled(form, "fds_mtlx", "请选择媒体类型！");
    require_filled(form, "fds_mtmc", "请输入媒体名称！");
    const bool taken =
        sqlca.exists("select 1 from tb_gg_mtda where fds_mtlx = ? and fds_mtmc = ? and fds_mtbm <> ?"_sql(
            form.get("fds_mtlx").text(), form.get("fds_mtmc").text(), form.get("fds_mtbm").text()));
    const auto refuse = [&form] {
        form.focus_on("fds_mtmc");
        throw Refusal("该类型中媒体名称不能重复，请检查！");
    };
    if (taken)
        refuse();
    tell_taken_key_as("gg_mtda_name_once", refuse);
}
