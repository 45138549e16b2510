#pragma once

#include "sales/documents/w_xs_htdy.h"

#include <QStringList>

class DataStore;

// The papers of a stored sale.

// One that is printed from a form template.
struct SaleForm {
    QString window, form_template;
    // The sale's columns for its number and date, if it has them, and what is said when they cannot be stored.
    QString number_column, date_column, failure;
};

inline const SaleForm purchase_order{"w_xs_xddy_td", "004", "fds_xdbh", "fdd_xdrq", "预订编号生成失败!"};
inline const SaleForm deposit_order{"w_xs_dddy_td", "005", "fds_ddbh", "fdd_ddrq", "预定编号生成失败!"};
inline const SaleForm supplementary_agreement{"w_xs_bcxy_td", "009"};

// Gives a live sale the project's next number for that form, and today's date, unless it has one.
void number_document(const QString& sale, const SaleForm& form);
void print_document(const QString& sale, const SaleForm& form);

// Makes sure that the sale has a contract row, and its project and property type a contract template; then opens the
// contract window, which stores the contract's number and date in the sale.
void open_contract(const QString& sale);
// All of that but the opening: it returns what the contract window takes.
ContractRequest prepared_contract(const QString& number);

// The columns of a contract layout that are the template's answers, and those that are one sale's own.
QStringList template_blanks(const DataStore& layout);
QStringList contract_blanks(const DataStore& layout);
