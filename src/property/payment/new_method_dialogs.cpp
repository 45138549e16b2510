#include "property/payment/new_method_dialogs.h"

#include "framework/sheet.h"
#include "property/payment/methods.h"

namespace {

// A dialog that stores one new payment method with ready-made events, and returns its code.
class NewMethodDialog : public wroot_response {
protected:
    NewMethodDialog(const QString& title, const QString& request) : wroot_response({.title = title, .size = {820, 0}}) {
        lay_out(Column{Group{request, form},
                       Row{stretch, button("cb_1", "确定(&Y)", [this] { saving_record([this] { store(); }); }),
                           button("cb_2", "关闭(&C)", [this] { close(); })}});
        form->set_read_only(false);
        form->set_list_condition("fds_xmbm", projects_with_units("fds_xmbm"_sql));
        follow_mortgage_kind(*form);
        form->after_change("fds_gslx", [](DataRow method) { method.set("fds_fsmc", usual_name(method["fds_gslx"])); });
    }

    // Fills the empty `events` for the method as the form now describes it.
    virtual void make_events(DataStore& events) = 0;

    DataWindow* form = grid("dw_2", "d_zl_fkfs_free");

private:
    static QString usual_name(const Value& kind) {
        if (kind.text() == purchase_mode::instalments)
            return "分期付款";
        return kind.text() == purchase_mode::mortgage ? "按揭" : "一次性付款";
    }

    void store() {
        require_complete(*form);
        DataStore events("d_zl_fkfs_sjgrid");
        make_events(events);
        const QString code = store_method(*form, events);
        QApplication::beep();
        show_saved(code);
    }
    QString saved_record() const override { return form->get("fds_fsbm").text(); }
    void show_saved(const QString& code) override { close_with(code); }
};

} // namespace

// Copies a method, with its events, into a project that the operator picks.
class w_zl_fkfs_cb final : public NewMethodDialog {
public:
    using Parameter = MethodCopy;

    explicit w_zl_fkfs_cb(const MethodCopy& source)
        : NewMethodDialog("付款方式拷贝", "请选择要拷贝的目的项目及其他参数"), source_events(source.events) {
        require(source.methods && source.methods->current() && source_events, "请先选择要拷贝的付款方式！");
        form->copy_row(source.methods->current()).set({{"fds_xmbm", ""}, {"fds_fsdm", ""}});
    }

private:
    void make_events(DataStore& events) override {
        for (const DataRow event : source_events->rows())
            events.copy_row(event);
    }

    const DataStore* source_events;
};

REGISTER_WINDOW(w_zl_fkfs_cb);

// Makes a method from the standard one of its kind, property type and sale type; where there is none, the method is
// stored without events, to be given them in the method window.
class w_zl_fkfs_dr final : public NewMethodDialog {
public:
    w_zl_fkfs_dr() : NewMethodDialog("付款方式导入", "请选择要导入的付款方式及其他参数") {
        follow_project(*form);
        form->insert_row();
    }

private:
    void make_events(DataStore& events) override {
        // Whatever is no shop is paid for like a dwelling.
        const bool shop = form->get("fds_lxbm").text() == property_type::shop;
        DataStore standard("d_zl_fkfs_dr");
        f_setwhere(standard, "fds_gslx = ? and fds_wylx = ? and fds_gmfs = ?"_sql(
                                 form->get("fds_gslx"), shop ? property_type::shop : property_type::dwelling,
                                 form->get("fds_gmfs")));
        for (const DataRow line : standard.rows())
            events.copy_row(line).set({{"fds_czybm", gs_czybm}, {"fds_ywdbm", gs_ywdbm}});
    }
};

REGISTER_WINDOW(w_zl_fkfs_dr);
