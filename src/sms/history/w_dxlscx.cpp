#include "controls/inputs/date_picker.h"
#include "controls/inputs/edits.h"
#include "framework/pictures.h"
#include "framework/sheet.h"
#include "functions/export_import.h"
#include "platform/views/grid/hint.h"
#include "sms/outbox/outbox.h"

// The messages sent within some days, the operator's own unless he is the super user, who may name the submitter.
class w_dxlscx final : public wroot_sheet {
public:
    w_dxlscx() : wroot_sheet({.title = "短信发送历史", .module = "0311", .modal = true, .size = {1000, 560}}) {
        if (const Value earliest = sqlca.value("select min(fdd_fssj) from tb_dx_yfxx"_sql); !earliest.is_null())
            first_day->setDate(earliest.date());
        lay_out(
            Column{Row{"时间段：", first_day, "—", last_day, "提交人：", submitter, find, export_rows, leave, stretch},
                   messages});
        hint_when_empty(*messages, "选择时间段，单击“查询”。");
    }

private:
    void query() {
        const Sql submitted_by =
            is_super_user() ? contains("fdv_tjrxm"_sql, submitter->text().trimmed()) : sms::own_messages();
        f_setwhere(*messages, between_days("fdd_fssj"_sql, first_day->date(), last_day->date()) && submitted_by);
        if (messages->row_count() == 0)
            hint_when_empty(*messages, "这段时间没有发出的短信。");
    }

    uo_comctl_datetime* first_day = named("uo_1", new uo_comctl_datetime);
    uo_comctl_datetime* last_day = named("uo_2", new uo_comctl_datetime);
    uo_xp_textbox* submitter = named("sle_1", new uo_xp_textbox);
    uo_cmd_pic* find = named("pb_1", new uo_cmd_pic("查询", "find.gif", [this] { query(); }));
    uo_cmd_pic* export_rows = named("pb_2", new uo_cmd_pic("导出", "export.gif", [this] { f_export(*messages); }));
    uo_cmd_pic* leave = named("pb_4", new uo_cmd_pic("退出", "exit.gif", [this] { close(); }));
    DataWindow* messages = grid("dw_1", "d_dxfsb_cgfs");
};

REGISTER_WINDOW(w_dxlscx);
