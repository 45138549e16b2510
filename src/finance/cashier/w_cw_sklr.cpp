#include "controls/inputs/edits.h"
#include "finance/cashier/receipt_forms.h"
#include "finance/cashier/receipts.h"
#include "framework/sheet.h"
#include "functions/site.h"
#include "platform/core/mask.h"
#include "sales/registration/schedule_grid.h"
#include "system/templates/form_print.h"

// Receipt entry: makes one receipt or invoice of the amounts typed on a deal's schedule, as a ReceiptRequest asks
// (sales/registration/schedule_grid.h, where the sale opens it too). It answers with the serial of the receipt that
// it saved.
class w_cw_sklr final : public wroot_sheet {
public:
    using Parameter = ReceiptRequest;
    explicit w_cw_sklr(const ReceiptRequest& request)
        : wroot_sheet(
              {.title = "收款录入", .module = "0402", .picture = "06_02_2.gif", .modal = true, .size = {800, 480}}),
          schedule(request.schedule), receipt{.type = request.type,
                                              .deal = {.kind = request.kind,
                                                       .key = request.key,
                                                       .number = request.number,
                                                       .customer = request.customer,
                                                       .customer_name = request.customer_name,
                                                       .salesman = request.salesman,
                                                       .unit = request.unit}} {
        lay_out(Column{Table{{"收据号：", number, "收款日期：", day, "备注：", remark},
                             {"应收金额：", due, "实收金额：", received, "", Row{stretch, add_button, remove_button}}},
                       settlements,
                       Row{stretch, save_button, print_button, button("cb_4", "退出(&E)", [this] { close(); })}});
        number->of_limit(20);
        for (FlatEdit* box : {number, due, received})
            box->fit_characters(15);
        for (FlatEdit* amount : {due, received}) {
            amount->of_readonly(true);
            amount->setFocusPolicy(Qt::NoFocus);
            amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        print_button->setEnabled(false);

        settlements->set_read_only(false);
        settlements->set_header_sort(false);
        settlements->before_change("fds_jsfs", [this](Edit& edit) {
            require_received_by(edit.value.text());
            for (const DataRow other : settlements_of(edit.row["fds_sjbm"]))
                require(other == edit.row || other["fds_jsfs"] != edit.value, "该结算方式已经存在，不能重复选择！");
        });
        settlements->before_change(
            "fdn_jsje", [](Edit& edit) { require(edit.value.number() > 0, "结算金额必须大于零，请检查！"); });
        settlements->after_change("fdn_jsje", [this](DataRow) { show_settled(); });
    }

private:
    void open() override {
        require(schedule != nullptr, "请先输入本次付款金额！");
        receipt.book = book_in_use(receipt.type);
        receipt.deal.project = schedule->row(1)["fds_xmbm"].text();
        for (const DataRow line : schedule->rows())
            if (!line["fdn_bcfkje"].number().is_zero())
                add_line(line);
        require_live_deal(receipt);

        due->setText(money_text(receipt.due()));
        received->setText(money_text(f_round_sk(receipt.due())));
        if (receipt.book)
            number->setText(receipt.book->next_number);
        (receipt.book ? static_cast<FlatEdit*>(day) : number)->setFocus();
    }

    // It starts out paid in cash.
    void add_line(DataRow scheduled) {
        const ReceiptLine line{.schedule_line = scheduled["fds_sjbm"].text(),
                               .fee_item = scheduled["fds_ejfybm"].text(),
                               .fee_name = scheduled["fds_ejfymc"].is_blank() ? scheduled.shown("fds_ejfybm")
                                                                              : scheduled["fds_ejfymc"].text(),
                               .summary = scheduled["fds_fyzy"].text(),
                               .amount = scheduled["fdn_bcfkje"].number(),
                               .owed = scheduled["fdn_sqje"].number()};
        receipt.lines.push_back(line);
        settlements->insert_row({{"fds_sjbm", line.schedule_line},
                                 {"fds_sjzy", scheduled["fds_sjzy"]},
                                 {"fds_ejfymc", line.fee_name},
                                 {"fdn_mxje", line.amount},
                                 {"fds_jsfs", settlement_method::cash},
                                 {"fdn_jsje", line.amount},
                                 {"fdb_bs", 1}});
    }

    std::vector<DataRow> settlements_of(const Value& schedule_line) const {
        auto rows = settlements->rows();
        std::erase_if(rows, [&](DataRow row) { return row["fds_sjbm"] != schedule_line; });
        return rows;
    }

    // For whatever of the current line is not settled yet.
    void add_settlement() {
        const DataRow above = settlements->current();
        if (!settlements->accept_text() || !above)
            return;
        Value rest = above["fdn_mxje"];
        for (const DataRow row : settlements_of(above["fds_sjbm"]))
            rest = rest - row["fdn_jsje"];
        const DataRow added = settlements->insert_row(
            {{"fds_sjbm", above["fds_sjbm"]}, {"fdn_mxje", above["fdn_mxje"]}, {"fdn_jsje", rest}}, above.number() + 1);
        show_settled();
        settlements->focus_on("fds_jsfs", added);
    }

    void remove_settlement() {
        if (const DataRow row = settlements->current(); row && !row["fdb_bs"].flag()) {
            settlements->discard_row(row);
            show_settled();
        }
    }

    // What is received is what the settlements bring, once the cashier has changed them.
    void show_settled() {
        read_settlements();
        received->setText(money_text(receipt.settled()));
    }

    void read_entries() {
        require(settlements->accept_text(), {});
        receipt.number = number->text();
        receipt.day = day->date();
        receipt.remark = remark->text();
        read_settlements();
    }

    void read_settlements() {
        for (ReceiptLine& line : receipt.lines) {
            line.settlements.clear();
            for (const DataRow row : settlements_of(line.schedule_line))
                line.settlements.push_back(
                    {.method = row["fds_jsfs"].text(),
                     .amount = row["fdn_jsje"].is_null() ? std::nullopt : std::optional(row["fdn_jsje"].number()),
                     .voucher = row["fds_pzh"].text()});
        }
    }

    void save() {
        read_entries();
        if (receipt.number.trimmed().isEmpty())
            number->setFocus();
        bool saved = false;
        as_a_save("收据主单保存失败！", [&] {
            // What refuses the receipt whatever its number is told before the cashier is asked about the number.
            check_receipt(receipt);
            require_live_deal(receipt);
            // A number from outside the book in use is no form of his, and leaves the book where it stands.
            if (const QString question = receipt.book ? question_for_number(*receipt.book, receipt.number) : "";
                !question.isEmpty() && !confirm(question, Answer::no))
                return;
            if (receipt.serial.isEmpty())
                receipt.serial = f_getqhb(serial_kind::receipt);
            try {
                is_fds_sklsh = save_receipt(receipt);
            } catch (const NumberTaken&) {
                offer_next_number();
                throw;
            }
            saved = true;
        });
        if (!saved)
            return;
        show_saved(is_fds_sklsh);
        message("收据保存成功！");
    }

    // The serial of the receipt, drawn before its transaction begins.
    QString saved_record() const override { return receipt.serial; }
    void show_saved(const QString& serial) override {
        is_fds_sklsh = serial;
        set_result(is_fds_sklsh);
        show_as_stored();
    }

    // In place of the book's own proposal; a number that the cashier typed is his to correct.
    void offer_next_number() {
        number->setFocus();
        if (!receipt.book || receipt_number(receipt.number) != receipt.book->next_number)
            return;
        receipt.book->next_number = number_offered(receipt.book->code, true);
        number->setText(receipt.book->next_number);
    }

    void show_as_stored() {
        number->setText(receipt_number(receipt.number));
        for (FlatEdit* box : std::initializer_list<FlatEdit*>{number, day, remark})
            box->of_readonly(true);
        settlements->set_read_only(true);
        print_button->setEnabled(true);
        print_button->setFocus();
        for (QWidget* command : {add_button, remove_button, save_button})
            command->setEnabled(false);
    }

    // A receipt printed to a file is told from the others of the day by its number.
    QString file_name() const override {
        return is_fds_sklsh.isEmpty() ? wroot_sheet::file_name() : traits().title + '_' + number->text();
    }

    // Once; a copy is printed from the cashier's window.
    void print_receipt() {
        const FormRequest document = receipt_document(is_fds_sklsh);
        print_button->setEnabled(!print_form(document.form, document.keys));
    }

    const DataWindow* const schedule;
    NewReceipt receipt;
    QString is_fds_sklsh;

    uo_xp_textbox* number = named("uo_1", new uo_xp_textbox);
    uo_xp_editdatemask* day = named("uo_2", new uo_xp_editdatemask);
    uo_xp_textbox* due = named("uo_3", new uo_xp_textbox);
    uo_xp_textbox* received = named("uo_5", new uo_xp_textbox);
    uo_xp_textbox* remark = named("uo_6", new uo_xp_textbox);
    DataWindow* settlements = grid("dw_1", "d_cw_sklr");
    QWidget* add_button = named("cb_1", new uo_c_basebutton("结算方式增加", "Add01.ico", [this] { add_settlement(); }));
    QWidget* remove_button =
        named("cb_5", new uo_c_basebutton("结算方式删除", "del01.ico", [this] { remove_settlement(); }));
    QWidget* save_button = button("cb_2", "保存(&S)", [this] { saving_record([this] { save(); }); });
    QWidget* print_button = button("cb_3", "打印(&P)", [this] { print_receipt(); });
};

REGISTER_WINDOW(w_cw_sklr);
