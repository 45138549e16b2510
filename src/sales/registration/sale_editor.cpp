#include "sales/registration/sale_editor.h"

#include "customers/customer/customer_form.h"
#include "framework/menus.h"
#include "framework/sheet.h"
#include "platform/views/grid/hint.h"
#include "sales/documents/w_xs_xsblwh.h"
#include "sales/registration/schedule_grid.h"
#include "sales/search/w_xs_fcxz.h"

#include <QAbstractButton>
#include <QTabWidget>

SaleEditor::SaleEditor(const LayoutItem& commands)
    : customer(named("dw_2", new DataWindow("d_xs_xsdj_kh"))), sale(named("dw_3", new DataWindow("d_xs_xsdjb_detail"))),
      schedule(named("dw_5", new DataWindow("d_xs_fksjb_sheet"))), entry(*customer, *sale, *schedule),
      signing_(named("dw_8", new DataWindow("d_xs_xsdjb_qy"))) {
    auto* find_customer = named("cb_kh", customer_button([this] { entry.ue_khzl(look_up_customer()); }));
    auto* pages = named("tab_1", new QTabWidget);
    // On a small screen the fields, wrapped onto more lines, scroll down above the schedule. The magnifier stands on
    // the buyer's first line, so that the fields may stop with his second line at their top.
    Column{Scroll{Column{Row{Grow{customer}, Column{find_customer, stretch}}, sale}, Qt::Vertical},
           Grow{Tabs{pages, {{"付款事件", schedule}, {"签约信息", Scroll{signing_, Qt::Vertical}}}, commands}}}
        .fill(this);

    set_up_customer_strip(*customer);

    sale->column("fds_xsybm").read_only(gi_fdb_ckqx);
    hint_when_list_empty(*sale, "fds_fsbm", "选房后可选；没有时请在“付款方式设置”中添加");
    wf_zkkz();

    signing_->share_rows_of(*sale);
    signing_->after_change("fds_hth", [this](DataRow) { entry.follow_contract_number(); });

    pay_on_double_click(*schedule);
    schedule->on_right_click([this](DataRow line, const QString&) { offer_line_menu(line); });

    // Handling its buttons makes the sale's form. Made only now, when its columns and its blank sale are set, it draws
    // its fields once rather than again for each.
    entry.show({});
    lock_views(Mode::browsing);
    // Before the sale has a unit, the buyer's project is the one that it is most likely in.
    sale->on_button("cb_fjh", [this] {
        const Value project = sale->get("fds_xmbm").is_blank() ? customer->get("fds_xmbm") : sale->get("fds_xmbm");
        entry.ue_fczl(open_window("w_xs_fcxz", UnitPickRequest{units_for_sale(), project.text()}).text());
    });
    sale->on_button("cb_cy", [this] { take_over(open_window("w_xs_yydjxz").text()); });
    sale->on_button("cb_xsy", [this] { open_shares(); });
    enable_buttons();
}

void SaleEditor::show_sale(const QString& number) {
    entry.show(number);
    set_mode(Mode::browsing);
}

void SaleEditor::start_new() {
    change_.clear();
    entry.start_new();
    set_mode(Mode::new_sale);
    customer->focus_on("fds_khmc");
}

void SaleEditor::start_change(const QString& former, const QString& kind) {
    const auto sold =
        sqlca.row("select fds_khbm, fds_fcbm, fds_xsybm from tb_xs_xsdjb where fds_xsdjh = ?"_sql(former));
    entry.start_new();
    change_ = kind;
    entry.replace(former, kind);
    if (sold) {
        if (kind == change_kind::unit_change) {
            entry.ue_khzl((*sold)["fds_khbm"].text());
        } else {
            // The unit stays, also when the only method of its type cannot be taken yet.
            try {
                entry.ue_fczl((*sold)["fds_fcbm"].text());
            } catch (const Refusal& refusal) {
                tell(refusal);
            }
        }
        sale->set("fds_xsybm", (*sold)["fds_xsybm"]);
    }
    sale->column("fds_xsybm").read_only(true);
    set_mode(Mode::new_sale);
    // What the former sale gave it is not the operator's to be asked about.
    entry.take_as_started();
    if (kind != change_kind::unit_change)
        customer->focus_on("fds_khmc");
}

