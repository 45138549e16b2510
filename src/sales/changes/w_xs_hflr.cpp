#include "sales/changes/w_xs_hflr.h"

#include "framework/sheet.h"
#include "sales/changes/change_record.h"
#include "sales/registration/sale_editor.h"

// A unit change or a resale of a live sale: its change record, and the new sale that takes its place, stored together.
// Returns the new sale's number once stored, and "" when left. Leaving asks about what is typed, as every sheet does.
class w_xs_hflr final : public wroot_sheet {
public:
    using Parameter = ChangeRequest;

    explicit w_xs_hflr(const ChangeRequest& change)
        : wroot_sheet({.title = "换房录入", .picture = "05_06_1.gif", .modal = true, .size = {1180, 760}}),
          kind(change.kind), former(change.sale) {
        // The new sale is what the operator works in: where the page is too low for both, the change above it yields,
        // and where the sale's fields scroll, its schedule gives them the rows that it does not hold. Where there is
        // room for all, the change's small share keeps it as high as it asks, and the new sale has the rest.
        lay_out(SplitDown{
            {Yields{Row{Grow{record}, Column{button("cb_2", "确定(&O)", [this] { trigger("ue_action_save"); }),
                                             button("cb_3", "退出(&E)", [this] { leave(); })}}},
             1},
            {editor, 20}});
        edits({}, "有数据尚未保存，你需要保存吗？", Answer::no);
        // Any kind but a unit change is taken for a resale, and stored as it was given.
        prepare_change(*record, former, kind);
        record->set_read_only(false);
        record->column("fdd_thfrq").label(kind == change_kind::unit_change ? "换房日期" : "交易日期");
        editor->start_change(former, kind == change_kind::unit_change ? change_kind::unit_change : change_kind::resale);
        if (kind == change_kind::unit_change)
            record->focus_on("fds_thfyy");
    }

private:
    bool has_changes() const override { return editor->has_changes() || record->modified(); }

    void ue_action_save() override {
        require(record->accept_text(), {});
        editor->accept_edits();
        if (record->get("fds_thfyy").text().isEmpty()) {
            record->focus_on("fds_thfyy");
            throw Refusal("请输入退换房原因！");
        }
        require_live_sale(former);
        editor->wf_save_check();
        save_change(*record, entry, *editor->sale);
        show_saved(entry.number());
    }
    QString saved_record() const override { return entry.number(); }
    void show_saved(const QString& sale) override { close_with(sale); }

    void ue_action_openedit() override { editor->start_editing(); }

    // What is typed is asked about first; left, the window hands back "" as nothing recorded.
    void leave() {
        set_result("");
        close();
    }

    const QString kind, former;
    DataWindow* record = grid("dw_1", "d_xs_hfjlb_detail");
    SaleEditor* editor = named("editor", new SaleEditor);
    SaleEntry& entry = editor->entry;
};

REGISTER_WINDOW(w_xs_hflr);
