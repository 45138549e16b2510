#include "customers/contacts/follow_up_times.h"
#include "customers/contacts/record_dialog.h"

// One follow-up of a customer, with the real times of the visit. A new one starts now; once edited here it is done.
class w_kh_lxhdlr_js final : public CustomerRecordDialog {
public:
    explicit w_kh_lxhdlr_js(const Parameter& parameter)
        : CustomerRecordDialog({.title = "跟踪回访", .picture = "04_01_7.gif", .size = {620, 0}}, "d_kh_lxhdlr_js",
                               parameter) {
        frame(record, related_intentions());
        record->after_change("fdd_jskssj", [](DataRow row) { row.set("fdd_jsjssj", end_of_visit(row)); });
        record->after_change("fdd_sjcxsj", [](DataRow row) {
            // A length that is taken away is none.
            if (row["fdd_sjcxsj"].is_null())
                row.set("fdd_sjcxsj", 0);
            row.set("fdd_jsjssj", end_of_visit(row));
        });
        record->after_change("fdd_jsjssj", [](DataRow row) { row.set("fdd_sjcxsj", minutes_of_visit(row)); });
    }

private:
    Fields defaults() const override {
        Fields preset = {{"fds_czybm", gi_fdb_xsy ? gs_czybm : ""}};
        // Without a customer a follow-up has no project nor times to start with.
        if (request.customer.isEmpty())
            return preset;
        const DateTime now = get_datetime();
        return {preset.front(),
                {"fds_xmbm", sqlca.value("select fds_xmbm from tb_kh_khzlb where fds_khbm = ?"_sql(customer()))},
                {"fdd_kssj", now},
                {"fdd_jssj", now},
                {"fdd_jskssj", now},
                {"fdd_jsjssj", now}};
    }

    void open() override {
        CustomerRecordDialog::open();
        // A salesman who sees only his own records makes his follow-ups himself.
        record->column("fds_czybm")
            .read_only(record->current().is_new() && !request.customer.isEmpty() && gi_fdb_xsy && gi_fdb_ckqx);
    }

    bool wf_save_check() override {
        require_entered("fds_hdzt", "请输入回访主题！");
        return true;
    }

    QString store() override {
        if (!record->current().is_new())
            record->set("fdb_wcbz", 1);
        return CustomerRecordDialog::store();
    }
};

REGISTER_WINDOW(w_kh_lxhdlr_js);
