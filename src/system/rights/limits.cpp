#include "system/rights/limits.h"

#include "functions/rights.h"
#include "functions/transact.h"

namespace {

// The payment methods know their limits by the caption, the sales form by the column.
constexpr struct {
    const char *number, *module, *column, *caption;
} limited_fields[]{
    {"01", "付款方式", "", "单价优惠"},
    {"02", "付款方式", "", "单价折扣"},
    {"03", "付款方式", "", "总价优惠"},
    {"04", "付款方式", "", "总价折扣"},
    {"05", "销售登记", "fdn_xsdj", "销售单价"},
    {"06", "销售登记", "fdn_djyh", "单价优惠"},
    {"07", "销售登记", "fdn_yhbl", "折扣比例"},
    {"08", "销售登记", "fdn_zjyh", "总价优惠"},
    {"09", "销售登记", "fdn_xszj", "销售总价"},
    {"10", "销售登记", "fdn_fsxsdj", "附设销售单价"},
    {"11", "销售登记", "fdn_fsxszj", "附设销售总价"},
};

// The caption of a field that the sales form limits; empty for any other.
QString listed_caption(const QString& module, const QString& column) {
    for (const auto& field : limited_fields)
        if (module == field.module && column == field.column && !column.isEmpty())
            return field.caption;
    return {};
}

// The field as a refusal names it: in quotes, or not at all when it has no caption.
QString quoted(const QString& caption) {
    return caption.isEmpty() ? QString() : "‘" + caption + "’";
}

} // namespace

void f_zkkz(const QString& module, const QString& column, const QString& operator_code, const Value& value) {
    if (is_super_user())
        return;
    const auto limit = sqlca.row(R"(
        select fdb_edit, fdn_editmax, fds_zdc from tb_xs_zkkzb where fds_czybm = ? and fds_zde = ? and fds_kzmk = ?
    )"_sql(operator_code, column, module));
    // An operator whose row is missing is refused as one who has it unset, naming the field all the same.
    const QString stored = limit ? (*limit)["fds_zdc"].text().trimmed() : QString();
    const QString caption = stored.isEmpty() ? listed_caption(module, column) : stored;
    require_granted(limit && (*limit)["fdb_edit"].flag(), "你没有修改" + quoted(caption) + "的权限!");

    const Decimal highest = (*limit)["fdn_editmax"].number();
    require(highest <= 0 || value.number() <= highest,
            "你修改" + quoted(caption) + "的最大极限是" + highest.text(2) + "!");
}

void complete_limits(const QString& operator_code) {
    transact("数据保存失败!", [&] {
        const QStringList held = sqlca.texts("select fds_bm from tb_xs_zkkzb where fds_czybm = ?"_sql(operator_code));
        for (const auto& field : limited_fields)
            if (const QString key = operator_code + field.number; !held.contains(key))
                sqlca.insert("tb_xs_zkkzb", {{"fds_bm", key},
                                             {"fds_czybm", operator_code},
                                             {"fds_kzmk", field.module},
                                             {"fds_zde", field.column},
                                             {"fds_zdc", field.caption},
                                             {"fdb_edit", 0},
                                             {"fdn_editmax", 0},
                                             {"fds_ywdbm", gs_ywdbm}});
    });
}