void SaleEditor::start_editing() {
    if (entry.number().isEmpty() || entry.is_cancelled() || entry.is_audited())
        return;
    // Refunded, audited or otherwise changed in another page or at another desk since it was shown: told before
    // anything is typed into it.
    entry.require_sale_as_read();
    sale->column("fds_xsybm").read_only(gi_fdb_ckqx);
    set_mode(Mode::editing);
    // The sale being changed is what the operator works in now, and takes its room back from the list.
    customer->focus_on();
}

void SaleEditor::set_mode(Mode mode) {
    lock_views(mode);
    enable_buttons();
}

void SaleEditor::lock_views(Mode mode) {
    mode_ = mode;
    signing_->set_current(1);
    for (DataWindow* view : {customer, sale, signing_, schedule})
        view->set_read_only(mode == Mode::browsing);
    // A unit change keeps its buyer as he is.
    if (change_ == change_kind::unit_change)
        customer->set_read_only(true);
    if (mode == Mode::browsing && !entry.is_cancelled())
        schedule->edit_only({"fdn_bcfkje"});
}

void SaleEditor::enable_buttons() {
    const auto enable = [this](const char* button, bool on) { findChild<QAbstractButton*>(button)->setEnabled(on); };
    enable("cb_kh", mode_ == Mode::new_sale && change_ != change_kind::unit_change);
    // A change takes no reservation over, unless something that knows of one asks for that.
    enable("cb_cy", mode_ == Mode::new_sale && change_.isEmpty());
    enable("cb_fjh", mode_ == Mode::new_sale && !entry.unit_is_reserved() && change_ != change_kind::resale);
    enable("cb_xsy", mode_ == Mode::editing);
}

// The unit is taken even when its payment method is then refused.
void SaleEditor::take_over(const QString& reservation) {
    const auto lock_unit = qScopeGuard([this] { set_mode(mode_); });
    entry.take_over(reservation);
}

// Locks the prices that the operator may not change at all; how far he may go is checked as he types.
void SaleEditor::wf_zkkz() {
    const QStringList editable = is_super_user() ? limited_prices() : sqlca.texts(R"(
        select fds_zde from tb_xs_zkkzb where fds_czybm = ? and fds_kzmk = ? and fdb_edit = 1
    )"_sql(gs_czybm, sale_limits));
    for (const QString& column : limited_prices())
        sale->column(column).read_only(!editable.contains(column));
}

void SaleEditor::offer_line_menu(DataRow line) {
    if (mode_ == Mode::browsing)
        return;
    m_keymenu{.add = [this] { schedule->focus_on("fds_sjzy", entry.add_line()); },
              .del = [this, line] { entry.remove_line(line); },
              .add_text = "新增事件",
              .del_text = "删除事件"}
        .pop_up(bool(line));
}

void SaleEditor::open_shares() {
    open_window("w_xs_xsblwh", SharesRequest{.deal = entry.number(), .kind = deal_kind::sale});
}

void SaleEditor::accept_edits() {
    for (DataWindow* view : {customer, sale, signing_, schedule})
        require(view->accept_text(), {});
}

bool SaleEditor::has_changes() const {
    const auto is_typing = [](const DataWindow* view) {
        return view->has_pending_text() && view->current_column() != "fdn_bcfkje";
    };
    return entry.modified() || std::ranges::any_of(std::array{customer, sale, signing_, schedule}, is_typing);
}

void SaleEditor::wf_save_check() {
    check_customer(*customer);
    entry.require_unit_free();
    require_filled(*sale, "fds_gmfs", "请选择销售方式！");
    require_filled(*sale, "fds_fsbm", "请选择付款方式！");
    require_filled(*sale, "fds_xsybm", "请选择销售员！");
    entry.require_schedule_covers_price();
}
