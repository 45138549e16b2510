#include "controls/inputs/caption.h"
#include "controls/inputs/edits.h"
#include "customers/contacts/record_dialog.h"
#include "customers/customer/customer_form.h"
#include "customers/intentions/intention.h"
#include "framework/sheet.h"
#include "platform/views/grid/hint.h"
#include "system/dictionary/dictionary.h"

// The reception desk: a customer, one of his visits, his latest intention and the units that he is interested in.
class w_xs_jdjl final : public wroot_sheet {
public:
    w_xs_jdjl() : wroot_sheet({.title = "接待记录", .module = "0201", .picture = "05_01_1.gif"}) {
        add_toolbar({"NEW", "EDIT", "DEL", "SAVE", "REPORT", "EXIT", "HELP"});
        const Row search_bar{new Caption("接待日期"),
                             first_day,
                             new Caption("-"),
                             last_day,
                             new Caption("客户查找"),
                             typed,
                             search_button,
                             stretch,
                             history,
                             questionnaire,
                             contacts};
        // On a page too low for the visit and its units, the fields scroll down above the units, whose buttons stay
        // in sight beside them.
        const Column reception{
            Scroll{Column{Row{Grow(Column{customer, visit}), Column{lookup, stretch}}, Group{"意向选择", intention}},
                   Qt::Vertical},
            Row{Grow{units}, Column{new_intention, add_unit, remove_unit, stretch}}};
        lay_out(Column{search_bar, Split{{visits, 1}, {reception, 3}}});
        hint_when_empty(*visits, "单击“查找”列出接待记录，或单击“新增”接待一位客户。");
        history->hide();
        history->setEnabled(false);
        edits({customer, intention, units, visit}, "有数据尚未保存，你需要保存吗？", Answer::no);
        handle("ue_action_reset", [this] { ue_action_reset(); });
        leaves_by(*search_button);

        set_up_customer_form(*customer);
        set_up_visit();
        set_up_intention_form(*intention);
        units->on_right_click([this](DataRow, const QString&) {
            if (!is_fds_khbm().isEmpty())
                pop_up_units_menu(
                    *units, [this] { add_unit->click(); }, [this] { remove_unit->click(); });
        });
        visits->on_click([this](DataRow line, const QString&) { ue_retrieve(line); });
        visits->on_double_click([this](DataRow line, const QString&) { ue_retrieve(line); }); // and Enter
        when(typed, &QLineEdit::returnPressed, [this] { search(); });

        show_reception({}, {});
    }

private:
    static constexpr NumberRules number_rules{.missing = BadNumber::refuse, .taken = BadNumber::refuse};

    void set_up_visit() {
        use_dictionary(*visit, {{"fds_sjxz", "新增主题"}});
        visit->add_list_command("fds_ggbm", "取消选择", [](DataRow row) { row.enter("fds_ggbm", ""); });
        visit->column("fds_jdr").read_only(gi_fdb_xsy && gi_fdb_ckqx);
        visit->on_focus([this](const QString& column) {
            if (QWidget* editor = visit->editor(column); editor && column == "fds_sjms")
                editor->installEventFilter(this);
        });
        visit->on_row_changed([this] {
            const Sql colleagues =
                "fds_czybm in (select p.fds_czybm from tb_gy_xmsqb p where {})"_sql(gs_sqxm("p.fds_xmbm"_sql));
            visit->set_list_condition("fds_jdr", colleagues || "fds_czybm = ?"_sql(visit->get("fds_jdr").text()));
        });
    }

