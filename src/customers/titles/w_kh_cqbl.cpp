#include "customers/titles/after_sale.h"
#include "customers/titles/settlement.h"
#include "system/templates/form_print.h"

// Titles: the property title of each signed sale through its steps, with the deed tax and the fees collected for the
// buyer. A title record comes from the area settlement; here it is completed and printed.
class w_kh_cqbl final : public after_sale_sheet {
public:
    w_kh_cqbl()
        : after_sale_sheet({.title = "产权办理", .module = "0310", .picture = "04_10_1.gif", .menu = true},
                           "tb_xs_xsdjb_fds_gmfs = ?"_sql(sale_type::contracted)) {
        add_toolbar({"EDIT", "SAVE", "REPORT", "EXIT", "HELP"});
        leaves_by(*toolbar()->button("EXIT"), [this] { return closequery(); });
        lay_out(SplitDown{{sales(), 1}, {Column{Row{stretch, slip, attorney}, Scroll{form, Qt::Vertical}}, 1}});
        start_at_search();
        run(records);

        form->after_change("fdb_blbs", [](DataRow title) {
            title.set("fdd_blrq", title["fdb_blbs"].integer() == 1 ? Value(get_datetime()) : null);
        });
        form->after_change("fdn_qsbl", [](DataRow title) {
            title.set("fdn_cqsf", deed_tax_of(title, title_places()));
            add_up(title);
        });
        for (const char* fee : collected_columns)
            form->after_change(fee, add_up);
    }

private:
    static constexpr const char *slip_right = "031012", *attorney_right = "031013";

    static void add_up(DataRow title) { title.set("fdn_dsje", collected_of(title)); }

    // A sale that has not been settled yet has no title record, and nothing can be done to it here.
    void show_sale(const QString& sale) override {
        form->reset();
        if (!sale.isEmpty())
            f_setwhere(*form, "tb_kh_cqblb.fds_xsdjh = ?"_sql(sale));
    }

    void ue_action_openedit() override {
        if (!form->get("fds_xsdjh").is_blank())
            after_sale_sheet::ue_action_openedit();
    }

    // Titles are made by the area settlement, never here.
    void ue_action_new() override {}
    void ue_action_del() override {}

    // Both show what is stored for the title's unit; the slip offers to store the edits first.
    void print(const QString& window, const QString& form_code) {
        const QString unit = form->get("fds_fcbm").text();
        if (unit.isEmpty())
            return;
        open_window(window, FormRequest{.form = form_code, .keys = {unit}});
    }

    DataWindow* form = grid("dw_3", "d_kh_cqbl");
    EditTogether records{*form, manner()};
    uo_c_basebutton* slip = button("cb_4", "面积结算单", slip_right, [this] {
        if (form->current() && records.may_leave(EditCycle::Unsaved::kept))
            print("w_xt_pjdy_cq", "011");
    });
    uo_c_basebutton* attorney = button("cb_1", "产权委托书", attorney_right, [this] { print("w_kh_cqwts_td", "012"); });
};

REGISTER_WINDOW(w_kh_cqbl);
