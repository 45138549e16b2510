#include "property/payment/w_zl_fkfs_sj.h"

#include "framework/sheet.h"
#include "property/payment/events.h"
#include "property/payment/methods.h"

// Adds an event to a method's list, or changes one of its rows. The list changes only on 确定, and reaches the
// database with its method.
class w_zl_fkfs_sj final : public wroot_response {
public:
    using Parameter = EventRequest;

    explicit w_zl_fkfs_sj(const EventRequest& request)
        : wroot_response({.title = "付款事件管理", .size = {780, 0}}), events(request.events) {
        lay_out(Column{Group{"付款事件明细", form}, Row{stretch, button("cb_1", "确定(&O)", [this] { hand_over(); }),
                                                        button("cb_3", "退出(&E)", [this] { close(); })}});
        require(events, "请先选择付款方式！");
        form->set_read_only(false);
        edited = events->row(request.row);
        if (edited) {
            form->copy_row(edited);
            // Another event counts from this one's end.
            form->column("fds_jsbm")
                .read_only(!edited["fds_jsbm"].is_blank() && events->find("fds_qsbm", edited["fds_jsbm"]));
        } else {
            wf_setevent();
        }
        wf_deleteevent();
        if (request.kind != purchase_mode::mortgage)
            form->set_list_condition("fds_ejfybm", "fds_ejfybm <> ?"_sql(fee::mortgage_loan));
        form->add_list_command("fds_ejfybm", "（无）", charge_nothing);

        form->after_change("fds_jsbm", [](DataRow event) {
            if (const QString fee = fee_of_end_event(event["fds_jsbm"].text()); !fee.isEmpty())
                event.set("fds_ejfybm", fee);
        });
        form->after_change("fds_jsfs", [](DataRow event) {
            if (event["fds_jsfs"].text() == amount_mode::none)
                event.set("fds_jegs", "0");
        });
        for (const char* catalogue_button : {"kssj", "jssj"})
            form->on_button(catalogue_button, [this] {
                open_window("w_zl_fkfs_sjbrow");
                wf_deleteevent();
            });
        // Open as a sheet behind this dialog, it could not be reached: it closes, and opens afresh above the dialog.
        form->on_button("fy", [] { open_window_afresh("w_xt_ejfywh"); });
    }

private:
    static void charge_nothing(DataRow event) { event.set({{"fds_ejfybm", ""}, {"fds_jsfs", ""}, {"fds_jegs", "0"}}); }

    void wf_setevent() {
        constexpr const char* other_part_of_price = "3";
        form->insert_row({{"fds_jsfs", amount_mode::none},
                          {"fds_kxbz", other_part_of_price},
                          {"fds_ywdbm", gs_ywdbm},
                          {"fds_czybm", gs_czybm}});
    }

    // An event starts at a fixed date or where one of the method's events ends, and ends where no other one does.
    void wf_deleteevent() {
        QStringList ends;
        for (const DataRow event : events->rows())
            ends << event["fds_jsbm"].text();
        form->set_list_condition("fds_qsbm",
                                 "coalesce(digits_value(fds_qsbm), 0) < 10"_sql || one_of("fds_qsbm"_sql, ends));
        ends.removeAll(edited["fds_jsbm"].text());
        form->set_list_condition("fds_jsbm", "fds_qsbm >= ?"_sql(start_event::pay_booking_deposit) &&
                                                 !one_of("fds_qsbm"_sql, ends));
    }

    void require_at(const QString& column, bool condition, const QString& refusal) {
        if (!condition)
            form->focus_on(column);
        require(condition, refusal);
    }

    void check_period(DataRow event) {
        require_filled(*form, "fds_qsbm", "请选择起始事件!");
        if (event["fds_qsbm"].text() == start_event::given_date)
            require_at("fdd_qsrq", event["fdd_qsrq"].date() > QDate(1900, 1, 1), "请输入特定日期!");
        require_filled(*form, "fds_jsbm", "请选择结束事件!");
        require(event["fds_qsbm"] != event["fds_jsbm"], "起始办理事件不能等于结束办理事件!");
        require_filled(*form, "fdn_jgdw", "请选择时间间隔单位!");
    }

    void check_amount(DataRow event) {
        require_filled(*form, "fds_jsfs", "请选择费用计算方式!");
        require_filled(*form, "fds_jegs", "请输入金额或比例!");
        const auto figure = Decimal::parse(event["fds_jegs"].text());
        require_at("fds_jegs", figure.has_value(), "直接取费金额应为数值型数据!");
        require_at("fds_jegs", event["fds_jsfs"].text() != amount_mode::share_of_price || *figure <= 100,
                   "金额比例不能大于100% !");
    }

    static QString name_of(const Value& event) {
        return sqlca.value("select fds_qsnr from tb_zl_qssjb where fds_qsbm = ?"_sql(event)).text();
    }

    void hand_over() {
        require(form->accept_text(), {});
        const DataRow event = form->current();
        check_period(event);
        event["fds_ejfybm"].is_blank() ? charge_nothing(event) : check_amount(event);
        drop_unused_additions(event);
        event.set("fds_sjzy", event_summary({.start_code = event["fds_qsbm"].text(),
                                             .start = name_of(event["fds_qsbm"]),
                                             .given_date = event["fdd_qsrq"].date(),
                                             .length = event["fdn_jgts"].integer(),
                                             .unit = event["fdn_jgdw"].integer(),
                                             .end = name_of(event["fds_jsbm"])}));
        // A fee item may have been added meanwhile.
        events->set_list_condition("fds_ejfybm", {});
        if (!edited)
            events->set_current(events->copy_row(event));
        else
            for (const ColumnDef& column : form->definition().columns)
                if (column.compute.isEmpty() && edited[column.name] != event[column.name])
                    edited.set(column.name, event[column.name]);
        close();
    }

    DataWindow* form = grid("dw_4", "d_fkevent_1");
    DataStore* events;
    // None while one is added.
    DataRow edited;
};

REGISTER_WINDOW(w_zl_fkfs_sj);