    // Enter leads from the description back to the address, which a visitor gives last.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
        if (!key || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            key->modifiers() & ~Qt::KeypadModifier || watched != visit->editor("fds_sjms"))
            return false;
        guarded([this] {
            if (visit->accept_text())
                customer->focus_on("fds_txdz");
        });
        return true;
    }

    // Empty until the customer on screen is stored.
    QString is_fds_khbm() const { return customer->get("fds_khbm").text(); }
    QString visit_code() const { return visit->get("fds_bm").text(); }
    DataRow line_of(const QString& code) const { return visits->find("tb_xs_lfmxb_fds_bm", code); }

    void set_editing(bool on) override {
        wroot_sheet::set_editing(on);
        lookup->setEnabled(on);
    }

    void discard_changes() override {
        const DataRow row = visit->current();
        show_reception(row.is_new() ? is_fds_khbm() : row.original("fds_khbm").text(), visit_code());
    }

    // Closing asks in words of its own, and leaves the screen as it is when told not to save.
    bool closequery() override { return may_leave({"要先保存数据吗？", Answer::no}, Unsaved::kept); }

    void search() {
        if (!may_leave())
            return;
        f_setwhere(*visits, customers_matching(typed->text()) && visible_customers("v.fds_czybm"_sql) &&
                                between_days("v.fdd_jdrq"_sql, first_day->date(), last_day->date()));
        ue_retrieve(visits->current());
    }

    void ue_retrieve(DataRow line) {
        if (!line)
            return;
        if (may_leave())
            show_reception(line["fds_khbm"].text(), line["tb_xs_lfmxb_fds_bm"].text());
        visits->set_current(line_of(visit_code()));
    }

    void show_reception(const QString& customer_code, const QString& code) {
        show_customer(*customer, customer_code);
        // A visit is numbered when it is stored.
        if (code.isEmpty())
            visit->reset();
        if (code.isEmpty() || f_setwhere(*visit, "fds_bm = ?"_sql(code)) == 0)
            visit->insert_row();
        show_latest_intention({});
        set_editing(false);
    }

    // A customer without one gets an empty one for `project`.
    void show_latest_intention(const QString& project) {
        const Value latest = sqlca.value(R"(
            select fds_yxbm from tb_kh_gmyxb where fds_khbm = ? order by length(fds_yxbm) desc, fds_yxbm desc limit 1
        )"_sql(is_fds_khbm()));
        if (latest.is_null())
            return clear_intention(project);
        f_setwhere(*intention, "fds_yxbm = ?"_sql(latest));
        f_setwhere(*units, "fds_yxbm = ?"_sql(latest));
    }

    void clear_intention(const QString& project) {
        start_new_intention(*intention, project);
        units->reset();
    }

    void ue_action_reselectrow() override {
        show_customer(*customer, is_fds_khbm());
        customer->set_read_only(true);
    }
    bool acts_without_button(const QString& event) const override { return event == "ue_action_reselectrow"; }

    void ue_action_query() override {
        if (!may_leave())
            return;
        if (const QString code = look_up_customer(); !code.isEmpty())
            show_reception(code, {});
    }

    void ue_action_new() override {
        if (!may_leave())
            return;
        start_new_customer(*customer, customer_state::potential, {{"fds_ylzt", customer_state::potential}});
        visit->reset();
        visit->insert_row({{"fdd_jdrq", f_getsysdate()}, {"fds_jdr", gi_fdb_xsy ? gs_czybm : ""}});
        clear_intention(gs_xmbm);
        set_editing(true);
        customer->focus_on("fds_khmc");
    }

    void ue_action_openedit() override {
        if (!is_fds_khbm().isEmpty())
            set_editing(true);
    }

    // The visit on screen becomes that of a customer who is on file.
    void attach_to_customer() {
        const QString code = look_up_customer();
        if (code.isEmpty())
            return;
        show_customer(*customer, code);
        show_latest_intention(gs_xmbm);
        if (!visit->current().is_new() && visit->get("fds_khbm") != Value(code))
            visit->current().set({{"fds_khbm", code}, {"fds_xmbm", customer->get("fds_xmbm")}});
    }

    void start_further_intention() {
        if (!may_leave())
            return;
        clear_intention({});
        intention->set_read_only(false);
        intention->focus_on();
    }

    void wf_save_check() {
        check_customer(*customer, number_rules);
        require_filled(*customer, "fds_xmbm", "请选择归属楼盘！");
        require_filled(*visit, "fds_jdr", "请输入接待员！");
        require_filled(*visit, "fds_sjxz", "请输入接待主题！");
    }

    void ue_action_save() override {
        accept_edits();
        if (!has_changes())
            return;
        wf_save_check();
        transact("数据存盘失败！", [this] { store_reception(); });
        set_editing(false);
        list_visit();
    }

    void store_reception() {
        // The three make one record: each is stored and stamped, whichever was edited.
        for (DataWindow* form : {customer, intention, visit})
            form->set(form->current().is_new() ? "fdd_cjsj" : "fdd_xgsj", get_datetime());
        if (customer->get("fds_hdbm").is_blank() && !visit->get("fds_ggbm").is_blank())
            customer->set("fds_hdbm", visit->get("fds_ggbm"));

        const QString code = store_customer(*customer, visit->get("fds_jdr").text(), number_rules);
        store_units_of_interest(*units, code, store_intention(*intention, code));
        const DataRow row = visit->current();
        if (row.is_new())
            row.set({{"fds_bm", next_customer_record("tb_xs_lfmxb", "fds_bm", code)},
                     {"fds_khbm", code},
                     {"fds_xmbm", customer->get("fds_xmbm")},
                     {"fds_czybm", gs_czybm},
                     {"fds_ywdbm", gs_ywdbm}});
        stamp(*visit, row);
        visit->save();
    }

    // Brings the visit's line up to date, or adds it below the current one.
    void list_visit() {
        DataRow line = line_of(visit_code());
        if (!line)
            line = visits->insert_row({}, visits->current_row() + 1);
        for (const QString column : {"fds_khbm", "fds_khbh", "fds_khmc", "fds_zt"})
            line.set(column, customer->get(column));
        for (const QString column : {"fds_bm", "fdd_jdrq", "fds_jdr", "fds_rsfs", "fds_sjxz", "fds_ggbm"})
            line.set("tb_xs_lfmxb_" + column, visit->get(column));
        f_childretrieve("tb_xs_lfmxb_fds_sjxz", *visits); // the subject may be a new one
        visits->set_current(line);
    }

    void ue_action_del() override {
        if (visit->current().is_new()) {
            show_reception({}, {});
            trigger("ue_action_new");
        } else if (confirm("您确认要删除该客户的此条的接待记录吗？")) {
            transact("删除失败！",
                     [&] { sqlca.execute("delete from tb_xs_lfmxb where fds_bm = ?"_sql(visit_code())); });
            ue_action_reset();
        }
    }

    void ue_action_reset() {
        show_reception({}, {});
        search();
    }

    CustomerRecordRequest about_customer(const QString& record = {}) const {
        return CustomerRecordRequest{
            .record = {.key = record}, .customer = is_fds_khbm(), .customer_name = customer->get("fds_khmc").text()};
    }

    void open_latest_contact() {
        const Value latest = sqlca.value(R"(
            select fds_lxrbm from tb_kh_qtlxr where fds_khbm = ? order by length(fds_lxrbm) desc, fds_lxrbm desc limit 1
        )"_sql(is_fds_khbm()));
        open_window("w_kh_qtlxrlr", about_customer(latest.text()));
    }

    // A button that does nothing until the customer on screen is stored.
    uo_c_basebutton* customer_action(const QString& name, const QString& text, const QString& picture,
                                     const QString& right, std::function<void()> action) {
        const auto if_stored = [this, action = std::move(action)] {
            if (!is_fds_khbm().isEmpty())
                action();
        };
        return named(name, new uo_c_basebutton(text, picture, if_stored, right));
    }

    // The search goes back to the first visit on file, or else to New Year's Day.
    static QDate first_visit_day() {
        const QDate today = f_getsysdate();
        return sqlca.value("select min(fdd_jdrq) from tb_xs_lfmxb"_sql).or_else(QDate(today.year(), 1, 1)).date();
    }

    uo_xp_editdatemask* first_day = named("uo_3", new uo_xp_editdatemask(first_visit_day()));
    uo_xp_editdatemask* last_day = named("uo_4", new uo_xp_editdatemask);
    uo_xp_textbox* typed = named("uo_2", new uo_xp_textbox);
    DataWindow* visits = grid("dw_4", "d_xs_jdjl_khcx");
    DataWindow* customer = grid("dw_1", "d_xs_jdjl_khzl");
    DataWindow* visit = grid("dw_5", "d_xs_jdjl_detail");
    DataWindow* intention = grid("dw_2", "d_xs_jdjl_yxfj");
    DataWindow* units = grid("dw_3", "d_jd_yxfjlr");

    uo_c_basebutton* search_button = button("cb_3", "查找(&F)", [this] { search(); });
    uo_c_basebutton* lookup = named("cb_8", customer_button([this] { attach_to_customer(); }));
    uo_c_basebutton* questionnaire = customer_action("cb_4", "问卷调查", "POSTL.ICO", "020111",
                                                     [this] { open_window("w_kh_khwjb", is_fds_khbm()); });
    uo_c_basebutton* contacts =
        customer_action("cb_6", "其他联系人", "find07.ICO", "020112", [this] { open_latest_contact(); });
    uo_c_basebutton* history = customer_action("cb_5", "接待历史", "oo.ico", "020112",
                                               [this] { open_window("w_xs_jdjl_ls", about_customer()); });
    uo_c_basebutton* new_intention =
        customer_action("cb_7", "新增意向", "Add01.ico", "020115", [this] { start_further_intention(); });
    uo_c_basebutton* add_unit = customer_action("cb_2", "意向房间", "Find01.ico", "020113",
                                                [this] { pick_units_of_interest(*units, is_fds_khbm()); });
    uo_c_basebutton* remove_unit = customer_action("cb_1", "清除房间", "del01.ico", "020114",
                                                   [this] { remove_unit_of_interest(*units, Removal::with_the_save); });
};

REGISTER_WINDOW(w_xs_jdjl);
