#include "customers/transfers/transfer.h"

// The customer to another salesman.
class w_kh_zywyjl final : public CustomerTransfer {
public:
    explicit w_kh_zywyjl(const Parameter& parameter)
        : CustomerTransfer({.title = "转业务员记录",
                            .picture = "04_01_4.gif",
                            .entry = "d_kh_ywyzj",
                            .history = "d_kh_ywyjl",
                            .code = "0",
                            .required = "fds_xywy",
                            .refusal = "请选择现业务员！",
                            .size = {620, 420}},
                           parameter, "fds_yywy <> ''"_sql) {}

private:
    void check() const override {
        require(entry->get("fds_xywy").text() != entry->get("fds_yywy").text(), "现业务员不能与原业务员相同！");
    }

    void move(DataRow customer) const override { customer.set("fds_ywy", entry->get("fds_xywy")); }
};

REGISTER_WINDOW(w_kh_zywyjl);
