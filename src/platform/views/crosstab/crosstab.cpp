#include "platform/views/crosstab/crosstab.h"

#include "platform/core/error.h"
#include "platform/runtime/actions.h"
#include "platform/views/presentation.h"

#include <QBoxLayout>
#include <QCollator>
#include <QLabel>
#include <QRegularExpression>

namespace {

// "sum(fdn_mjdj for crosstab)"
struct Measure {
    QString function, rule;
};

Measure read_measure(const QString& text) {
    static const QRegularExpression form(R"(^\s*(sum|avg|count|min|max)\s*\((.+?)(?:\s+for\s+crosstab)?\s*\)\s*$)",
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        throw Error("A crosstab's value must be a sum, avg, count, min or max: " + text);
    return {match.captured(1).toLower(), match.captured(2).trimmed()};
}

Value aggregate(const DataStore& source, const Measure& measure, const std::vector<DataRow>& rows) {
    Value result;
    int count = 0;
    for (const DataRow row : rows) {
        const Value value = source.evaluate(measure.rule, row);
        if (value.is_null())
            continue;
        if (count++ == 0 || (measure.function == "min" && collate(value, result) < 0) ||
            (measure.function == "max" && collate(value, result) > 0))
            result = value;
        else if (measure.function == "sum" || measure.function == "avg")
            result = result + value;
    }
    return measure.function == "count" ? Value(count) : measure.function == "avg" ? result / count : result;
}

struct RowOrder {
    bool operator()(const Values& a, const Values& b) const {
        return std::ranges::lexicographical_compare(a, b,
                                                    [](const Value& x, const Value& y) { return collate(x, y) < 0; });
    }
};

// 第2次 stands before 第10次.
struct ColumnOrder {
    ColumnOrder() { collator.setNumericMode(true); }
    bool operator()(const Values& a, const Values& b) const {
        return std::ranges::lexicographical_compare(a, b, [&](const Value& x, const Value& y) {
            const bool texts = x.type() == Type::text && y.type() == Type::text;
            const int order = texts ? collator.compare(x.text(), y.text()) : 0;
            return (order != 0 ? order : collate(x, y)) < 0;
        });
    }
    QCollator collator{QLocale(QLocale::Chinese)};
};

Values key_of(DataRow row, const QStringList& columns) {
    Values key;
    for (const QString& column : columns)
        key.push_back(row[column]);
    return key;
}

// How a column looks, without what ties it to the source's rows (as the column that its repeats go by).
ColumnDef look_of(const ColumnDef& column) {
    return {.name = column.name,
            .type = column.type,
            .places = column.places,
            .label = column.label,
            .over = column.over,
            .hidden = column.hidden,
            .width = column.width,
            .align = column.align,
            .mask = column.mask,
            .total = column.total,
            .suppress_repeats = column.suppress_repeats,
            .check = column.check,
            .values = column.values,
            .list = column.list,
            .list_code = column.list_code,
            .list_display = column.list_display};
}

ColumnDef value_column(const Definition& source, const Measure& measure) {
    const ColumnDef* measured = source.column(measure.rule);
    if (measured && measure.function != "count")
        return look_of(*measured);
    return {.type = Type::number, .label = measured ? measured->label : QString()};
}

// The table, under the title.
class CrosstabPresentation final : public Presentation {
public:
    explicit CrosstabPresentation(DataWindow& host) : Presentation(host) {
        // The application's font may be set in pixels, so the title grows from what is really drawn.
        QFont font = title_->font();
        font.setPixelSize(title_->fontInfo().pixelSize() * 3 / 2);
        font.setBold(true);
        title_->setFont(font);
        title_->setAlignment(Qt::AlignCenter);
        title_->setTextFormat(Qt::PlainText);
        title_->setMargin(6);
        table_->setObjectName("crosstab");
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins({});
        column->setSpacing(0);
        column->addWidget(title_);
        column->addWidget(table_, 1);
        setFocusProxy(table_);
        changed(Change::rows, 0);
    }

    void changed(Change change, int) override {
        if (change != Change::current_row && !std::exchange(stale_, true))
            post(this, [this] { rebuild(); });
    }

private:
    void rebuild() {
        stale_ = false;
        if (retired())
            return;
        title_->setText(host().fill_in(host().definition().title, host().row(1)).trimmed());
        title_->setVisible(!title_->text().isEmpty());
        table_->set_definition(cross_tabulate(host()));
        table_->retrieve();
    }

    QLabel* title_ = new QLabel;
    DataWindow* table_ = new DataWindow;
    bool stale_ = false;
};

} // namespace

Definition cross_tabulate(const DataStore& source) {
    const Definition& design = source.definition();
    std::vector<Measure> measures;
    for (const QString& value : design.crosstab.values)
        measures.push_back(read_measure(value));

    std::map<Values, QString, ColumnOrder> headings;
    std::map<Values, std::map<Values, std::vector<DataRow>, RowOrder>, RowOrder> cells;
    for (const DataRow row : source.rows()) {
        const Values key = key_of(row, design.crosstab.columns);
        if (!headings.contains(key)) {
            QStringList words;
            for (const QString& column : design.crosstab.columns)
                words << row.shown(column);
            headings[key] = words.join(' ');
        }
        cells[key_of(row, design.crosstab.rows)][key].push_back(row);
    }

    Definition table{.name = design.name, .style = Style::report};
    for (const QString& name : design.crosstab.rows) {
        if (!design.column(name))
            throw unknown_column(design, name);
        table.columns.push_back(look_of(*design.column(name)));
    }
    for (const auto& [key, heading] : headings) {
        for (const Measure& measure : measures) {
            ColumnDef column = value_column(design, measure);
            column.name = QString("value_%1").arg(table.columns.size() + 1);
            (column.label.isEmpty() ? column.label : column.over) = heading.trimmed().isEmpty() ? "（空）" : heading;
            table.columns.push_back(column);
        }
    }
    for (const auto& [row_key, by_column] : cells) {
        Values& row = table.rows.emplace_back(row_key);
        for (const auto& [key, heading] : headings) {
            const auto cell = by_column.find(key);
            for (const Measure& measure : measures)
                row.push_back(cell == by_column.end() ? null : aggregate(source, measure, cell->second));
        }
    }
    return table;
}

Presentation* make_crosstab_presentation(DataWindow& host) {
    return new CrosstabPresentation(host);
}
