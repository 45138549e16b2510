#include "sales/documents/w_xs_htdy.h"

#include "framework/sheet.h"
#include "platform/runtime/help.h"
#include "sales/documents/contract_number.h"
#include "sales/documents/sale_documents.h"
#include "system/printing/page_setup.h"
#include "system/printing/print_options.h"
#include "system/templates/library.h"

// Fills in, saves and prints the contract of a sale. Saving it signs the sale.
class w_xs_htdy final : public wroot_sheet {
public:
    using Parameter = ContractRequest;

    explicit w_xs_htdy(const ContractRequest& request)
        : wroot_sheet({.title = "合同打印", .picture = "05_04_6.gif", .modal = true, .size = {920, 700}}),
          is_xsdjh(request.sale), arguments_{request.sale, request.project, request.property_type} {
        add_toolbar({Tool("NEW", "模板").unrestricted(), "SAVE", "PRINT", "EXIT", "HELP"});
        lay_out(Column{Grow{contract}});
        edits({contract});
        printed->hide();
    }

private:
    static constexpr const char *number = "tb_xs_htb_fds_hth", *date = "tb_xs_htb_fdd_htrq";
    static constexpr const char* form_template = "010";

    void open() override {
        contract->set_definition(layout_of("d_ht_new"));
        require(contract->retrieve(arguments_) > 0, "数据不存在，请检查！");
        contract->edit_only(blanks());
        if (contract->get(number).is_blank())
            contract->set(number, proposed_number_ = wf_gethth(unit()));
        if (contract->get(date).date() <= QDate(1900, 1, 1))
            contract->set(date, f_getsysdate());
        untouched_date_ = contract->get(date);
    }

    void ue_help() override { show_help({"w_xs_htdy"}); }

    QStringList blanks() const { return contract_blanks(*contract) << number << date; }
    QString unit() const { return contract->get("tb_xs_htb_fds_fcbm").text(); }
    QString stored_number() const { return contract->current().original(number).text(); }

    // A proposed number is a change; a proposed date is not.
    bool has_changes() const override {
        return contract->current() && (wroot_sheet::has_changes() || contract->get(number).text() != stored_number() ||
                                       contract->get(date) != untouched_date_);
    }

    bool is_signed_without_date() const {
        return !stored_number().isEmpty() && contract->current().original(date) != untouched_date_;
    }

    bool closequery() override {
        if (!has_changes() && is_signed_without_date())
            trigger("ue_action_save");
        return may_leave();
    }

    void wf_save_check() { require_filled(*contract, number, "请输入合同号！"); }

    void ue_action_save() override {
        accept_edits();
        if (!has_changes() && !is_signed_without_date())
            return;
        wf_save_check();
        const QString wanted = contract->get(number).text().trimmed();
        QString given;
        const auto sign = [&] {
            transact(
                "数据保存失败!",
                [&] {
                    // Another desk may have been proposed the same number, and saved first.
                    const bool overtaken = wanted == proposed_number_ && contract_number_taken(wanted, is_xsdjh);
                    given = overtaken ? wf_gethth(unit()) : wanted;
                    sign_sale(is_xsdjh, stored_number(), given, contract->get(date));
                    contract->save();
                },
                "信息提示");
        };
        try {
            sign();
        } catch (const ContractNumberTaken&) {
            // Or saved it while this one was saving: the save, undone whole, takes the next number as above.
            if (given != proposed_number_)
                throw;
            sign();
        }
        proposed_number_.clear();
        contract->retrieve(arguments_);
        untouched_date_ = contract->get(date);
        QApplication::beep();
        if (given != wanted)
            message(QString("合同号%1已被使用，本合同的合同号改为%2。").arg(wanted, given));
    }

    // As it is stored: a number that is only proposed, and what was typed since the save, are on no paper.
    void ue_action_print() override {
        printed->set_definition(layout_of("d_ht_new_td"));
        f_printsetup(*printed, form_template, PrintKind::form);
        require(printed->retrieve(arguments_) > 0, "数据不存在，请检查！");
        print_with_options({.dw1 = printed, .sklx = PrintKind::form, .bbbm = form_template});
    }

    // The templates. What was typed here stays while their changes are taken in.
    void ue_action_new() override {
        accept_edits();
        open_window("w_xt_htmbwh", contract->get("fds_mbbm").text());
        DataStore stored(contract->definition());
        stored.retrieve(arguments_);
        for (const QString& blank : template_blanks(*contract))
            contract->set(blank, stored.get(blank));
    }

    const QString is_xsdjh;
    const Values arguments_;
    QString proposed_number_;
    Value untouched_date_;
    DataWindow* contract = grid("dw_1", {});
    DataWindow* printed = grid("dw_2", {});
};

REGISTER_WINDOW(w_xs_htdy);
