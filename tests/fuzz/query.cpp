// An ad-hoc query as an operator puts it together: the columns shown, the order and the conditions make a SELECT that
// the database takes.
#include "framework/adhoc_query/adhoc_query.h"
#include "fuzz/conditions.h"

namespace {

AdHocQuery offered() {
    AdHocQuery query;
    query.offered = {{"房号", "tb_zl_fczlb", "fds_fjh"},       {"面积", "tb_zl_fczlb", "fdn_jzmj"},
                     {"面积_套内", "tb_zl_fczlb", "fdn_tnmj"}, {"录入日期", "tb_zl_fczlb", "fdd_srsj"},
                     {"楼栋", "tb_zl_dlb", "fds_dlmc"},        {"项目", "tb_zl_xmb", "fds_xmmc"}};
    query.joins = parse_joins("tb_zl_fczlb.fds_dlbm = tb_zl_dlb.fds_dlbm and tb_zl_dlb.fds_xmbm = tb_zl_xmb.fds_xmbm");
    query.default_tables = {"tb_zl_fczlb"};
    return query;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::open_database();
    return 0;
}

// The first line picks the columns shown, a character each; the second the order, upper case descending; the rest are
// conditions.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const AdHocQuery base = offered();
    AdHocQuery query = base;
    QStringList lines = QString::fromUtf8(fuzz::bytes(data, size)).split(u'\n');
    const auto caption = [&](QChar picked) {
        return query.offered[picked.toLower().unicode() % query.offered.size()].caption;
    };
    for (const QChar picked : lines.value(0))
        query.shown << caption(picked);
    for (const QChar picked : lines.value(1))
        query.sorts.push_back({caption(picked), picked.isUpper()});
    std::vector<FilterField> fields;
    for (const QueryColumn& column : query.offered)
        fields.push_back(query_field(column));
    query.conditions = fuzz::conditions_from(lines.mid(2), fields);
    if (query.shown.isEmpty() || unclosed_brackets(query.conditions) != 0 || nests_too_deep(query.conditions))
        return 0;
    sqlca.rows(query.select());
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned seed) {
    return fuzz::mutate_or_repeat(data, size, max_size, seed);
}
