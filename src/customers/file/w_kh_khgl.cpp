#include "controls/inputs/caption.h"
#include "controls/inputs/edits.h"
#include "controls/selectors/code_tree.h"
#include "customers/contacts/record_dialog.h"
#include "customers/customer/customer_form.h"
#include "customers/intentions/intention.h"
#include "customers/transfers/transfer.h"
#include "framework/menus.h"
#include "framework/sheet.h"
#include "functions/export_import.h"
#include "platform/runtime/pictures.h"
#include "platform/views/grid/hint.h"
#include "system/dictionary/dictionary.h"

#include <QTabWidget>
#include <set>

namespace {

// Each named as the customer's state column shows it.
struct State {
    const char* code;
    const char* picture;
};

constexpr std::array states{
    State{customer_state::potential, "SCDRESTL.ICO"}, State{customer_state::sincere, "SCDREQL.ICO"},
    State{customer_state::intending, "SCDRESNL1.ICO"}, State{customer_state::buyer, "SCDRESPL.ICO"},
    State{customer_state::former, "SCDRESNL.ICO"}};

const char* picture_of(const QString& state) {
    for (const State& one : states)
        if (state == one.code)
            return one.picture;
    return states[0].picture;
}

// One page of the customer's history. A page without a dialog only lists.
struct HistoryPage {
    const char* caption;
    const char* picture;
    const char* list;
    const char* definition;
    const char* table = "";
    const char* key = "";
    const char* dialog = "";
    const char* record = ""; // what its pop-up menu calls a record
    const char* verb = "";   // and how it starts one
    // Its rows of one customer.
    SqlPattern<1> of_customer = "fds_khbm = ?"_sql;
    // The flag of a record that is done: the page lists only those, and a record entered here is done.
    const char* done = nullptr;
    // Removes a record once the operator agrees, and says whether it went; by default it is deleted from its table.
    bool (*remove)(const QString& code) = nullptr;
};

const std::array history_pages{HistoryPage{.caption = "接待记录",
                                           .picture = "DFVS.ICO",
                                           .list = "dw_4",
                                           .definition = "d_kh_jdjl",
                                           .table = "tb_xs_lfmxb",
                                           .key = "fds_bm",
                                           .dialog = "w_kh_lxhdlr",
                                           .record = "接待记录",
                                           .verb = "新建"},
                               HistoryPage{.caption = "跟踪回访",
                                           .picture = "book16.ico",
                                           .list = "dw_5",
                                           .definition = "d_kh_lxhd",
                                           .table = "tb_kh_lxhdb",
                                           .key = "fds_hdbm",
                                           .dialog = "w_kh_lxhdlr_js",
                                           .record = "回访记录",
                                           .verb = "新建",
                                           .done = "fdb_wcbz"},
                               HistoryPage{.caption = "意向",
                                           .picture = "ico159.ico",
                                           .list = "dw_6",
                                           .definition = "d_kh_gmyx",
                                           .table = "tb_kh_gmyxb",
                                           .key = "fds_yxbm",
                                           .dialog = "w_kh_yxlr",
                                           .record = "购买意向",
                                           .verb = "新建",
                                           .remove = remove_intention},
                               HistoryPage{.caption = "销售",
                                           .picture = "AAA.ICO",
                                           .list = "dw_7",
                                           .definition = "d_kh_xszl",
                                           .of_customer = "s.fds_khbm = ?"_sql},
                               HistoryPage{.caption = "联系人",
                                           .picture = "arrow5.ico",
                                           .list = "dw_10",
                                           .definition = "d_kh_qtlxr",
                                           .table = "tb_kh_qtlxr",
                                           .key = "fds_lxrbm",
                                           .dialog = "w_kh_qtlxrlr",
                                           .record = "其他联系人",
                                           .verb = "新增"}};

enum FormPage { basic_page, detail_page, related_page };

} // namespace

