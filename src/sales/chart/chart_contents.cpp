#include "sales/chart/chart_contents.h"

#include "functions/recent.h"
#include "functions/rights.h"
#include "platform/datawindow/datastore.h"
#include "platform/datawindow/functions.h"
#include "platform/datawindow/select_text.h"
#include "property/unit_states.h"

#include <algorithm>

namespace {

enum Place { code_place, state_place, deleted_place, first_field_place };

// Makes a unit of each row as it comes, keeping Values only for the shown fields. The few states are each made into a
// text once and counted as they come.
class UnitSink final : public RowSink {
public:
    explicit UnitSink(qsizetype expected) : expected_(expected) {}

    ChartContents finish() && {
        for (const State& state : states_)
            if (state.live > 0)
                contents_.counts.emplace(state.text, state.live);
        return std::move(contents_);
    }

private:
    struct State {
        std::string utf8;
        QString text;
        int live = 0;
    };

    void columns(const QStringList& names) override {
        contents_ = {}; // the statement may be on its second attempt
        contents_.units.reserve(expected_);
        states_.clear();
        fields_.resize(names.size() - first_field_place);
    }
    void null_cell(int column) override { put(column, null); }
    void number_cell(int column, std::int64_t units, int places) override {
        if (column == deleted_place)
            deleted_ = units != 0;
        else
            put(column, Decimal::scaled(units, places));
    }
    void wide_number_cell(int column, const Decimal& number) override { put(column, number); }
    void text_cell(int column, std::string_view utf8) override {
        if (column == state_place)
            set_state(utf8);
        else if (column == code_place)
            code_ = QString::fromUtf8(utf8.data(), std::ssize(utf8));
        else
            put(column, QString::fromUtf8(utf8.data(), std::ssize(utf8)));
    }
    void datetime_cell(int column, DateTime moment) override { put(column, moment); }

    void put(int column, Value value) {
        switch (column) {
        case code_place: code_ = value.text(); break;
        case state_place: set_state(value.text().toStdString()); break;
        case deleted_place: deleted_ = value.flag(); break;
        default: fields_[column - first_field_place] = std::move(value);
        }
    }

    void set_state(std::string_view utf8) {
        const auto known = std::ranges::find(states_, utf8, &State::utf8);
        state_ = known - states_.begin();
        if (known == states_.end())
            states_.push_back({std::string(utf8), QString::fromUtf8(utf8.data(), std::ssize(utf8))});
    }

    void end_row() override {
        State& state = states_[state_];
        contents_.units.emplace(std::move(code_), ChartUnit{state.text, wf_getxsnr(fields_), deleted_});
        if (!deleted_)
            ++state.live;
    }

    const qsizetype expected_;
    ChartContents contents_;
    std::vector<State> states_;
    QString code_;
    std::size_t state_ = 0;
    bool deleted_ = false;
    Values fields_;
};

const bool registered = register_function("f_getcolour_xkb", [](const Values& a) {
    static RecentByKey<QString, int> colours(f_getcolour_xkb);
    return Value(colours.get(a.at(0).text()));
});

// What a shown field reads: the unit's own columns where they are all that it reads and the number of the unit's sale
// is not among them, else more. A field that the text does not tell of, as one that calls a function of the
// database's own, counts as reading more.
UnitReading reading_of(const Sql& expression) {
    const std::optional<QStringList> columns = columns_read(expression.text(), "tb_zl_fczlb");
    return columns && !columns->contains("fds_xsdjh") ? UnitReading::own_columns : UnitReading::deal;
}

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

std::span<const ChartField> chart_fields() {
    static const std::vector<ChartField> fields{
        {"fds_fjh", "fds_fjh"_sql},
        {"fds_hxmc", "fds_hxmc"_sql},
        {"fdn_jzmj", "fdn_jzmj"_sql},
        {"fdn_tnmj", "fdn_tnmj"_sql},
        {"fdn_xsmj", "fdn_xsmj"_sql},
        {"fdn_djdj", "fdn_djdj"_sql},
        {"fdn_djzj", "fdn_djzj"_sql},
        {"fds_khmc", "(select k.fds_khmc from tb_xs_xsdjb s join tb_kh_khzlb k on k.fds_khbm = s.fds_khbm "
                     "where s.fds_xsdjh = tb_zl_fczlb.fds_xsdjh)"_sql},
    };
    return fields;
}

ChartQuery ChartQuery::of_shown_fields() {
    std::vector<Sql> expressions;
    for (const QString& code :
         sqlca.texts("select fds_zdbm from tb_xs_xkbxs where fdb_xsbz = 1 order by fdn_xspx, fds_zdbm"_sql)) {
        const auto field = std::ranges::find(chart_fields(), code.trimmed(), &ChartField::code);
        if (field != chart_fields().end())
            expressions.push_back(field->expression);
    }
    return of_expressions(expressions);
}

ChartQuery ChartQuery::of_expressions(std::span<const Sql> expressions) {
    ChartQuery query;
    for (const Sql& expression : expressions) {
        const Sql field = "({})"_sql(expression);
        // Every unit shows its own columns; what reads more, only a unit that a deal of the operator's own holds.
        const Sql shown = unit_value_shown("tb_zl_fczlb.fds_fcbm"_sql, reading_of(expression));
        query.fields_.push_back(shown.empty() ? field : "case when {} then {} end"_sql(shown, field));
    }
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
    return std::move(sink).finish();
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
