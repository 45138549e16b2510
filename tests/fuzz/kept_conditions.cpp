// The conditions that a query window kept in cyhopl.ini, as anyone may have edited them: each line of the input is one
// row's, as the window writes it (brackets, the field's caption, the comparison, the value, "and" or "or", with commas
// between). They come back into the grid, and are then refused as the operator is told, or make a WHERE that the
// database takes.
#include "framework/filter/fixed_query.h"
#include "fuzz/conditions.h"
#include "platform/core/text.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace {

const char* const section = "综合查询";

std::vector<FilterField> fields() {
    return {{.name = "fds_fjh", .caption = "房号"},
            {.name = "fdn_jzmj", .caption = "建筑面积", .type = Type::number, .places = 2},
            {.name = "fdd_srsj", .caption = "录入日期", .type = Type::datetime},
            {.name = "fds_fczt", .caption = "状态", .coded = true, .choices = {{"0", "待售"}, {"9", "其他"}}}};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::start_application<QApplication>();
    fuzz::open_database();
    QDir::setCurrent(fuzz::folder());
    // What the operator is told of conditions refused is answered as soon as it is shown.
    static QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            box->done(0);
    });
    answer.start(0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QByteArray file = QByteArray("[") + to_gbk(QString(section)) + "]\r\n";
    int row = 0;
    for (const QString& line : QString::fromUtf8(fuzz::bytes(data, size)).split(u'\n'))
        file += "WhereClause" + QByteArray::number(++row) + '=' + to_gbk(line) + "\r\n";
    fuzz::file("cyhopl.ini", file);
    uo_dw_query grid;
    grid.set_offer(fields(), section, [](const FilterField&) { return QStringList(); });
    const std::optional<RowConditions> conditions = sound_conditions(grid);
    if (!conditions)
        return 0;
    fuzz::require(unclosed_brackets(*conditions) == 0 && !nests_too_deep(*conditions),
                  "conditions whose brackets do not pair up or go too deep are taken");
    sqlca.rows("select fds_fcbm from tb_zl_fczlb"_sql.narrowed(
        conditions_sql(*conditions, [](const QString& name) { return Sql::column(name); })));
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned seed) {
    return fuzz::mutate_or_repeat(data, size, max_size, seed);
}
