#include "controls/selectors/trees.h"
#include "framework/sheet.h"
#include "system/printing/page_setup.h"
#include "system/templates/library.h"
#include "system/templates/w_wztz.h"

// The catalogue of printed forms, from which one is adjusted or has its page set up.
class w_tdsz final : public wroot_sheet {
public:
    w_tdsz() : wroot_sheet({.title = "套打调整", .module = "0606", .modal = true, .size = {450, 340}}) {
        lay_out(
            Column{Grow{templates},
                   Row{stretch, named("cb_2", new uo_c_basebutton("打印设置", "clipboard01.ico", [this] { set_up(); })),
                       named("cb_1", new uo_c_basebutton("调整位置", "arrow5.ico", [this] { adjust(); })),
                       button("cb_4", "退出(&E)", [this] { close(); })}});
    }

private:
    void open() override {
        templates->ue_populate();
        if (templates->topLevelItemCount() > 0)
            templates->select(templates->topLevelItem(0));
    }

    FormTemplate selected() const {
        const auto form = find_template(templates->code());
        require(form && !form->printed_entry().isEmpty(), "请选择要设置套打参数的报表!");
        return *form;
    }

    void adjust() {
        const FormTemplate form = selected();
        open_window("w_wztz", PositionRequest{.form = form.code, .entry = form.printed_entry()});
    }

    void set_up() {
        const FormTemplate form = selected();
        DataWindow page;
        page.set_definition(form.printed_layout());
        open_window("w_printsetup_td", stru_cw_sksj{.dw1 = &page, .sklx = PrintKind::form, .bbbm = form.code});
    }

    uo_treeview* templates = named("tv_1", new uo_treeview("d_treeview_td", this));
};

REGISTER_WINDOW(w_tdsz);