// The customer file: the customers whom the operator may see, by state, one customer's particulars and his history.
// New customers come from the reception, the reservation and the sale; here they are kept.
class w_kh_khgl final : public wroot_sheet {
public:
    w_kh_khgl() : wroot_sheet({.title = "客户管理", .module = "0303", .picture = "04_01_1.gif"}) {
        add_toolbar({"EDIT", "DEL", "SAVE", "REPORT", "EXPORT", "EXIT", "HELP"});
        for (const HistoryPage& page : history_pages)
            lists.push_back(grid(page.list, page.definition));

        // On a small screen the customer's fields scroll down, above the lists of his history.
        const Tabs form_pages(form_tabs, {{"基本信息", Scroll{Column{basic, stretch}, Qt::Vertical}},
                                          {"详细信息", Scroll{Column{detail, stretch}, Qt::Vertical}},
                                          {"相关信息", Row{Column{related, stretch}, grants}}});
        const Tabs history(history_tabs, {{history_pages[0].caption, lists[0]},
                                          {history_pages[1].caption, lists[1]},
                                          {history_pages[2].caption, lists[2]},
                                          {history_pages[3].caption, lists[3]},
                                          {history_pages[4].caption, lists[4]}});
        lay_out(Column{
            Row{new Caption("客户查找："), typed, search_button, stretch, questionnaire, project_move, salesman_move},
            Split{{tree, 1},
                  {SplitDown{{form_pages, 1}, {Yields{Column{Row{stretch, records_button}, history}}, 1}}, 3}}});
        for (int index = 0; const HistoryPage& page : history_pages)
            history_tabs->setTabIcon(index++, icon(page.picture));
        edits({basic, detail}, "需要保存当前数据吗？");
        ask_on_closing({"要先保存数据吗？", Answer::no});

        set_up_form();
        set_up_history();
        set_up_related();
        when(form_tabs, &QTabWidget::currentChanged, [this] { follow_form_page(); });
        when(history_tabs, &QTabWidget::currentChanged, [this] { follow_history_page(); });
        when(typed, &QLineEdit::returnPressed, [this] { search(); });
        tree->may_leave = [this] { return may_leave(); };
        tree->on_select = [this] {
            if (tree->level() == customer_level)
                show_customer(tree->code());
        };
        build_tree();
        follow_history_page();
    }

private:
    enum Level { root_level = 1, state_level, customer_level };

    // Setting up

    void set_up_form() {
        detail->share_rows_of(*basic);
        set_up_customer_form(*basic);
        use_dictionary(*detail);
        // A search may find several customers, whom both pages go through together, each shown as he is stored.
        basic->on_row_changed([this] {
            if (detail->current_row() != basic->current_row())
                detail->set_current(basic->current_row());
            follow_customer();
        });
        detail->on_row_changed([this] {
            if (basic->current_row() != detail->current_row())
                basic->set_current(detail->current_row());
        });
        for (DataWindow* page : {basic, detail})
            goes_through_found(*page);
        basic->insert_row();
    }

    void set_up_history() {
        for (std::size_t page = 0; page < lists.size(); ++page) {
            DataWindow* list = lists[page];
            if (!has_records(page))
                continue;
            list->on_right_click([this, page](DataRow, const QString&) { pop_up_records(page, nullptr); });
            list->on_double_click([this, page](DataRow row, const QString&) {
                if (!row)
                    return;
                require_right(records_button->mk_id);
                edit_record(page);
            });
        }
    }

    void set_up_related() {
        related->insert_row();
        related->after_change("fdb_gkbz", [this](DataRow row) { make_public(row); });
        related->on_button("b_gkfw", [this] { choose_who_sees(); });
    }

    void ue_postopen() override {
        if (is_super_user())
            return;
        for (int page = 0; page < history_tabs->count(); ++page)
            if (!has_right(is_mkid + QString::number(15 + page)))
                history_tabs->setTabEnabled(page, false);
        if (!has_right(is_mkid + "20"))
            form_tabs->setTabEnabled(basic_page, false);
        // One right serves both further pages.
        for (const int page : {detail_page, related_page})
            if (!has_right(is_mkid + "21"))
                form_tabs->setTabEnabled(page, false);
    }

    // The tree

    Sql of_state(const QString& state) const { return visible_customers() && "tb_kh_khzlb.fds_zt = ?"_sql(state); }

    void build_tree() {
        tree->rebuild([&] {
            const CodeTree::Node root = tree->add(nullptr, "1", "客户浏览", "CreateLibrary5!");
            for (const State& state : states) {
                const CodeTree::Node node =
                    tree->add(root, state.code, basic->show_as(basic->column_index("fds_zt"), state.code));
                // Each state's customers are read when it is first opened.
                if (sqlca.exists("select 1 from tb_kh_khzlb where {}"_sql(of_state(state.code)))) {
                    waiting.insert(state.code);
                    tree->add_later(node, [this, node, code = QString(state.code)] { add_customers(code, node); });
                }
            }
            root->setExpanded(true);
        });
    }

