// What a server sends for a cell, of each type that the program reads, becomes the office's number, moment or text, or
// a null, and a figure in the server's form is the number that it spells; a list of values handed to a statement is
// typed and spelt as an array, whatever it holds.
#include "fuzz/fuzz.h"
#include "platform/db/postgresql_values.h"

#include <QRegularExpression>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::bytes(data, size);
    const std::string_view text(bytes.constData(), std::size_t(bytes.size()));
    using namespace db::oid;
    for (const Oid type : {boolean, bytea, int2, int4, int8, float4, float8, numeric, date, timestamp, db::oid::text}) {
        db::RecordSink sink;
        sink.columns({"a"});
        db::put_cell(sink, 0, text, type);
        sink.end_row();
        fuzz::require(sink.records.size() == 1, "a cell is not one value");
        static const QRegularExpression figure(R"(^-?[0-9]{1,30}(\.[0-9]{1,20})?$)");
        if (type != boolean && db::type_of(type) == Type::number && figure.match(QString::fromLatin1(bytes)).hasMatch())
            fuzz::require(sink.first_cell() == Value(*Decimal::parse(QString::fromLatin1(bytes))),
                          "a figure is read as another number");
    }
    const QString json = QString::fromUtf8(bytes);
    db::parameter_type(Value(json), db::Usage::list);
    db::array_literal(json);
    return 0;
}
