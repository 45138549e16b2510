#include "customers/contacts/record_dialog.h"
#include "customers/intentions/intention.h"

// One purchase intention of a customer, with the units that he is interested in under it. Both are stored together.
class w_kh_yxlr final : public CustomerRecordDialog {
public:
    explicit w_kh_yxlr(const Parameter& parameter)
        : CustomerRecordDialog({.title = "购买意向", .picture = "04_01_8.gif", .size = {760, 560}}, "d_kh_gmyx_detail",
                               parameter, {{"fds_yxcx", "新增朝向"}}) {
        frame(Column{record, Grow(units)}, Row{remove_unit, add_unit, stretch});
        edits({record, units}, save_changes_question);
        record->after_change("fds_xmbm", [this](DataRow row) {
            row.set("fds_dlbm", "");
            narrow_buildings();
        });
        units->on_right_click([this](DataRow, const QString&) {
            pop_up_units_menu(
                *units, [this] { add_unit->click(); }, [this] { remove_unit->click(); });
        });
    }

private:
    void open() override {
        CustomerRecordDialog::open();
        f_setwhere(*units, "fds_yxbm = ?"_sql(record->get("fds_yxbm").text()));
        narrow_buildings();
        units->set_read_only(false);
    }

    void narrow_buildings() {
        const QString project = record->get("fds_xmbm").text();
        record->set_list_condition("fds_dlbm", "fdb_scbs = 0 and fds_xmbm = ?"_sql(project) ||
                                                   "fds_dlbm = ?"_sql(record->get("fds_dlbm").text()));
    }

    QString store() override {
        // Units alone make an intention worth keeping.
        if (record->current().status() == Status::fresh && units->modified())
            record->current().set_status(Status::fresh_modified);
        // A stored intention whose units alone changed is changed too.
        if (!record->current().is_new() && units->modified())
            record->current().set({{"fds_xgczy", gs_czybm}, {"fdd_xgsj", get_datetime()}});
        const QString code = store_intention(*record, customer());
        store_units_of_interest(*units, customer(), code);
        return code;
    }

    DataWindow* units = grid("dw_3", "d_jd_yxfjlr");
    uo_c_basebutton* remove_unit =
        button("cb_1", "清除房间", [this] { remove_unit_of_interest(*units, Removal::with_the_save); });
    uo_c_basebutton* add_unit = button("cb_2", "意向房间", [this] { pick_units_of_interest(*units, customer()); });
};

REGISTER_WINDOW(w_kh_yxlr);
