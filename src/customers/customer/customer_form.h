#pragma once

#include "customers/customer/customer.h"
#include "platform/views/datawindow.h"

// Entering a customer, in any one-row form over tb_kh_khzlb. A deal's window uses the strip (`d_xs_yydj_kh`, or a
// definition like it):
//
//     set_up_customer_strip(*customer);                              once
//     start_new_customer(*customer, customer_state::sincere);        a new deal
//     take_customer(*customer, look_up_customer(), ...);             the lookup button
//     check_customer(*customer, {...});                              before the transaction
//     transact("客户资料保存失败！", [&] { code = store_customer(*customer, salesman); });

// A typed name is compared with the other customers', and gives the mnemonic and the contact person.
void set_up_customer_strip(DataWindow& strip);
// Its two halves. A value that another customer has in one of `columns` is taken only once the operator has been told
// whose customer that is. The strip asks only about a value given; a whole customer's form about every match, a field
// emptied among them.
enum class Matches { named, all };
void warn_of_duplicates(DataWindow& form, const QStringList& columns, Matches asked = Matches::named);
enum class ContactPerson { always, individuals_only };
void derive_from_name(DataWindow& form, ContactPerson contact);

// A whole customer's form: its dictionary lists, the duplicate warnings on the name, identity number, telephone and
// mobile, what the name gives, the credited project that follows the project, and the operator's projects offered.
void set_up_customer_form(DataWindow& form);

// Replaces the row with a customer in that state, with a proposed number, the operator's default project and, if the
// operator sells, him as salesman. `fields` come on top. None of this counts as a change yet.
DataRow start_new_customer(DataStore& form, const QString& state, const Fields& fields = {});
// Shows a stored customer, whose name the strip then protects; an empty row when there is none.
void show_customer(DataStore& form, const QString& code);
// The same for a deal that takes him in: his state is raised to at least `state`. False, and nothing changes, for an
// empty code.
bool take_customer(DataStore& form, const QString& code, const QString& state);
// Lets the operator find a customer among those that meet `condition`; empty when he chooses none.
QString look_up_customer(const Sql& condition = {});
// The small button beside the form, for that. Tab reaches it, and Enter passes it by.
class uo_c_basebutton* customer_button(std::function<void()> action);

// What is done about a customer number that is missing, or that another customer has. A taken number is replaced
// only for a customer not yet stored, whose number was a proposal; one on file is refused it.
enum class BadNumber { refuse, replace };
struct NumberRules {
    BadNumber missing = BadNumber::refuse;
    BadNumber taken = BadNumber::replace;
};

// Requires a number and a name, then asks about a name, telephone or identity number that is on file already.
// Throws Refusal, with the cursor on the field.
void check_customer(DataWindow& form, NumberRules rules = {});
// The same for the customer file itself, where a number must be given and be his alone, and a project and a salesman
// are required too.
void check_customer_file(DataWindow& form);
// Saves the form as a step of the open transaction, and returns the customer's code. A new customer gets his code and
// `salesman`. The number is checked once more, since another desk may have taken it meanwhile.
QString store_customer(DataStore& form, const QString& salesman, NumberRules rules = {});
