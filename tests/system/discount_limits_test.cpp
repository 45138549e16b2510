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

    sqlca.execute("update tb_xs_zkkzb set fdn_editmax = 0"_sql);
    EXPECT_EQ(refusal("fdn_djyh", 1000000), "");
}
