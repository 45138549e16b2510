// A text file of tab-separated fields is read or refused. What was read is written as such a file again, and reads
// back the same, names that GBK lacks included, where its bytes cannot be taken for another encoding and it holds no
// stand-in for bytes that could not be read.
#include "fuzz/fuzz.h"
#include "platform/core/error.h"
#include "platform/core/text.h"
#include "platform/files/table.h"

#include <QStringDecoder>

namespace {

bool is_unambiguous_gbk(const QByteArray& written) {
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8(written);
    return !written.startsWith("\xEF\xBB\xBF") && (utf8.hasError() || !std::ranges::any_of(text, is_chinese));
}

// A single column whose every line holds a comma reads as columns between commas, and is refused as such, saying so.
bool reads_as_commas(const QByteArray& written) {
    if (written.contains('\t'))
        return false;
    return std::ranges::all_of(written.split('\n'), [](QByteArray line) {
        if (line.endsWith('\r'))
            line.chop(1);
        return line.isEmpty() || line.contains(',');
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<Values> rows;
    try {
        rows = read_tab_text(fuzz::file("rows.txt", fuzz::bytes(data, size)));
    } catch (const Refusal&) {
        return 0;
    }
    if (rows.empty())
        return 0;
    for (const Values& row : rows) {
        fuzz::require(row.size() == rows.front().size(), "the rows that were read are not equally long");
        for (const Value& value : row) {
            fuzz::require(value.is_null() || (value.type() == Type::text && !value.text().isEmpty()),
                          "a field is neither a text nor null");
            if (!value.is_null() &&
                (value.text().contains(QChar::ReplacementCharacter) || !value.text().isValidUtf16()))
                return 0;
        }
    }
    const QString copy = fuzz::folder() + "/copy.txt";
    write_tab_text(copy, {.columns = std::vector<FileTable::Column>(rows.front().size()), .rows = rows});
    QFile written(copy);
    fuzz::require(written.open(QIODevice::ReadOnly), "the copy cannot be read");
    if (const QByteArray bytes = written.readAll(); is_unambiguous_gbk(bytes) && !reads_as_commas(bytes))
        fuzz::require(read_tab_text(copy) == rows, "a text file that was read reads back otherwise");
    return 0;
}