    void add_customers(const QString& state, CodeTree::Node node) {
        waiting.erase(state);
        loaded.insert(state);
        for (const Record& customer :
             sqlca.rows("select fds_khbm, fds_khmc from tb_kh_khzlb where {} order by fds_khbm"_sql(of_state(state))))
            tree->add(node, customer["fds_khbm"].text(), customer["fds_khmc"].text(), picture_of(state));
    }

    // The customer's node, in the states read so far; null when it is not among them.
    CodeTree::Node node_of(const QString& code) const {
        const CodeTree::Node root = tree->topLevelItem(0);
        for (int s = 0; root && s < root->childCount(); ++s)
            if (loaded.contains(root->child(s)->data(0, Qt::UserRole).toString()))
                for (int c = 0; c < root->child(s)->childCount(); ++c)
                    if (root->child(s)->child(c)->data(0, Qt::UserRole).toString() == code)
                        return root->child(s)->child(c);
        return nullptr;
    }

    // A customer who has just been stored for the first time joins his state.
    void ue_addrow(const QString& code, const QString& name) {
        const QString state = sqlca.value("select fds_zt from tb_kh_khzlb where fds_khbm = ?"_sql(code)).text();
        const CodeTree::Node node = tree->node_at({"1", state});
        if (!node)
            return;
        if (!loaded.contains(state)) {
            if (!waiting.contains(state))
                add_customers(state, node);
            node->setExpanded(true);
            return;
        }
        tree->add(node, code, name, picture_of(state));
        tree->select(node_of(code));
    }

    void ue_editrow(const QString& code, const QString& name) {
        if (const CodeTree::Node node = node_of(code))
            node->setText(0, name);
    }

    void ue_delrow(const QString& code) {
        if (const CodeTree::Node node = node_of(code))
            delete node;
    }

    // The form

    // Empty while no stored customer is shown.
    QString is_fds_khbm() const { return basic->get("fds_khbm").text(); }

    void show_customer(const QString& code) { find_customers("tb_kh_khzlb.fds_khbm = ?"_sql(code)); }

    QString saved_record() const override { return is_fds_khbm(); }
    // The customer whose save was kept: his node named as stored, or added where the tree lacks him, as after a save.
    void show_saved(const QString& code) override {
        const QString name = sqlca.value("select fds_khmc from tb_kh_khzlb where fds_khbm = ?"_sql(code)).text();
        if (node_of(code))
            ue_editrow(code, name);
        else
            ue_addrow(code, name);
        show_customer(code);
    }

    // Whether any was found.
    bool find_customers(const Sql& condition) {
        const bool found = f_setwhere(*basic, condition) > 0;
        if (!found)
            basic->insert_row();
        set_editing(false);
        return found;
    }

    // Every page follows the customer whom the form shows.
    void follow_customer() {
        const QString code = is_fds_khbm();
        if (code.isEmpty() || f_setwhere(*related, "fds_khbm = ?"_sql(code)) == 0) {
            related->reset();
            related->insert_row();
        }
        related->set_read_only(code.isEmpty());
        list_grants();
        follow_history_page();
    }

    void set_editing(bool on) override {
        wroot_sheet::set_editing(on);
        const bool is_new = basic->current().is_new();
        // The project and the salesman of a stored customer change by a transfer, except that a salesman who may see
        // every customer may hand his own to another; a restricted salesman keeps his new customers.
        basic->column("fds_xmbm").read_only(!is_new);
        basic->column("fds_ywy").read_only(gi_fdb_xsy ? bool(gi_fdb_ckqx) : !is_new);
    }

    DataWindow* idw_dw() const { return form_tabs->currentIndex() == detail_page ? detail : basic; }

    void follow_form_page() {
        if (form_tabs->currentIndex() == related_page)
            follow_customer();
    }

    void search() {
        const QString text = typed->text();
        require(!text.trimmed().isEmpty(), "请输入查询条件！");
        if (may_leave() && !find_customers(visible_customers() && customers_matching(text)))
            tell_found_nothing();
    }

    void ue_action_query() override {
        if (const QString code = look_up_customer(); !code.isEmpty() && may_leave())
            show_customer(code);
    }

    void ue_action_new() override {
        if (!may_leave())
            return;
        start_new_customer(*basic, customer_state::potential, {{"fds_ylzt", customer_state::potential}});
        form_tabs->setCurrentIndex(basic_page);
        set_editing(true);
        basic->focus_on("fds_khbh");
    }

