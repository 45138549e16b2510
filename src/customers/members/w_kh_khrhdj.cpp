#include "controls/inputs/edits.h"
#include "controls/selectors/code_tree.h"
#include "customers/customer/customer_form.h"
#include "customers/members/w_kh_hylxzh.h"
#include "database/codes.h"
#include "framework/sheet.h"
#include "functions/transact.h"
#include "platform/runtime/pictures.h"
#include "platform/views/grid/hint.h"
#include "system/dictionary/dictionary.h"

#include <QTabWidget>
#include <QTimer>
#include <set>

namespace {

constexpr const char* root_code = "A";
constexpr const char* take_over_text = "<选择客户>";

struct MemberState {
    const char* code;
    const char* caption;
};
constexpr std::array member_states{MemberState{deal_state::live, "正式会员"},
                                   MemberState{deal_state::cancelled, "退会会员"}};

enum Page { purchases_page, redemptions_page };

} // namespace

// The members, by state and type, under the operator's visibility rules: a member's customer and membership side by
// side, his purchases and his redemptions, and the actions on him.
class w_kh_khrhdj final : public wroot_sheet {
public:
    w_kh_khrhdj() : wroot_sheet({.title = "会员管理", .module = "0302", .picture = "04_05_1.gif"}) {
        add_toolbar({"NEW", "EDIT", "DEL", "SAVE", "REPORT", "EXIT", "HELP"});
        const Tabs pages(tab_1, {{"购买记录", dw_3}, {"积分换购", dw_4}});
        // On a page too low for both forms and the lists, the member's fields scroll down above the lists.
        lay_out(Split{{tree, 1},
                      {Column{Row{"会员查找：", uo_2, cb_3, stretch, cb_4, cb_5, cb_1},
                              Scroll{Column{"会员信息", dw_2, dw_1}, Qt::Vertical}, Grow(pages)},
                       3}});
        tab_1->setTabIcon(purchases_page, icon("help2.ICO"));
        tab_1->setTabIcon(redemptions_page, icon("DFVS.ICO"));
        tab_1->setCornerWidget(cb_2);
        edits({dw_1, dw_2}, "有数据尚未保存，你需要保存吗？");

        set_up_customer_form();
        dw_2->insert_row();
        dw_4->set_read_only(true);
        dw_3->set_read_only(true);
        dw_4->on_double_click([this](DataRow, const QString&) { redemptions_from_list(); });
        when(tab_1, &QTabWidget::currentChanged, [this] { follow_page(); });
        when(uo_2, &QLineEdit::returnPressed, [this] { search(); });

        handle("ue_redemptions_saved", [this] {
            follow_page();
            reread_member();
        });
        handle("ue_redemptions_deleted", [this] { follow_page(); });
        handle("ue_type_changed", [this] { reread_member(); });

        tree->may_leave = [this] { return may_leave(); };
        tree->on_select = [this] { follow_tree(); };
        build_tree();
        follow_page();
    }

private:
    enum Level { root_level = 1, state_level, type_level, member_level };

    // The customer form

    void set_up_customer_form() {
        // Registered first, so that the duplicate question never sees the entry.
        dw_1->before_change("fds_khmc", [this](Edit& edit) {
            if (edit.value.text() != take_over_text)
                return;
            QTimer::singleShot(0, this, [this] { take_over_customer(); });
            throw Refusal();
        });
        use_dictionary(*dw_1);
        warn_of_duplicates(*dw_1, {"fds_khmc", "fds_zjh", "fds_lxdh", "fds_sjhm"});
        derive_from_name(*dw_1, ContactPerson::individuals_only);
        dw_1->after_change("fds_xmbm", [](DataRow row) { row.set("fds_gsxm", row["fds_xmbm"]); });
        dw_1->on_row_changed([this] {
            dw_1->set_list_condition("fds_xmbm",
                                     gs_sqxm("fds_xmbm"_sql) || "fds_xmbm = ?"_sql(dw_1->get("fds_xmbm").text()));
            // Only a search puts several customers in the form, and the one made current brings his membership.
            if (dw_1->row_count() > 1)
                follow_customer();
        });
        goes_through_found(*dw_1);
        dw_1->insert_row();
    }

    // Takes a customer from the file who is not a member at present.
    void take_over_customer() {
        const QString code = look_up_customer("tb_kh_khzlb.fds_khbm not in (select fds_khbm from v_kh_zshy)"_sql);
        if (code.isEmpty())
            return;
        show_customer(*dw_1, code);
        dw_2->set("fds_khbm", code);
    }

