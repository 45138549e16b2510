#include "finance/register/receipt_frame.h"

#include "finance/cashier/receipts.h"
#include "functions/rights.h"
#include "platform/views/grid/hint.h"

ReceiptFrame::ReceiptFrame(WindowTraits traits, const QString& list_definition, Sql deal)
    : wroot_sheet(std::move(traits)), list(grid("dw_1", list_definition)), deal_(std::move(deal)) {
    receipt->set_read_only(true);
    hint_when_empty(*list, find_deals_hint);
    list->on_row_changed([this] { show_picked(); });
}

LayoutItem ReceiptFrame::kind_buttons() {
    struct Kind {
        const char* name;
        const char* text;
        const char* code;
        const char* number;
    };
    static const Kind kinds[] = {
        {"uo_2", "入会", "B", "会员卡号："}, {"uo_3", "预约", "C", "预约编号："}, {"uo_4", "销售", "D", "房间号："}};
    std::vector<QWidget*> buttons;
    for (const Kind& kind : kinds)
        buttons.push_back(named(kind.name, new uo_xpradiobutton(
                                               kind.text,
                                               [this, &kind] {
                                                   kind_ = kind.code;
                                                   number_label->setText(kind.number);
                                               },
                                               kind_ == kind.code)));
    return Row{buttons[0], buttons[1], buttons[2]};
}

Sql ReceiptFrame::typed(const Sql& name_column, const Sql& number_column) const {
    return contains(name_column, name_sought->text()) && contains(number_column, number_sought->text());
}

void ReceiptFrame::search(const Sql& condition) {
    f_setwhere(*list, condition && own_deal_records(deal_, Memberships::included));
    show_picked();
    if (list->row_count() == 0)
        message("没有你要检索的数据！");
}

void ReceiptFrame::show_picked() {
    if (list->current())
        f_setwhere(*receipt, "tb_cw_skzd.fds_sklsh = ?"_sql(list->get("fds_sklsh")));
    else
        receipt->reset();
}

void ReceiptFrame::ue_action_query() {
    open_window("wroot_dw_query",
                str_result_column{.adw_result = list, .adw_column = list, .ai_bz = str_result_column::filter_rows});
}

uo_c_basebutton* ReceiptFrame::command(const QString& name, const QString& text, const QString& picture,
                                       const QString& right, std::function<void()> action) {
    return named(name, new uo_c_basebutton(text, picture, std::move(action), right));
}
