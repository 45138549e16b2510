#pragma once

#include "platform/db/sql.h"

class DataWindow;

// A window that is opened with something declares it as its `Parameter`, and the opener hands that over whole:
// a small struct, in the window's header, where more than one thing is given. `open_window` refuses any other type.
//     // What w_zl_tpwh is opened with.
//     struct PictureRequest {
//         QString kind, owner;
//         // Keeps them, or only shows them.
//         bool editable = false;
//     };
//     // The opener:
//     open_window("w_zl_tpwh", PictureRequest{.kind = picture_kind::project, .owner = code});
//     // The window:
//     using Parameter = PictureRequest;
//     explicit w_zl_tpwh(const PictureRequest& request);

// What is printed; each kind keeps its page set-up in its own catalogue.
enum class PrintKind { report, form };

// For the print options and the page set-ups.
struct stru_cw_sksj {
    DataWindow* dw1 = nullptr;
    PrintKind sklx = PrintKind::report;
    // The template's or the report's code.
    QString bbbm;
};

// For the filter dialog.
struct str_result_column {
    // Whether its conditions retrieve `adw_result` again or filter the rows that it holds.
    enum class Mode { retrieve_again, filter_rows };
    using enum Mode;

    DataWindow* adw_result = nullptr;
    // Whose columns are offered; by default those of `adw_result`.
    DataWindow* adw_column = nullptr;
    Mode ai_bz = retrieve_again;
    // The caller's own condition and filter rule, which stay in force.
    Sql as_where;
    QString as_filter;
};
