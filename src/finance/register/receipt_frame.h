#pragma once

#include "controls/inputs/edits.h"
#include "controls/inputs/radio_button.h"
#include "framework/sheet.h"

// What the sheets that list receipts share: a list above, the receipt that is picked in it as its printed form below,
// and the fields that search by the customer's name and by the deal's number. They list only the receipts that the
// operator may see.
class ReceiptFrame : public wroot_sheet {
protected:
    // `deal` is the list's column that names the deal or membership that each receipt was paid on.
    ReceiptFrame(WindowTraits traits, const QString& list_definition, Sql deal);

    // 入会, 预约 and 销售, which also name the number field; 预约 at first.
    LayoutItem kind_buttons();
    // The kind picked: B, C or D.
    QString kind() const { return kind_; }
    // The name and the number as typed, each on the column given.
    Sql typed(const Sql& name_column, const Sql& number_column) const;
    // Lists those of them that meet `condition`; finding none is said.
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

    Sql deal_;
    QString kind_ = "C";
};
