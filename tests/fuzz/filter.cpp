// The filter's conditions, from whatever is typed into its fields: a condition is made or refused, and conditions
// whose brackets close make a WHERE that the database takes.
#include "fuzz/conditions.h"

namespace {

const std::vector<FilterField> fields{
    {.name = "fds_fjh", .caption = "房号"},
    {.name = "fdn_jzmj", .caption = "建筑面积", .type = Type::number, .places = 2},
    {.name = "fdn_lcpx", .caption = "楼层", .type = Type::number, .places = 0},
    {.name = "fdn_dypx", .caption = "单元", .type = Type::number},
    {.name = "fdd_srsj", .caption = "录入日期", .type = Type::datetime},
    {.name = "fds_txbm", .caption = "户型", .coded = true, .choices = {{"001", "一室"}, {"002", "两室"}, {"%", "_"}}},
    {.name = "fds_bz", .caption = "备注", .choices = {{"甲", "甲"}}},
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::open_database();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const RowConditions conditions =
        fuzz::conditions_from(QString::fromUtf8(fuzz::bytes(data, size)).split(u'\n'), fields);
    // Conditions that nest past the bound are refused, which the brackets harness tries.
    if (unclosed_brackets(conditions) != 0 || nests_too_deep(conditions))
        return 0;
    const Sql where = conditions_sql(conditions, [](const QString& name) { return Sql::column(name); });
    sqlca.rows("select fds_fcbm from tb_zl_fczlb"_sql.narrowed(where));
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned seed) {
    return fuzz::mutate_or_repeat(data, size, max_size, seed);
}
