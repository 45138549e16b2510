#include "platform/core/text.h"
#include "property/payment/method_sheet.h"
#include "property/payment/methods.h"
#include "property/payment/w_zl_fkfs_sj.h"

// Defines the payment methods of the projects, each with the events that a sale's schedule is planned from.
class w_zl_fkfs final : public PaymentMethodSheet {
public:
    w_zl_fkfs()
        : PaymentMethodSheet({.title = "付款方式设置", .module = "0104", .picture = "03_01_12.gif"}, "d_zl_fkfs_free") {
        add_toolbar({"NEW", "EDIT", "DEL", "SAVE", "EXIT", "HELP"});
        auto* copy = button("cb_5", "付款方式拷贝(&C)", "010411", [this] { ue_action_newcopy(); });
        auto* standard = button("cb_4", "导入标准(&I)", "010412", [this] { ue_action_drbz(); });
        copy->set_picture("DISKS04.ICO");
        standard->set_picture("INBOX.ICO");
        add->set_picture("Add01.ico");
        change->set_picture("edit2.ico");
        remove->set_picture("del01.ico");
        // The buttons for a method stand below the tree, and those for its events beside them, so that at a scale of
        // 1.25 on a 1024 × 768 screen all of a method's fields and five of its events are in sight with them.
        lay_out(Split{{Column{tree, copy, standard}, 1}, {method_panel(Column{add, change, remove, stretch}), 3}});
        guard("ue_action_newcopy", [copy] { require_right(copy->mk_id); });
        set_editing(false);

        follow_project(*dw_master);
        follow_mortgage_kind(*dw_master);
        limit_discounts(*dw_master);
        dw_master->after_change("fds_gslx", name_after_kind);
        dw_master->on_row_changed([this] { ue_protect(); });
        events->on_double_click([this](DataRow, const QString&) {
            if (is_editing())
                change_event();
        });
    }

private:
    // What a sale finds its method by.
    static constexpr std::array key_columns{"fds_xmbm", "fds_lxbm", "fds_gmfs", "fds_gslx"};

    static void name_after_kind(DataRow method) {
        constexpr int name_width = 30;
        method.set("fds_fsmc", gbk_left(method.shown("fds_gslx"), name_width));
        if (method["fds_gslx"].text() != purchase_mode::mortgage)
            method.set("fdn_zjqz", 0);
    }

    void ue_protect() {
        const bool in_use = has_live_sales(dw_master->get("fds_fsbm"));
        dw_master->change_definition([&](Definition& shown) {
            for (const char* column : key_columns)
                shown.column(QString(column))->read_only = in_use;
        });
    }

    void set_editing(bool on) override {
        PaymentMethodSheet::set_editing(on);
        for (uo_c_basebutton* one : {add, change, remove})
            one->setEnabled(on);
    }

    void check_before_storing() override {
        const DataRow method = dw_master->current();
        // 修改 opens the blank form too.
        if (method.is_new())
            require_right(is_mkid + "01");
        PaymentMethodSheet::check_before_storing();
        // Another desk may have sold by this method since it was shown.
        if (std::ranges::any_of(key_columns, [&](const char* column) { return method.changed(column); }))
            require(!has_live_sales(method["fds_fsbm"]),
                    "该付款方式在销售登记中已被使用，不能修改项目、物业类型、购买方式和归属类型！");
        for (const DataRow event : events->rows(Buffer::deleted))
            require_never_sold(event);
    }

    void ue_action_drbz() {
        if (may_leave())
            show_stored(open_window("w_zl_fkfs_dr").text());
    }

    // Row 0 adds one.
    void open_event(int row) {
        accept_edits();
        open_window("w_zl_fkfs_sj",
                    EventRequest{.kind = dw_master->get("fds_gslx").text(), .events = events, .row = row});
    }

    void change_event() {
        if (events->current())
            open_event(events->current_row());
    }

    void delete_event() {
        const DataRow event = events->current();
        if (!event)
            return;
        require(event["fds_jsbm"].is_blank() || !events->find("fds_qsbm", event["fds_jsbm"]),
                "该付款方式中有以当前删除事件为起点的事件,不能删除");
        require_never_sold(event);
        if (confirm("真的要删除吗?", Answer::yes, "信息提示"))
            events->delete_row(event);
    }

    // The schedule of a cancelled sale still names its events.
    static void require_never_sold(DataRow event) {
        require(event.is_new() || !sqlca.exists("select 1 from tb_xs_xsdjb where fds_fsbm = ? and fdb_scbs = 0"_sql(
                                      event["fds_fsbm"])),
                "该付款方式在销售中已经使用,不能删除事件...!");
    }

    uo_c_basebutton* add = button("cb_1", "添加事件", [this] { open_event(0); });
    uo_c_basebutton* change = button("cb_3", "修改事件", [this] { change_event(); });
    uo_c_basebutton* remove = button("cb_2", "删除事件", [this] { delete_event(); });
};

REGISTER_WINDOW(w_zl_fkfs);
