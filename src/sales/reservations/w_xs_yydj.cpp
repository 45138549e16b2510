#include "customers/customer/customer_form.h"
#include "customers/intentions/intention.h"
#include "customers/rename/w_xs_khgm.h"
#include "framework/sheet.h"
#include "platform/views/grid/hint.h"
#include "sales/documents/w_xs_xsblwh.h"
#include "sales/reservations/reservation_entry.h"
#include "sales/reservations/reservation_search.h"
#include "sales/search/w_xs_fcxz.h"
#include "system/templates/form_print.h"

// Reservations: finds, enters, edits, cancels and deletes them. The event "ue_items_changed" has it read the
// subscription items again.
class w_xs_yydj final : public wroot_sheet {
public:
    w_xs_yydj() : wroot_sheet({.title = "预约登记", .module = "0202", .picture = "05_02_1.gif"}) {
        add_toolbar({"NEW", "EDIT", "DEL", "SAVE", "REPORT", "EXIT", "HELP"});
        // On a page too low for all of the reservation, its fields scroll down above the units that it intends. The
        // magnifier stands on the customer's first line, so that the fields may stop with his second line at their top.
        const Column details{commands(),
                             Scroll{Column{Row{Grow{customer}, Column{find_customer, stretch}},
                                           Row{Grow{Group{"预约信息", Column{reservation, stretch}}, 2},
                                               Grow{Group{"相关意向：", Column{intention, stretch}}, 3}}},
                                    Qt::Vertical},
                             Grow{units}};
        // On a page too low for the search, its reservations and a reservation, the reservations found give up their
        // room to the reservation.
        lay_out(SplitDown{{Yields{Column{Row{Grow{search}, button("cb_3", "查找(&F)", [this] { find_reservations(); }),
                                             button("cb_9", "筛选(&S)", [this] { filter_reservations(); })},
                                         list}},
                           1},
                          {details, 2}});
        hint_when_empty(*list,
                        "单击“查找”列出预约，或单击“新增”登记一笔预约。新楼盘请先在“认购项目维护”中启用一个认购项目。");
        edits({customer, reservation, intention, units}, "有数据尚未保存，你需要保存吗？", Answer::no);
        lists_records(*list);

        list->before_row_change([this] { return may_leave(); });
        list->on_row_changed([this] { show_listed(); });
        for (const char* way_out : {"cb_3", "cb_9"})
            leaves_by(*findChild<QWidget*>(way_out));
        leaves_by(*list);
        leaves_by(*toolbar()->button("NEW"));
        leaves_by(*toolbar()->button("EXIT"), [this] { return closequery(); });
        list->on_click([this](DataRow row, const QString&) {
            if (row == list->current() && is_editing() && may_leave())
                show_listed();
        });

        set_up_customer_strip(*customer);
        set_up_intention_form(*intention);
        reservation->column("fds_xsybm").read_only(gi_fdb_ckqx);
        units->on_right_click([this](DataRow, const QString&) { offer_units_menu(); });
        handle("ue_items_changed", [this] {
            entry.offer_items();
            search->scope->fill(offered_items());
        });

        // Handling their buttons makes the forms of the reservation and the intention. Made only now, when the blank
        // reservation is on them, they draw their fields once rather than again.
        entry.show({});
        wroot_sheet::set_editing(false);
        reservation->on_button("cb_11", needing("16", no_right_text, [this] { pick_unit(); }));
        reservation->on_button("cb_12", needing("17", no_right_text, [this] { open_shares(); }));
        findChild<QWidget*>("cb_11")->setToolTip("选择保留房间");
        findChild<QWidget*>("cb_12")->setToolTip("提成比例维护");
        intention->on_button("cb_1", [this] { note_units(); });
        enable_buttons();
        // The salesperson starts from the search, which comes into sight where the page is short of room.
        search->scope->setFocus();
    }

private:
    // The list

    void find_reservations() {
        if (!may_leave())
            return;
        find_deals(*list, search->condition());
        show_listed();
    }

    void filter_reservations() {
        if (may_leave())
            open_window("wroot_dw_query", str_result_column{list, list, str_result_column::filter_rows});
    }

    void show_listed() { show_reservation(list->get(listed_reservation).text()); }

    void show_reservation(const QString& code) {
        entry.show(code);
        set_editing(false);
    }

    // Shows the reservation as it is stored, and makes it the list's current row without searching again.
    void ue_rowcopy(const QString& code) {
        list_deal(*list, "tb_xs_yydjb.fds_yybm = ?"_sql(code));
        show_reservation(code);
    }
    QString saved_record() const override { return entry.code(); }
    void show_saved(const QString& code) override { ue_rowcopy(code); }

    void unlist(const QString& code) {
        if (const DataRow row = list->find(listed_reservation, code))
            list->discard_row(row);
        show_listed();
    }

    // Entering and saving

    void set_editing(bool on) override {
        wroot_sheet::set_editing(on);
        enable_buttons();
    }

    void enable_buttons() {
        const auto enable = [this](const char* name, bool enabled) { findChild<QWidget*>(name)->setEnabled(enabled); };
        const bool on = is_editing(), is_stored = !entry.code().isEmpty();
        enable("cb_1", may_note_units());
        enable("cb_11", on);
        enable("cb_5", on && !is_stored);
        enable("cb_12", on && is_stored);
        for (const char* name : {"cb_6", "cb_7", "cb_8"})
            enable(name, !entry.is_cancelled());
    }

    void discard_changes() override { show_reservation(entry.code()); }

