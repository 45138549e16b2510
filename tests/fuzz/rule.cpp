// A rule, as a stored layout's computed field holds one, is compiled and worked out for a row, or refused. The input is
// UTF-16 as it stands, half letters and all, as a stored layout's escapes may make them. Its first line names the
// columns that the rule may read, a number's beginning with fdn and a date's with fdd; the rest is the rule.
#include "fuzz/fuzz.h"
#include "platform/core/error.h"
#include "platform/datawindow/datastore.h"

namespace {

Type type_of(const QString& column) {
    return column.startsWith("fdn") ? Type::number : column.startsWith("fdd") ? Type::datetime : Type::text;
}

Value value_of(Type type) {
    return type == Type::number ? Value(12.5_d) : type == Type::datetime ? Value(QDate(2024, 3, 1)) : Value("一'a");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::bytes(data, size);
    const QString input(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2);
    const qsizetype line_end = input.indexOf(u'\n');
    Definition definition{.name = "d_rule"};
    Fields fields;
    for (const QString& name : input.left(std::max<qsizetype>(line_end, 0)).split(u' ', Qt::SkipEmptyParts)) {
        if (std::ranges::any_of(definition.columns, [&](const ColumnDef& column) { return column.name == name; }))
            continue;
        definition.columns.push_back({.name = name, .type = type_of(name), .places = 2});
        fields.emplace_back(name, value_of(type_of(name)));
    }
    try {
        DataStore store(std::move(definition));
        store.insert_row();
        store.insert_row(fields);
        store.evaluate(input.mid(line_end + 1), store.row(2));
    } catch (const Error&) {
    }
    return 0;
}
