#include "system/fees/fee_items.h"

#include "framework/sheet.h"
#include "system/dictionary/dictionary.h"
#include "system/fees/deleting.h"

void check_fee_items(DataWindow& items) {
    for (const DataRow item : items.rows()) {
        require_filled(items, "fds_ejfymc", "请输入费用名称！", item);
        require_filled(items, "fds_yjfybm", "请输入费用类型！", item);
        require_filled(items, "fds_bz", "请输入费用备注！", item);
        require_filled(items, "fds_fyzy", "请输入费用摘要！", item);
    }
    gf_check_mult(items, "fds_bz");
}

void refresh_event_editor() {
    if (const Window* editor = find_window("w_zl_fkfs_sj"))
        if (auto* event = dynamic_cast<DataWindow*>(editor->findChild<QWidget*>("dw_4")))
            f_childretrieve("fds_ejfybm", *event);
}

void delete_fee_item(DataStore& items) {
    const Value item = items.get("fds_ejfybm");
    delete_unless({"select 1 from tb_zl_fksjb where fds_ejfybm = ? and fdb_scbs = 0"_sql(item),
                   "该费用付款事件已经定义,不能删除!", gs_ts},
                  items);
}
