#include "customers/titles/after_sale.h"

#include "customers/titles/sale_search.h"
#include "functions/rights.h"
#include "platform/views/grid/hint.h"

namespace {

constexpr const char* listed_number = "tb_xs_xsdjb_fds_xsdjh";

} // namespace

after_sale_sheet::after_sale_sheet(WindowTraits traits, Sql which_sales)
    : wroot_edit(std::move(traits)), which_sales_(std::move(which_sales)),
      search_(named("search", sale_search({}, {}, true))), list_(grid("dw_1", "d_xs_xsdjb_sheet")),
      find_(button("cb_3", "查找(&F)", [this] { find_sales(); })),
      filter_(button("cb_9", "筛选(&S)", [this] { filter_sales(); })) {
    // The super user is offered every project, though he finds the sales of those granted to him only. The list
    // starts on the first project; its empty item at the end searches all of them.
    search_->scope->fill(visible_projects("fds_xmbm"_sql));
    search_->scope->setCurrentIndex(0);
    hint_when_empty(*list_, "单击“查找”列出可办理的销售记录。");
    lists_records(*list_);
    list_->before_row_change([this] { return cycle().may_leave(); });
    list_->on_row_changed([this] { follow_sale(); });
    for (QWidget* way_out : std::initializer_list<QWidget*>{find_, filter_, list_})
        leaves_by(*way_out, [this] { return cycle().may_leave(); });
}

EditManner after_sale_sheet::manner() {
    EditManner manner;
    manner.saved = {};
    manner.save_failed = "保存失败！";
    manner.refused = {};
    manner.beeps.nothing_to_save = 0;
    manner.saving = {Saving::sheet_checks, Saving::locks_once_stored};
    manner.leaving = manner.closing = SaveQuestion{"要先保存数据吗？", Answer::no};
    return manner;
}

LayoutItem after_sale_sheet::sales() const {
    return Column{Row{Grow{search_}, find_, filter_}, list_};
}

QString after_sale_sheet::sale() const {
    return list_->current() ? list_->get(listed_number).text() : QString();
}

QString after_sale_sheet::sale_project() const {
    return list_->get("tb_xs_xsdjb_fds_xmbm").text();
}

void after_sale_sheet::find_sales() {
    if (!cycle().may_leave())
        return;
    find_deals(*list_, search_->condition() && which_sales_);
    follow_sale();
}

void after_sale_sheet::filter_sales() {
    if (!cycle().may_leave())
        return;
    open_window("wroot_dw_query", str_result_column{list_, list_, str_result_column::filter_rows});
    follow_sale();
}

void after_sale_sheet::start_at_search() {
    search_->scope->setFocus();
    follow_sale_in_toolbar();
}

void after_sale_sheet::follow_sale_in_toolbar() {
    // A record is added to the sale in hand, and to none without one.
    if (toolbar())
        toolbar()->of_toolsetenabled("NEW", !sale().isEmpty());
}

void after_sale_sheet::follow_sale() {
    follow_sale_in_toolbar();
    show_sale(sale());
    // Nothing of the sale shown waits to be saved.
    cycle().close_editing();
}