    void ue_action_new() override {
        if (!may_leave())
            return;
        list->set_current(0);
        entry.start_new();
        set_editing(true);
        customer->focus_on("fds_khmc");
    }

    void ue_action_openedit() override {
        if (!entry.code().isEmpty() && !entry.is_cancelled() && !entry.is_sold()) {
            // Cancelled or sold in another page or at another desk since it was shown: told before anything is typed.
            entry.check_stored(true);
            set_editing(true);
            customer->focus_on();
        }
    }

    void ue_action_save() override {
        accept_edits();
        if (!has_changes())
            return show_reservation(entry.code());
        wf_save_check();
        entry.save();
        show_saved(entry.code());
    }

    void wf_save_check() {
        check_customer(*customer, ReservationEntry::number_rules);
        require_filled(*reservation, "fds_rgxmbm", "请选择认购项目！");
        require_filled(*reservation, "fds_yybh", "请输入认购编号！");
        entry.require_number_free();
        require_filled(*reservation, "fds_xsybm", "请选择销售员！");
    }

    // The dialog's exit button answers with the empty code, which ends the hold; its close box answers nothing.
    void pick_unit() {
        accept_edits();
        const Value unit =
            open_window("w_xs_fcxz", UnitPickRequest{entry.units_on_offer(), reservation->get("fds_xmbm").text()});
        if (!unit.is_null())
            entry.hold(unit.text());
    }

    void open_shares() {
        open_window("w_xs_xsblwh", SharesRequest{.deal = entry.code(), .kind = deal_kind::reservation});
    }

    // The units of interest change only while the reservation is being entered or edited.
    bool may_note_units() const { return is_editing(); }

    void note_units() {
        if (may_note_units())
            pick_units_of_interest(*units, buyer("fds_khbm"), reservation->get("fds_xmbm").text());
    }

    void offer_units_menu() {
        if (may_note_units() && !buyer("fds_khbm").isEmpty() && !entry.is_cancelled())
            pop_up_units_menu(
                *units, [this] { note_units(); }, [this] { remove_unit_of_interest(*units, Removal::at_once); });
    }

    // What is done with a stored reservation

    // Its code. Unsaved changes are refused with `save_first`; without a reservation nothing happens.
    QString saved_reservation(const QString& save_first) {
        accept_edits();
        require(!has_changes(), save_first);
        require(!entry.code().isEmpty(), {});
        return entry.code();
    }

    void ue_action_del() override {
        const QString code = entry.code();
        if (entry.is_cancelled())
            return;
        if (!code.isEmpty())
            require_deletable(code);
        if (!confirm("你确定要删除吗？", Answer::no))
            return;
        if (!code.isEmpty())
            delete_reservation(code);
        unlist(code);
    }

    void cancel() {
        if (entry.code().isEmpty())
            return;
        require_unsold(entry.code());
        const QString code = saved_reservation("请先保存数据后再进行更名操作！");
        if (open_window("w_xs_yydj_th", code).flag())
            unlist(code);
    }

    void print_letter() {
        const QString code = saved_reservation("请先保存数据后再进行打印操作！");
        require_live_reservation(code);
        open_window("w_yy_cysqs_td", FormRequest{.form = "001", .keys = {code}});
    }

    void rename_buyer() {
        const QString code = saved_reservation("请先保存数据后再进行更名操作！");
        require_live_reservation(code);
        require_unsold(code, "该记录已经转销售，不能修改！");
        const RenameRequest deal{.deal = code,
                                 .buyer = buyer("fds_khbm"),
                                 .project = buyer("fds_xmbm"),
                                 .credited_project = buyer("fds_gsxm"),
                                 .salesman = buyer("fds_ywy")};
        if (!open_window("w_xs_khgm", deal).is_blank())
            ue_rowcopy(code);
    }

    QString buyer(const QString& column) const { return customer->get(column).text(); }

    Row commands() {
        // `saves`: the heading of the failure of the save that the click begins.
        const auto command = [](const char* name, const char* text, const char* picture, const char* right,
                                std::function<void()> action, const QString& saves = {}) {
            auto* made = named(name, new uo_c_basebutton(text, picture, std::move(action), right));
            made->saves = saves;
            return made;
        };
        return {command("cb_4", "认购项目维护", "root.ico", "020211", [] { open_window("w_xs_rgxmwh"); }),
                command("cb_6", "诚意申请书", "clipboard01.ico", "020212", [this] { print_letter(); }),
                command("cb_7", "客户更名", "012.ico", "020213", [this] { rename_buyer(); }),
                command(
                    "cb_8", "退单处理", "00.ico", "020214", [this] { cancel(); }, "保存失败！"),
                command("cb_10", "意向分析", "GRAPH11.ICO", "020215", [] { open_window("w_xs_yydj_yxfx"); }),
                stretch};
    }

    DealSearch* search = reservation_search(ends_with, "退单");
    DataWindow* list = grid("dw_6", "d_xs_yydjb_sheet");
    DataWindow* customer = grid("dw_1", "d_xs_yydj_kh");
    DataWindow* reservation = grid("dw_2", "d_xs_yydjb_detail");
    DataWindow* intention = grid("dw_3", "d_xs_gmyx_detail");
    DataWindow* units = grid("dw_5", "d_yydj_yxfjlr");
    QWidget* find_customer = named("cb_5", customer_button([this] { entry.choose_customer(look_up_customer()); }));
    ReservationEntry entry{*customer, *reservation, *intention, *units};
};

REGISTER_WINDOW(w_xs_yydj);
