#include "sales/chart/chart_contents.h"

#include "platform/datawindow/datastore.h"
#include "platform/datawindow/functions.h"
#include "property/unit_states.h"

namespace {

enum Place { code_place, state_place, deleted_place, first_field_place };

// Makes a unit of each row as it comes.
class UnitSink final : public RowSink {
public:
    explicit UnitSink(qsizetype expected) : expected_(expected) {}

    ChartContents contents;

private:
    void columns(const QStringList& names) override {
        contents = {}; // the statement may be on its second attempt
        contents.units.reserve(expected_);
        row_.resize(names.size());
    }
    void null_cell(int column) override { row_[column] = null; }
    void number_cell(int column, std::int64_t units, int places) override {
        row_[column] = Decimal::scaled(units, places);
    }
    void wide_number_cell(int column, const Decimal& number) override { row_[column] = number; }
    void text_cell(int column, std::string_view utf8) override {
        row_[column] = QString::fromUtf8(utf8.data(), std::ssize(utf8));
    }
    void datetime_cell(int column, DateTime moment) override { row_[column] = moment; }

    void end_row() override {
        ChartUnit& unit = contents.units[row_[code_place].text()];
        unit = {row_[state_place].text(), wf_getxsnr(std::span(row_).subspan(first_field_place)),
                row_[deleted_place].flag()};
        if (!unit.deleted)
            ++contents.counts[unit.state];
    }

    const qsizetype expected_;
    Values row_;
};

const bool registered =
    register_function("f_getcolour_xkb", [](const Values& a) { return Value(f_getcolour_xkb(a.at(0).text())); });

} // namespace

int ChartContents::total() const {
    int total = 0;
    for (const auto& [state, count] : counts)
        total += count;
    return total;
}

QString counted_title(const QString& title, const ChartContents& contents) {
    // Nothing is counted where no live unit is left.
    if (contents.total() == 0)
        return title;
    return title + '[' + QString::number(contents.total()) + "套]";
}

QString legend_entry(const QString& state, int count) {
    return f_getfczt(state) + state_name(state) + ':' + QString::number(count);
}

Sql units_of_building(const QString& building, const QString& property_type) {
    return "fds_dlbm = ? and fds_wylx = ?"_sql(building, property_type);
}

ChartQuery ChartQuery::of_shown_fields() {
    ChartQuery query;
    for (const QString& expression :
         sqlca.texts("select fds_xsyf from tb_xs_xkbxs where fdb_xsbz = 1 order by fdn_xspx, fds_zdbm"_sql))
        query.fields_.push_back("({})"_sql(Sql::from_source(expression)));
    return query;
}

Sql ChartQuery::select(const Sql& units) const {
    std::vector<Sql> columns{"fds_fcbm"_sql, "fds_ffzt"_sql, "fdb_scbs"_sql};
    columns.insert(columns.end(), fields_.begin(), fields_.end());
    return "select {} from tb_zl_fczlb where {}"_sql(comma_list(columns), units);
}

ChartContents ChartQuery::read(const Sql& units, qsizetype expected) const {
    UnitSink sink(expected);
    sqlca.read_only([&] { sqlca.stream(select(units), sink); });
    return std::move(sink.contents);
}

QString wf_getxsnr(std::span<const Value> values) {
    QString text;
    for (const Value& value : values) {
        if (!text.isEmpty())
            text += '\n';
        text += value.type() == Type::datetime ? value.date().toString(Qt::ISODate) : value.text();
    }
    return text;
}

int f_getcolour_xkb(const QString& unit) {
    return f_getfcztcolor(sqlca.value("select fds_ffzt from tb_zl_fczlb where fds_fcbm = ?"_sql(unit)).text());
}
