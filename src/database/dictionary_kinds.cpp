#include "database/dictionary_kinds.h"

#include "database/codes.h"
#include "platform/core/error.h"
#include "platform/datawindow/functions.h"

#include <map>

namespace {

QString code_called(const std::map<QString, QString>& codes, const QString& name, const QString& what) {
    const auto found = codes.find(name);
    if (found == codes.end())
        throw Error("no " + what + " is called " + name);
    return found->second;
}

QString settlement_method_code(const QString& name) {
    static const std::map<QString, QString> methods = {
        {"cash", settlement_method::cash},
        {"transfer_in", settlement_method::transfer_in},
        {"transfer_out", settlement_method::transfer_out},
    };
    return code_called(methods, name, "settlement method");
}

// fds_bm = :dictionary.layout, fds_zdbm <> :settlement_method.transfer_in
const bool registered = register_code_names("dictionary", dictionary_kind) &&
                        register_code_names("settlement_method", settlement_method_code);

} // namespace

QString dictionary_kind(const QString& name) {
    static const std::map<QString, QString> kinds = {
        {"layout", dictionary::layout},
        {"orientation", dictionary::orientation},
        {"education", dictionary::education},
        {"position", dictionary::position},
        {"credit_standing", dictionary::credit_standing},
        {"occupation", dictionary::occupation},
        {"native_place", dictionary::native_place},
        {"settlement_method", dictionary::settlement_method},
        {"mortgage_bank", dictionary::mortgage_bank},
        {"ownership", dictionary::ownership},
        {"medium_type", dictionary::medium_type},
        {"medium_contact_position", dictionary::medium_contact_position},
        {"estate_region", dictionary::estate_region},
        {"region", dictionary::region},
        {"customer_department", dictionary::customer_department},
        {"family", dictionary::family},
        {"income", dictionary::income},
        {"schooling", dictionary::schooling},
        {"activity_type", dictionary::activity_type},
        {"visit_subject", dictionary::visit_subject},
        {"age_bracket", dictionary::age_bracket},
        {"customer_source", dictionary::customer_source},
        {"motive", dictionary::motive},
        {"customer_status", dictionary::customer_status},
        {"customer_type", dictionary::customer_type},
        {"attitude", dictionary::attitude},
        {"follow_up_subject", dictionary::follow_up_subject},
        {"relation", dictionary::relation},
        {"contact_role", dictionary::contact_role},
        {"desired_area", dictionary::desired_area},
        {"desired_unit_price", dictionary::desired_unit_price},
        {"desired_total", dictionary::desired_total},
        {"follow_up_manner", dictionary::follow_up_manner},
        {"department", dictionary::department},
        {"ethnic_group", dictionary::ethnic_group},
        {"event_type", dictionary::event_type},
        {"estate_type", dictionary::estate_type},
        {"fee_summary", dictionary::fee_summary},
        {"loan_type", dictionary::loan_type},
    };
    return code_called(kinds, name, "dictionary kind");
}
