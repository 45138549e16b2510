#pragma once

#include "controls/inputs/drop_down_list.h"
#include "controls/inputs/edits.h"
#include "controls/inputs/radio_button.h"
#include "framework/sheet.h"
#include "platform/views/print/print.h"

#include <QCheckBox>

// Shows the print dialog, and prints as the operator chose. False when nothing was printed.
bool ask_and_print(const DataStore& store);

// For a print dialog: what is about to be printed, and where the operator's choices go.
struct PrintRequest {
    const DataStore* store = nullptr;
    PrintOptions* options = nullptr;
    // For the page set-up, in the dialog that offers it.
    stru_cw_sksj page;
};

// Asks for copies, pages and a file. It does not print: it fills in the options and answers 1, or else -1.
class PrintDialog : public wroot_response {
public:
    using Parameter = PrintRequest;

    // A file printed to is named by the window whose document it is.
    QString file_name() const override { return {}; }

protected:
    struct Captions {
        QString ok, set_up, cancel;
        // Each access key of the dialog chooses one control.
        QString sides = "(&P)打印参数选择：";
    };
    PrintDialog(const PrintRequest& request, const Captions& captions);

    // The 打印设置 button.
    virtual void set_up() = 0;
    void show_printer();

    const PrintRequest request;

private:
    void open() override;
    void keyPressEvent(QKeyEvent* event) override;
    void ue_help() override;
    void wf_page_range();
    void accept();

    uo_xp_textbox* printer_shown = named("sle_printer", new uo_xp_textbox);
    uo_xp_editmask* copies = named("em_copies", new uo_xp_editmask("#####"));
    uo_xpradiobutton* all_pages = named("rb_all", new uo_xpradiobutton("全部(&A)", {}, true));
    uo_xpradiobutton* current_page = named("rb_current_page", new uo_xpradiobutton("当前页(&E)"));
    uo_xpradiobutton* listed_pages = named("rb_pages", new uo_xpradiobutton("选择页数(&R)："));
    uo_xp_textbox* range = named("sle_page_range", new uo_xp_textbox);
    uo_xpddlb* sides = named("ddlb_range", new uo_xpddlb({"全部", "奇数页", "偶数页"}, uo_xpddlb::pick_only));
    QCheckBox* to_file = named("cbx_print_to_file", new QCheckBox("(&L)打印到文件"));
    QCheckBox* collate = named("cbx_collate", new QCheckBox("(&C)精细打印"));
};
