// Conditions whose brackets nest as an operator, or the settings file, may have them, on the fields of a grid: within
// the bound they make a WHERE that the database takes and choose among the grid's rows in memory; deeper ones are
// refused as nested too deep, in both places, before anything is built of them.
#include "fuzz/conditions.h"
#include "platform/datawindow/definition.h"

namespace {

const char* const units = R"(d_units:
  select: select fds_fjh, fdn_jzmj, fdn_lcpx, fdd_srsj, fds_fczt from tb_zl_fczlb
  columns:
    fds_fjh:  {label: 房号}
    fdn_jzmj: {label: 建筑面积}
    fdn_lcpx: {label: 楼层}
    fdd_srsj: {label: 录入日期}
    fds_fczt: {label: 状态, values: {"0": 待售, "9": 其他}}
)";

// Whether `work` was refused for its brackets; any other refusal is a fault.
bool refused(const std::function<void()>& work) {
    try {
        work();
        return false;
    } catch (const Refusal& refusal) {
        fuzz::require(refusal.text().contains(nested_too_deep()), "conditions are refused for another cause");
        return true;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::open_database();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static DataStore grid(Definition::parse(units));
    [[maybe_unused]] static const bool filled = [] {
        grid.insert_row({{"fds_fjh", "1-101"}, {"fdn_jzmj", 120.5_d}, {"fdn_lcpx", 1}, {"fds_fczt", "0"}});
        grid.insert_row({{"fds_fjh", "O'N%-402"}, {"fdd_srsj", DateTime(QDate(2024, 3, 1), QTime(15, 30))}});
        grid.insert_row({{"fds_fjh", "甲_2"}, {"fdn_jzmj", -0.005_d}, {"fds_fczt", "9"}});
        return true;
    }();
    static const std::vector<FilterField> fields = filter_fields(grid);
    const RowConditions conditions =
        fuzz::conditions_from(QString::fromUtf8(fuzz::bytes(data, size)).split(u'\n'), fields);
    const bool too_deep = nests_too_deep(conditions);
    const Sql select = "select fds_fcbm from tb_zl_fczlb"_sql;
    fuzz::require(refused([&] {
                      sqlca.rows(select.narrowed(
                          conditions_sql(conditions, [](const QString& name) { return Sql::column(name); })));
                  }) == too_deep,
                  "the database is given brackets past the bound, or refused them within it");
    fuzz::require(refused([&] { filter_by(grid, conditions); }) == too_deep,
                  "rows in memory are tested by brackets past the bound, or refused them within it");
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned seed) {
    return fuzz::mutate_or_repeat(data, size, max_size, seed);
}
