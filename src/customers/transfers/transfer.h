#pragma once

#include "framework/sheet.h"

// What a move of a customer is opened with.
struct TransferRequest {
    QString customer;
    // His file's form, if the customer file gives it.
    DataWindow* form = nullptr;
};

// A move of a customer to another salesman or project, recorded in tb_kh_xmzjb with his earlier moves below it. His
// file's form, if given, is saved with the move, after the customer file's own check when it holds changes of its own;
// otherwise the customer is changed in the database.
class CustomerTransfer : public wroot_response {
public:
    using Parameter = TransferRequest;

protected:
    struct Kind {
        const char* title;
        const char* picture;
        const char* entry;
        const char* history;
        const char* code; // fds_lx
        const char* required;
        const char* refusal;
        QSize size;
    };

    CustomerTransfer(const Kind& kind, const TransferRequest& request, const Sql& earlier);

    // Refuses a move that moves nothing; throws Refusal.
    virtual void check() const {}
    // Writes the move into the customer's row.
    virtual void move(DataRow customer) const = 0;
    // What the customer's stored row has that the move starts from.
    Value customer_value(const QString& column) const;

    const Kind kind;
    const QString is_fds_khbm;
    DataWindow* const entry;
    DataWindow* const history;

private:
    // The close box closes as 退出 does: nothing typed here is stored until 确定.
    bool closequery() override { return true; }
    QString next_key() const;
    void save();

    DataWindow* const customer_form;
};
