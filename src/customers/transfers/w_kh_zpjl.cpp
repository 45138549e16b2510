#include "customers/transfers/transfer.h"

// The customer to another project, and to another salesman if one is chosen.
class w_kh_zpjl final : public CustomerTransfer {
public:
    explicit w_kh_zpjl(const Parameter& parameter)
        : CustomerTransfer({.title = "客户转盘记录",
                            .picture = "04_01_3.gif",
                            .entry = "d_kh_zpdj",
                            .history = "d_kh_zpjl",
                            .code = "1",
                            .required = "fds_xxmbm",
                            .refusal = "请选择现楼盘",
                            .size = {780, 420}},
                           parameter, "fds_lx = '1'"_sql) {
        const Value project = customer_value("fds_xmbm");
        entry->set("fds_yxmbm", project);
        entry->set_list_condition("fds_xxmbm", "fdb_scbs = 0 and fds_xmbm <> ?"_sql(project.text()));
    }

private:
    void move(DataRow customer) const override {
        customer.set("fds_xmbm", entry->get("fds_xxmbm"));
        if (!entry->get("fds_xywy").is_blank())
            customer.set("fds_ywy", entry->get("fds_xywy"));
    }
};

REGISTER_WINDOW(w_kh_zpjl);