    void ue_action_openedit() override {
        if (is_fds_khbm().isEmpty())
            return;
        set_editing(true);
        idw_dw()->focus_on();
    }

    bool acts_without_button(const QString& event) const override { return event == "ue_action_reselectrow"; }
    void ue_action_reselectrow() override {
        discard_changes();
        if (is_fds_khbm().isEmpty()) {
            basic->reset();
            basic->insert_row();
        }
        set_editing(false);
    }

    void ue_action_reset() {
        basic->reset();
        basic->insert_row();
        set_editing(false);
    }

    void ue_action_save() override {
        accept_edits();
        if (!has_changes())
            return;
        try {
            check_customer_file(*basic);
        } catch (const Refusal&) {
            const QString column = basic->current_column();
            form_tabs->setCurrentIndex(basic_page);
            basic->focus_on(column);
            throw;
        }
        const bool is_new = basic->current().is_new();
        QString code;
        transact("保存失败！",
                 [&] { code = store_customer(*basic, basic->get("fds_ywy").text(), {.taken = BadNumber::refuse}); });
        const QString name = basic->get("fds_khmc").text();
        if (is_new)
            ue_addrow(code, name);
        else
            ue_editrow(code, name);
        show_customer(code);
    }

    // Only a potential customer whom nothing holds leaves the file, and then only from the lists.
    void ue_action_del() override {
        const QString code = is_fds_khbm();
        if (code.isEmpty())
            return;
        const Value stored = sqlca.value("select fds_zt from tb_kh_khzlb where fds_khbm = ?"_sql(code));
        require(stored.is_null() || stored.text() == customer_state::potential, "潜在客户才能删除！");
        require(f_sckh(code), "该客户已有收款、会员或销售记录，不能删除！");
        if (!confirm("你确认要删除该客户资料吗？"))
            return;
        transact("删除失败！", [&] {
            const int removed = sqlca.update("tb_kh_khzlb", {{"fdb_scbs", 1}},
                                             "fds_khbm = ? and fdb_scbs = 0 and (fds_zt = ? or fds_zt is null)"_sql(
                                                 code, customer_state::potential));
            require(removed == 1 && f_sckh(code), "潜在客户才能删除！");
        });
        ue_delrow(code);
        ue_action_reset();
    }

    void ue_action_export() override { f_export(*lists[history_tabs->currentIndex()]); }

    // The public flag and the grants

    // Writes the flag at once, for the customer of that row; making him public ends his grants.
    void make_public(DataRow row) {
        const QString code = row["fds_khbm"].text();
        const bool to_all = row["fdb_gkbz"].integer() == 1;
        try {
            transact("公开失败！", [&] {
                sqlca.update("tb_kh_khzlb", {{"fdb_gkbz", to_all ? 1 : 0}}, "fds_khbm = ?"_sql(code));
                if (to_all)
                    sqlca.execute("delete from tb_kh_gkfwb where fds_khbm = ?"_sql(code));
            });
        } catch (...) {
            related->revert();
            throw;
        }
        related->mark_saved();
        list_grants();
    }

    void list_grants() {
        if (is_fds_khbm().isEmpty() || related->get("fdb_gkbz").integer() == 1)
            grants->reset();
        else
            f_setwhere(*grants, "g.fds_khbm = ?"_sql(is_fds_khbm()));
    }

    void choose_who_sees() {
        if (!is_fds_khbm().isEmpty() && !open_window("w_kh_gkfw", is_fds_khbm()).text().isEmpty())
            list_grants();
    }

    // The history

    bool has_records(std::size_t page) const { return !QString(history_pages[page].dialog).isEmpty(); }

    void follow_history_page() {
        const auto page = static_cast<std::size_t>(history_tabs->currentIndex());
        records_button->setEnabled(has_records(page));
        if (is_fds_khbm().isEmpty())
            return lists[page]->reset();
        const HistoryPage& kind = history_pages[page];
        const Sql customer = kind.of_customer(is_fds_khbm());
        f_setwhere(*lists[page], kind.done ? customer && "{} = 1"_sql(Sql::column(kind.done)) : customer);
    }

