// The lists that start a refund, a unit change or a resale: live sales above, the records of that kind below.

#include "customers/titles/sale_search.h"
#include "framework/sheet.h"
#include "platform/views/grid/hint.h"
#include "sales/changes/w_xs_hflr.h"

namespace {

constexpr const char* listed_sale = "tb_xs_xsdjb_fds_xsdjh";

struct Variant {
    WindowTraits traits;
    QString kind, date_label, records;
};

// Refunds: the sale is cancelled and its unit offered again. Unit changes: the buyer moves to another unit under a new
// sale. Resales: the unit passes to a new buyer under a new sale.
const Variant refunds{.traits = {.title = "退房处理", .module = "0206", .picture = "05_05_1.gif", .menu = true},
                      .kind = change_kind::refund,
                      .date_label = "退房日期",
                      .records = "d_xs_tfjlb_sheet"};
const Variant unit_changes{.traits = {.title = "换房处理", .module = "0207", .picture = "05_06_1.gif", .menu = true},
                           .kind = change_kind::unit_change,
                           .date_label = "换房日期",
                           .records = "d_xs_hfjlb_sheet"};
const Variant resales{.traits = {.title = "二次交易", .module = "0208", .picture = "05_07_1.gif", .menu = true},
                      .kind = change_kind::resale,
                      .date_label = "换房日期",
                      .records = "d_xs_ejcy_sheet"};

// One sheet, three kinds of change. A change moves its sale from the upper list into the lower one.
class ChangeList : public wroot_sheet {
protected:
    explicit ChangeList(const Variant& variant)
        : wroot_sheet(variant.traits), kind(variant.kind), records(grid("dw_2", variant.records)) {
        add_toolbar({"NEW", "EDIT", "REPORT", "EXIT", "HELP"});
        lay_out(SplitDown{{Column{Row{Grow{search}, button("cb_3", "查找(&F)", [this] { find_sales(); }),
                                      button("cb_9", "筛选(&S)", [this] { filter(sales); })},
                                  sales},
                           1},
                          {Column{Row{variant.date_label, first_day, "—", last_day, stretch,
                                      button("cb_1", "查找(&F)", [this] { find_records(); }),
                                      button("cb_2", "筛选(&S)", [this] { filter(records); })},
                                  records},
                           1}});
        hint_when_empty(*sales, "单击上方的“查找”列出销售记录，选中一笔后单击“新增”。");
        search->scope->fill(gs_sqxm("fds_xmbm"_sql));
        search->scope->pick("");
        // A change is entered for the sale in hand, and for none without one.
        sales->on_row_changed([this] { toolbar()->of_toolsetenabled("NEW", bool(sales->current())); });
        toolbar()->of_toolsetenabled("NEW", false);
    }

private:
    // Opens the entry of the change for that sale; its answer is empty unless it stored one.
    Value enter_change(const QString& sale) {
        if (kind == change_kind::refund)
            return open_window("w_xs_tflr", sale);
        return open_window("w_xs_hflr", ChangeRequest{.kind = kind, .sale = sale});
    }

    void find_sales() { find_deals(*sales, search->condition()); }

    void find_records() {
        find_deals(*records, search->visible() && "tb_xs_thfjlb.fds_lx = ?"_sql(kind) &&
                                 between_days("tb_xs_thfjlb.fdd_thfrq"_sql, first_day->date(), last_day->date()));
    }

    void filter(DataWindow* list) {
        open_window("wroot_dw_query", str_result_column{list, list, str_result_column::filter_rows});
    }

    void ue_action_new() override {
        if (!sales->current())
            return;
        const QString sale = sales->get(listed_sale).text();
        if (enter_change(sale).is_blank())
            return;
        // The list may have been read again meanwhile, and be on another sale.
        if (const DataRow changed = sales->find(listed_sale, sale))
            sales->discard_row(changed);
        ue_rowcopy(sale);
    }

    // Whatever its kind, a record's particulars are edited in the refund entry.
    void ue_action_openedit() override {
        if (!records->current())
            return;
        const QString sale = records->get(listed_sale).text();
        if (!open_window("w_xs_tflr", sale).is_blank())
            ue_rowcopy(sale);
    }

    // Shows the sale's record as it is stored now, in its place or at the end, without searching again.
    void ue_rowcopy(const QString& sale) { list_deal(*records, "tb_xs_thfjlb.fds_xsdjh = ?"_sql(sale)); }

    const QString kind;
    DealSearch* search = sale_search({}, {}, true);
    DataWindow* sales = grid("dw_1", "d_xs_xsdjb_sheet");
    uo_xp_editdatemask* first_day = named("uo_4", new uo_xp_editdatemask);
    uo_xp_editdatemask* last_day = named("uo_5", new uo_xp_editdatemask);
    DataWindow* records;
};

template <const Variant& variant>
class ChangeListOf final : public ChangeList {
public:
    ChangeListOf() : ChangeList(variant) {}
};

using w_xs_tfcl = ChangeListOf<refunds>;
using w_xs_hfcl = ChangeListOf<unit_changes>;
using w_xs_ecjy = ChangeListOf<resales>;

} // namespace

REGISTER_WINDOW(w_xs_tfcl);
REGISTER_WINDOW(w_xs_hfcl);
REGISTER_WINDOW(w_xs_ecjy);
