#pragma once

#include "framework/sheet.h"

// Printing a business document on a form of the catalogue. A new form is three things, all in the folder of its
// feature; src/sales/reservations/intent_letter.* is the model.
//
// 1. Its layouts, of the `page` style, whose SELECT names its tables as the openers' conditions do. What the paper
//    has already is marked `preprinted`; the designer lists the fields that have a `label`.
//        d_xs_xddy: {style: page, select: ..., objects: ...}
//        d_xs_xddy_td: {like: d_xs_xddy, overprint: true}
// 2. Its catalogue row, in a small .sql file. `fdb_dylx` 1 lists it in 套打调整; `fdb_dyfs` 1 prints the whole form on
//    blank paper; the paper is 9 for A4, or 0 for a layout with a size of its own; orientation 1 is landscape.
//        insert into tb_gy_tdmc (fds_tdbm, fds_tdmc, fdb_dylx, fds_sjck, fds_tdck, fdb_dyfs, fdn_dyfx, fdn_dysz)
//        values ('004', '购房订单', 1, 'd_xs_xddy', 'd_xs_xddy_td', 1, 2, 9);
// 3. Its window, and whoever opens it:
//        REGISTER_FORM_WINDOW(w_xs_xddy_td, "订单打印", "05_04_9.gif");
//        open_window("w_xs_xddy_td", FormRequest{.form = "004", .rows = "tb_xs_xsdjb.fds_xsdjh = ?"_sql(sale)});

// Prints the documents that `condition` picks at once, without a window. False when the operator backed out. Throws
// Refusal for a missing template, and when the condition is empty or picks nothing.
bool print_form(const QString& code, const Sql& condition);

// What a form's window is opened with.
struct FormRequest {
    // The template's code.
    QString form;
    // The documents to fill in.
    Sql rows;
};

// Shows documents filled into a form, and prints them.
class w_xt_pjdy : public wroot_sheet {
public:
    using Parameter = FormRequest;
    explicit w_xt_pjdy(const FormRequest& document, const QString& title = "票据打印",
                       const QString& picture = "06_02_4.gif");

    // A bill printed to a file is told from the others of the day by its number.
    QString file_name() const override;

private:
    void open() override;
    void ue_action_print() override;
    void ue_help() override;
    void toggle_preview();

    const FormRequest request_;
    DataWindow* shown = named("dw_1", new DataWindow);
    // What goes on paper, which the preview shows.
    DataWindow* printed = named("dw_2", new DataWindow);
};

// A descendant that differs in its title and its heading picture.
#define REGISTER_FORM_WINDOW(Class, title, picture)                                                                    \
    class Class final : public w_xt_pjdy {                                                                             \
    public:                                                                                                            \
        explicit Class(const FormRequest& document) : w_xt_pjdy(document, title, picture) {}                           \
    };                                                                                                                 \
    REGISTER_WINDOW(Class)