    void pop_up_records(std::size_t page, QWidget* button) {
        if (is_fds_khbm().isEmpty() || !has_records(page))
            return;
        const HistoryPage& kind = history_pages[page];
        const QString record = kind.record;
        m_keymenu{.add = needing("14", no_right_text, [this, page] { new_record(page); }),
                  .edit = needing("14", no_right_text, [this, page] { edit_record(page); }),
                  .del = needing("14", no_right_text, [this, page] { delete_record(page); }),
                  .add_text = kind.verb + record,
                  .edit_text = "编辑" + record,
                  .del_text = "删除" + record}
            .pop_up(lists[page]->current_row() > 0, button);
    }

    CustomerRecordRequest about_record(std::size_t page, const QString& key) const {
        return CustomerRecordRequest{.record = {.key = key},
                                     .customer = is_fds_khbm(),
                                     .customer_name = basic->get("fds_khmc").text(),
                                     .opener = lists[page]};
    }

    void new_record(std::size_t page) {
        const HistoryPage& kind = history_pages[page];
        const QString code = open_window(kind.dialog, about_record(page, {})).text();
        if (code.isEmpty())
            return;
        if (kind.done)
            transact("保存失败！", [&] {
                sqlca.update(kind.table, {{kind.done, 1}}, "{} = ?"_sql(Sql::column(kind.key), code));
            });
        ue_rowcopy(page, code);
    }

    void edit_record(std::size_t page) {
        DataWindow* list = lists[page];
        if (!list->current())
            return;
        const QString key = history_pages[page].key;
        if (const QString code =
                open_window(history_pages[page].dialog, about_record(page, list->get(key).text())).text();
            !code.isEmpty())
            ue_rowcopy(page, code);
    }

    void ue_rowcopy(std::size_t page, const QString& code) {
        show_saved_record(*lists[page], history_pages[page].key, code);
    }

    void delete_record(std::size_t page) {
        DataWindow* list = lists[page];
        const DataRow row = list->current();
        if (!row)
            return;
        const HistoryPage& kind = history_pages[page];
        const QString code = row[kind.key].text();
        if (kind.remove) {
            if (!kind.remove(code))
                return;
        } else {
            if (!confirm("你确实要删除吗?是/否?"))
                return;
            transact("删除失败！", [&] {
                sqlca.execute("delete from {} where {} = ?"_sql(Sql::table(kind.table), Sql::column(kind.key), code));
            });
        }
        list->discard_row(row);
    }

    CodeTree* tree = named("tv_1", new CodeTree(this));
    std::set<QString> waiting, loaded;
    uo_xp_textbox* typed = named("uo_2", new uo_xp_textbox);
    uo_c_basebutton* search_button = button("cb_3", "查找(&F)", [this] { search(); });
    const std::function<void(const QString&)> hand_over = [this](const QString& window) {
        if (!is_fds_khbm().isEmpty())
            open_window(window, TransferRequest{.customer = is_fds_khbm(), .form = basic});
    };
    uo_c_basebutton* questionnaire = named("cb_4", new uo_c_basebutton(
                                                       "问卷调查", "POSTL.ICO",
                                                       [this] {
                                                           if (!is_fds_khbm().isEmpty())
                                                               open_window("w_kh_khwjb", is_fds_khbm());
                                                       },
                                                       "030311"));
    uo_c_basebutton* project_move =
        named("cb_1", new uo_c_basebutton(
                          "转楼盘 ", "close01.ico", [this] { hand_over("w_kh_zpjl"); }, "030312"));
    uo_c_basebutton* salesman_move =
        named("cb_2", new uo_c_basebutton(
                          "转业务员", "DISTLSTL.ICO", [this] { hand_over("w_kh_zywyjl"); }, "030313"));
    QTabWidget* form_tabs = named("tab_1", new QTabWidget);
    DataWindow* basic = grid("dw_1", "d_kh_khjbxx");
    DataWindow* detail = grid("dw_2", "d_kh_khxxzl");
    DataWindow* related = grid("dw_12", "d_kh_xgxx");
    DataWindow* grants = grid("dw_13", "d_kh_gkfw");
    QTabWidget* history_tabs = named("tab_2", new QTabWidget);
    std::vector<DataWindow*> lists;
    uo_c_basebutton* records_button = named(
        "cb_5", new uo_c_basebutton(
                    "子集录入", "edit2.ico",
                    [this] { pop_up_records(static_cast<std::size_t>(history_tabs->currentIndex()), records_button); },
                    customer_records_right));
};

REGISTER_WINDOW(w_kh_khgl);
