#include "controls/inputs/edits.h"
#include "controls/selectors/code_list.h"
#include "finance/cashier/receipts.h"
#include "finance/cashier/w_cw_sjxz.h"
#include "framework/sheet.h"
#include "platform/core/mask.h"

// Refunds the whole receipt of that serial, and answers with the serial of the refund.
class w_cw_tklr final : public wroot_sheet {
public:
    using Parameter = QString;
    explicit w_cw_tklr(const QString& serial)
        : wroot_sheet(
              {.title = "退款处理", .module = "0402", .picture = "06_02_5.gif", .modal = true, .size = {440, 0}}),
          serial_(serial) {
        lay_out(Column{Table{{"收据号：", Row{number, stretch, "退款日期：", day}},
                             {"退款金额：", Row{amount, stretch, "结算方式：", method}},
                             {"备注：", remark}},
                       Row{stretch, button("cb_2", "确定(&O)", [this] { save(); }),
                           button("cb_4", "退出(&E)", [this] { close(); })}});
        for (FlatEdit* shown : {number, amount}) {
            shown->fit_characters(18);
            shown->of_readonly(true);
            shown->setFocusPolicy(Qt::NoFocus);
        }
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        method->setFixedWidth(day->sizeHint().width());
        method->fill("fds_bm = ?"_sql(dictionary::settlement_method));
        method->selectionchanged = [this] { ask_for_transfer(); };
    }

private:
    void open() override {
        require(!serial_.isEmpty(), "请先选择退费收据！");
        const Record receipt = reversible_receipt(serial_);
        customer_ = receipt["fds_khbm"].text();
        number->setText(receipt["fds_sjh"].text());
        amount->setText(money_text(-receipt["fdn_skje"].number()));
        day->setFocus();
    }

    void ask_for_transfer() {
        into_receipt_.clear();
        if (method->is_bm() == settlement_method::transfer_out && confirm("你是否选择转出收据！", Answer::no))
            into_receipt_ = open_window("w_cw_sjxz", ReceiptChoice{.customer = customer_, .refunded = serial_}).text();
    }

    void save() {
        QString refund;
        as_a_save("退款收据主单保存失败！", [&] {
            refund = refund_receipt(serial_, {.day = day->date(),
                                              .method = method->is_bm(),
                                              .remark = remark->text(),
                                              .into_receipt = into_receipt_});
        });
        close_with(refund);
    }

    // Its commit went unanswered, and it was kept: it closes with the refund that is stored, as its save does.
    bool show_kept_save(const QString&) override {
        const Value refund = sqlca.value("select fds_sklsh from tb_cw_skzd where fds_tflsh = ? and fds_sjzt = ?"_sql(
            serial_, receipt_state::refund));
        if (refund.is_blank())
            return false;
        close_with(refund);
        return true;
    }

    const QString serial_;
    QString customer_, into_receipt_;

    uo_xp_textbox* number = named("uo_1", new uo_xp_textbox);
    uo_xp_editdatemask* day = named("uo_2", new uo_xp_editdatemask);
    uo_xp_textbox* amount = named("uo_5", new uo_xp_textbox);
    uo_xp_textbox* remark = named("uo_6", new uo_xp_textbox);
    uo_xmxz* method = named("ddlb_2", new uo_xmxz("ddw_sjzd", uo_xmxz::without_blank));
};

REGISTER_WINDOW(w_cw_tklr);
