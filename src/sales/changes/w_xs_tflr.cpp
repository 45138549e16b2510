#include "framework/sheet.h"
#include "sales/changes/change_record.h"

// The refund of the sale with this number, or the particulars of the record that it has already, of whatever kind.
// Returns "成功" once the record is stored, and "" when left.
class w_xs_tflr final : public wroot_sheet {
public:
    using Parameter = QString;

    explicit w_xs_tflr(const QString& sale) : wroot_sheet({.title = "退房处理", .modal = true, .size = {620, 260}}) {
        lay_out(Column{record, stretch,
                       Row{stretch, button("cb_3", "确定(&O)", [this] { saving_record([this] { store(); }); }),
                           button("cb_4", "退出(&E)", [this] { close_with(""); })}});
        if (f_setwhere(*record, "fds_xsdjh = ?"_sql(sale)) == 0)
            prepare_change(*record, sale, change_kind::refund);
        record->set_read_only(false);
        record->focus_on("fdd_thfrq");
    }

private:
    void store() {
        require(record->accept_text(), {});
        require(!record->get("fds_thfyy").text().isEmpty(), "请输入退房原因！");
        transact("退房失败！", [&] { store_change(*record); });
        show_saved(saved_record());
    }
    QString saved_record() const override { return record->get("fds_xsdjh").text(); }
    void show_saved(const QString&) override { close_with("成功"); }

    DataWindow* record = grid("dw_1", "d_xs_tfjlb_detail");
};

REGISTER_WINDOW(w_xs_tflr);
