#include "support/office/sales_office.h"
#include "system/rights/limits.h"

class FieldLimits : public SalesOffice {
protected:
    static QString refusal(const QString& column, const Value& value) {
        try {
            f_zkkz("销售登记", column, salesperson, value);
            return "";
        } catch (const Refusal& refused) {
            return refused.text();
        }
    }
};

DB_TEST_F(FieldLimits, a_field_needs_its_right_and_a_value_within_the_limit) {
    EXPECT_EQ(refusal("fdn_xsdj", 1), "") << "the super user is at the desk";
    sit_down(salesperson);
    EXPECT_EQ(refusal("fdn_xsdj", 1), "你没有修改‘销售单价’的权限!");
    EXPECT_EQ(refusal("fdn_other", 1), "你没有修改的权限!");
    EXPECT_EQ(refusal("fdn_djyh", 200), "");
    EXPECT_EQ(refusal("fdn_djyh", null), "");
    EXPECT_EQ(refusal("fdn_djyh", 200.01_d), "你修改‘单价优惠’的最大极限是200.00!");

    // A row without a caption names a field that the sales form limits all the same, and leaves out one that it cannot
    // name, in the limit's refusal as in the right's.
    sqlca.execute("update tb_xs_zkkzb set fds_zdc = '' where fds_czybm = ? and fds_zde = 'fdn_djyh'"_sql(salesperson));
    sqlca.insert("tb_xs_zkkzb", {{"fds_bm", salesperson + "99"},
                                 {"fds_czybm", salesperson},
                                 {"fds_kzmk", "销售登记"},
                                 {"fds_zde", "fdn_other"},
                                 {"fds_zdc", ""},
                                 {"fdb_edit", 1},
                                 {"fdn_editmax", 100}});
    EXPECT_EQ(refusal("fdn_djyh", 200.01_d), "你修改‘单价优惠’的最大极限是200.00!");
    EXPECT_EQ(refusal("fdn_other", 100), "");
    EXPECT_EQ(refusal("fdn_other", 100.01_d), "你修改的最大极限是100.00!");

    sqlca.execute("update tb_xs_zkkzb set fdn_editmax = 0"_sql);
    EXPECT_EQ(refusal("fdn_djyh", 1000000), "");
}