    // The member search: customers by name or number, under the rules by which a member's registrar sees him.
    void search() {
        const QString typed = uo_2->text();
        require(!typed.trimmed().isEmpty(), "请输入查询条件！");
        if (!may_leave())
            return;
        const Sql registrar = R"(
            (select r.fds_czybm from tb_kh_rhdjb r where r.fds_khbm = tb_kh_khzlb.fds_khbm and r.fds_czybm = ? limit 1)
        )"_sql(gs_czybm);
        const bool found = f_setwhere(*dw_1, visible_customers(registrar) && customers_matching(typed)) > 0;
        if (!found)
            dw_1->insert_row();
        follow_customer();
        set_editing(false);
        if (!found)
            tell_found_nothing();
    }

    // The member form and the lists follow the customer shown, so that no membership passes to another customer.
    void follow_customer() {
        is_khbm = dw_1->get("fds_khbm").text();
        const Value member = sqlca.value(R"(
            select max(fds_hybm) from tb_kh_rhdjb where fds_khbm = ? and fdb_scbs = 0
        )"_sql(is_khbm));
        show_membership(member.text());
        follow_page();
    }

    // Shows a membership, or an empty form; false when it is not found.
    // By value: the code shown may be the one to replace.
    bool show_membership(QString member) {
        is_hybm.clear();
        if (!member.isEmpty() && f_setwhere(*dw_2, "fds_hybm = ?"_sql(member)) > 0) {
            is_hybm = member;
            name_type();
            return true;
        }
        dw_2->reset();
        dw_2->insert_row();
        return false;
    }

    // The type list is read once, and a type added since then, here or on another desk, is read with it once a
    // membership shown holds it, so that the form names it.
    void name_type() {
        const Value type = dw_2->get("fds_hylxbm");
        if (!type.is_blank() && !dw_2->list("fds_hylxbm").find("fds_hylxbm", type))
            f_childretrieve("fds_hylxbm", *dw_2);
    }

    void show_member(const QString& member) {
        if (!show_membership(member))
            return;
        is_khbm = dw_2->get("fds_khbm").text();
        show_customer(*dw_1, is_khbm);
        follow_page();
    }

    void reread_member() {
        if (!is_hybm.isEmpty() && !has_changes())
            show_membership(is_hybm);
    }

    void clear_forms() {
        dw_1->reset();
        dw_1->insert_row();
        dw_2->reset();
        dw_2->insert_row();
        is_hybm.clear();
        is_khbm.clear();
        dw_3->reset();
        dw_4->reset();
    }

    // The tree

    // The types under a state: those in use, and those that a membership in that state still holds.
    void build_tree() {
        tree->rebuild([&] {
            const CodeTree::Node root = tree->add(nullptr, root_code, "会员浏览", "CreateLibrary5!");
            for (const MemberState& state : member_states) {
                const CodeTree::Node state_node = tree->add(root, state.code, state.caption, "CLSDFOLD.ICO");
                for (const Record& type : sqlca.rows(R"(
                         select fds_hylxbm, fds_hylxmc from tb_kh_hylxb
                         where (fdb_scbs = 0 and fdn_tybs = 0)
                            or fds_hylxbm in (select fds_hylxbm from tb_kh_rhdjb where fdb_scbs = 0 and fds_hyzt = ?)
                         order by fds_hylxbm
                     )"_sql(state.code))) {
                    const QString code = type["fds_hylxbm"].text();
                    const CodeTree::Node type_node =
                        tree->add(state_node, code, type["fds_hylxmc"].text(), "CLSDFOLD.ICO");
                    if (wf_children(code, state.code))
                        tree->add_later(type_node, [this, type_node, code, state = QString(state.code)] {
                            add_members(state, code, type_node);
                        });
                }
            }
            root->setExpanded(true);
        });
    }

    static bool wf_children(const QString& as_hylxbm, const QString& as_hyzt) {
        return sqlca.exists(
            "select 1 from tb_kh_rhdjb where fdb_scbs = 0 and fds_hyzt = ? and fds_hylxbm = ?"_sql(as_hyzt, as_hylxbm));
    }

    // His own registrations are a member's registrar's; deleted customers still show their memberships.
    void add_members(const QString& state, const QString& type, CodeTree::Node node) {
        for (const Record& member : sqlca.rows(R"(
                 select tb_kh_rhdjb.fds_hybm, tb_kh_khzlb.fds_khmc
                 from tb_kh_rhdjb join tb_kh_khzlb on tb_kh_khzlb.fds_khbm = tb_kh_rhdjb.fds_khbm
                 where tb_kh_rhdjb.fds_hyzt = ? and tb_kh_rhdjb.fdb_scbs = 0 and tb_kh_rhdjb.fds_hylxbm = ? and {}
                 order by tb_kh_rhdjb.fds_hybm
             )"_sql(state, type, visible_customers("tb_kh_rhdjb.fds_czybm"_sql, Deleted::included))))
            tree->add(node, member["fds_hybm"].text(), member["fds_khmc"].text(), "SCDRESTL.ICO");
    }

    void follow_tree() {
        is_fds_hylxbm = tree->level() >= type_level ? tree->code_at(type_level) : QString();
        if (tree->level() == member_level) {
            show_member(tree->code());
            set_editing(false);
        }
    }

    // A member stored or refiled joins the node of his state and type.
    void ue_addrow(const QString& member, const QString& name) {
        const auto stored = sqlca.row("select fds_hyzt, fds_hylxbm from tb_kh_rhdjb where fds_hybm = ?"_sql(member));
        if (!stored)
            return;
        const QStringList type_path{root_code, (*stored)["fds_hyzt"].text(), (*stored)["fds_hylxbm"].text()};
        const CodeTree::Node type_node = tree->node_at(type_path);
        if (!type_node)
            return;
        CodeTree::Node node = tree->node_at(type_path + QStringList{member});
        if (!node)
            node = tree->add(type_node, member, name, "SCDRESTL.ICO");
        tree->select(node);
    }

    void ue_editrow(const QString& member, const QString& name) {
        if (const CodeTree::Node node = tree->node(member, member_level))
            node->setText(0, name);
    }

    void ue_delrow(const QString& member) {
        if (const CodeTree::Node node = tree->node(member, member_level))
            delete node;
    }

    // The pages

    void follow_page() {
        const bool redemptions = tab_1->currentIndex() == redemptions_page;
        cb_2->setEnabled(redemptions);
        if (!redemptions) {
            if (is_khbm.isEmpty())
                dw_3->reset();
            else
                f_setwhere(*dw_3, "s.fds_khbm = ?"_sql(is_khbm));
        } else if (is_hybm.isEmpty()) {
            dw_4->reset();
        } else {
            f_setwhere(*dw_4, "fds_hybm = ?"_sql(is_hybm));
        }
    }

    // Registration

    void ue_action_new() override {
        require(!is_fds_hylxbm.isEmpty(), "请选择要增加的会员类型！");
        if (!may_leave())
            return;
        clear_forms();
        start_new_customer(*dw_1, customer_state::potential, {{"fds_ylzt", customer_state::potential}});
        dw_1->column("fds_ywy").read_only(gi_fdb_xsy);
        const Value fee = sqlca.value("select fdn_hfje from tb_kh_hylxb where fds_hylxbm = ?"_sql(is_fds_hylxbm));
        dw_2->reset();
        dw_2->insert_row({{"fds_hylxbm", is_fds_hylxbm},
                          {"fdn_rhfy", fee},
                          {"fdd_rhrq", f_getsysdate()},
                          {"fds_czybm", gs_czybm},
                          {"fds_ywdbm", gs_ywdbm}});
        follow_page();
        set_editing(true);
        dw_2->focus_on("fdn_hykh");
    }

    void ue_action_openedit() override {
        set_editing(true);
        dw_2->focus_on();
    }

    void wf_save_check() {
        check_customer_file(*dw_1);
        require_filled(*dw_2, "fdn_hykh", "请输入会员卡号！");
        const bool taken = sqlca.exists(R"(
            select 1 from tb_kh_rhdjb where fdb_scbs = 0 and fdn_hykh = ? and fds_hybm <> ?
        )"_sql(dw_2->get("fdn_hykh").text().trimmed(), dw_2->get("fds_hybm").text()));
        const auto refuse = [this] {
            dw_2->focus_on("fdn_hykh");
            throw Refusal("客户卡号输入重复，请检查！");
        };
        if (taken)
            refuse();
        tell_taken_key_as("kh_rhdjb_card_once", refuse);
    }

    void ue_action_save() override {
        accept_edits();
        if (!has_changes())
            return;
        wf_save_check();
        const DataRow member = dw_2->current();
        const bool is_new = member.is_new();
        // Drawn before the transaction, so that a save that fails leaves it in the form for the next one. The
        // customer's code is drawn inside, where a code that another desk took first is drawn again.
        if (member["fds_hybm"].is_blank())
            member.set("fds_hybm", f_getqhb(serial_kind::membership));
        const QString code = member["fds_hybm"].text();
        transact("入会信息保存失败！", [&] {
            QString customer;
            transact("客户信息保存失败！", [&] {
                // A customer taken into the membership counts as modified by it.
                if (const DataRow row = dw_1->current(); !row.is_new())
                    row.set({{"fds_xgczy", gs_czybm}, {"fdd_xgsj", get_datetime()}});
                customer = store_customer(*dw_1, dw_1->get("fds_ywy").text(),
                                          {.missing = BadNumber::refuse, .taken = BadNumber::refuse});
            });
            member.set({{"fds_khbm", customer}, {"fdn_hykh", member["fdn_hykh"].text().trimmed()}});
            dw_2->save();
        });
        set_editing(false);
        const QString name = dw_1->get("fds_khmc").text();
        if (is_new)
            ue_addrow(code, name);
        else
            ue_editrow(code, name);
        // The customers found stay to be gone through, the one saved among them as stored.
        if (dw_1->row_count() > 1) {
            show_membership(code);
            follow_page();
        } else {
            show_member(code);
        }
        message("保存成功！");
    }

    void ue_action_del() override {
        const QString member = dw_2->get("fds_hybm").text();
        // A registration that is not stored yet, though a failed save may have drawn its code, is only dropped.
        if (member.isEmpty() || dw_2->current().is_new()) {
            discard_changes();
            clear_forms();
            return;
        }
        if (!confirm("你确认要删除该会员资料吗？"))
            return;
        const QString customer = dw_2->get("fds_khbm").text();
        transact("会员资料删除失败！", [&] {
            require(sqlca.update("tb_kh_rhdjb", {{"fdb_scbs", 1}}, "fds_hybm = ? and fdb_scbs = 0"_sql(member)) == 1,
                    "会员资料删除失败！");
            // A customer who came only for this membership goes with it.
            transact("客户资料删除失败！", [&] {
                sqlca.update("tb_kh_khzlb", {{"fdb_scbs", 1}}, R"(
                    fds_khbm = ? and fds_zt = ?
                    and not exists (select 1 from tb_kh_rhdjb where fds_khbm = ? and fds_hybm <> ?)
                )"_sql(customer, customer_state::potential, customer, member));
            });
        });
        discard_changes();
        clear_forms();
        set_editing(false);
        ue_delrow(member);
    }

    // The actions on the member shown

    bool member_at_rest() const {
        if (has_changes()) {
            message("请先保存数据后再进行操作！");
            return false;
        }
        return true;
    }

    void redemptions() {
        accept_edits();
        if (!member_at_rest())
            return;
        require(!is_hybm.isEmpty(), "请先选择要录入积分换购信息的客户！");
        open_window("w_kh_jfhdlr", is_hybm);
    }

    void redemptions_from_list() {
        if (is_hybm.isEmpty())
            return;
        require_right(redemption_right, "您没有该项操作权限，请与系统管理员联系！");
        redemptions();
    }

    void withdraw() {
        if (is_hybm.isEmpty() || !member_at_rest())
            return;
        const QString member = open_window("w_kh_khrhdj_th", is_hybm).text();
        if (member.isEmpty())
            return;
        refile(member);
    }

    void change_type() {
        if (is_hybm.isEmpty() || !member_at_rest())
            return;
        const MemberTypeChange change{.member = is_hybm,
                                      .customer = dw_1->get("fds_khbm").text(),
                                      .type = dw_2->get("fds_hylxbm").text(),
                                      .customer_name = dw_1->get("fds_khmc").text()};
        const QString member = open_window("w_kh_hylxzh", change).text();
        if (!member.isEmpty())
            refile(member);
    }

    void refile(const QString& member) {
        const QString name = sqlca
                                 .value("select c.fds_khmc from tb_kh_rhdjb m join tb_kh_khzlb c on c.fds_khbm = "
                                        "m.fds_khbm where m.fds_hybm = ?"_sql(member))
                                 .text();
        ue_delrow(member);
        ue_addrow(member, name);
        show_member(member);
    }

    static constexpr const char* redemption_right = "030212";

    CodeTree* tree = named("tv_1", new CodeTree(this));
    uo_xp_textbox* uo_2 = named("uo_2", new uo_xp_textbox);
    uo_c_basebutton* cb_3 = button("cb_3", "查找(&F)", [this] { search(); });
    DataWindow* dw_1 = grid("dw_1", "d_kh_khjbxx_rhdj");
    DataWindow* dw_2 = grid("dw_2", "d_kh_rhdjb_detail");
    QTabWidget* tab_1 = named("tab_1", new QTabWidget);
    DataWindow* dw_3 = grid("dw_3", "d_kh_xszl");
    DataWindow* dw_4 = grid("dw_4", "d_kh_jfhgb_sheet");
    uo_c_basebutton* cb_1 = button("cb_1", "换购活动维护", "030211", [] { open_window("w_kh_hghdwh"); });
    uo_c_basebutton* cb_2 = button("cb_2", "换购维护", redemption_right, [this] { redemptions(); });
    uo_c_basebutton* cb_4 = button("cb_4", "会员退会", "030215", [this] { withdraw(); });
    uo_c_basebutton* cb_5 = button("cb_5", "类型转换", "030215", [this] { change_type(); });
    QString is_fds_hylxbm, is_hybm, is_khbm;
};

REGISTER_WINDOW(w_kh_khrhdj);
