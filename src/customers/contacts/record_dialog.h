#pragma once

#include "framework/master_detail.h"

// 客户管理's rights over a customer's history: 子集录入, which adds, edits and deletes the records of its pages, and
// that of its 意向 page, which lists his purchase intentions.
inline const QString customer_records_right = "030314", customer_intentions_right = "030317";

// What a dialog that enters one record of a customer is opened with.
struct CustomerRecordRequest {
    // Its key, empty for a new one.
    DetailRequest record;
    // The customer's code and name.
    QString customer, customer_name;
    // The opener's list, whose lists of names learn of a dictionary entry added here.
    DataWindow* opener = nullptr;
};

// A dialog that enters one record of a customer, as a CustomerRecordRequest asks. It returns the key that it saved,
// or "".
class CustomerRecordDialog : public wroot_detail {
public:
    using Parameter = CustomerRecordRequest;

protected:
    // `definition` is a form over a table whose key is the customer's code and a serial.
    CustomerRecordDialog(WindowTraits traits, const QString& definition, const Parameter& parameter,
                         const std::map<QString, QString>& dictionary_add_texts = {});

    // Puts `body` between the customer's name and the buttons. `extras` stand to the left of those.
    void frame(const LayoutItem& body, const LayoutItem& extras = stretch);

    // 相关意向: the customer's purchase intentions.
    QWidget* related_intentions();

    // What a new record starts with.
    virtual Fields defaults() const { return {}; }
    // Refuses a column of the record that is null or empty; blanks are an entry.
    void require_entered(const QString& column, const QString& refusal);

    void open() override;
    QString wf_getbm() override;
    void ue_setitem(const QString& code) override;
    QString store() override;
    void after_save() override;

    // The opener's, or else the record's own.
    QString customer() const;

    const CustomerRecordRequest request;
    DataWindow* const record = dw_1;
};

// Brings a record that such a dialog saved into the opener's list: read again where it stands, or added at the end,
// and made current. A record that is gone leaves the list.
void show_saved_record(DataStore& list, const QString& key, const QString& code);
