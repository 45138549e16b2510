#pragma once

#include "controls/inputs/edits.h"
#include "controls/inputs/radio_button.h"
#include "framework/sheet.h"

// What the sheets that list receipts share: a list above, the receipt that is picked in it as its printed form below,
// and the fields that search by the customer's name and by the deal's number.
class ReceiptFrame : public wroot_sheet {
protected:
    ReceiptFrame(WindowTraits traits, const QString& list_definition);

    // 入会, 预约 and 销售, which also name the number field; 预约 at first.
    LayoutItem kind_buttons();
    // The kind picked: B, C or D.
    QString kind() const { return kind_; }
    // The name and the number as typed, each on the column given.
    Sql typed(const Sql& name_column, const Sql& number_column) const;
    // Lists the receipts that meet `condition`; finding none is said.
    void search(const Sql& condition);
    // 筛选: narrows what is listed.
    void ue_action_query() override;
    // A button of the sheet that needs that right, if any.
    static uo_c_basebutton* command(const QString& name, const QString& text, const QString& picture,
                                    const QString& right, std::function<void()> action);

    DataWindow* const list;
    DataWindow* const receipt = grid("dw_2", "d_cw_sksj");
    uo_xp_textbox* const name_sought = named("uo_5", new uo_xp_textbox);
    QLabel* const number_label = named("st_3", new QLabel("预约编号："));
    uo_xp_textbox* const number_sought = named("uo_6", new uo_xp_textbox);

private:
    void show_picked();

    QString kind_ = "C";
};
