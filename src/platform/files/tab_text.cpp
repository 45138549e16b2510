#include "platform/core/mask.h"
#include "platform/core/text.h"
#include "platform/files/file.h"
#include "platform/files/import_limits.h"
#include "platform/files/table.h"

#include <QStringDecoder>

namespace {

bool is_layout(QChar character) {
    return character == u'\t' || character == u'\r' || character == u'\n';
}

QString decoded(const QByteArray& bytes) {
    if (const auto marked = QStringConverter::encodingForData(bytes))
        return QStringDecoder(*marked)(bytes);
    if (is_utf8(bytes))
        return QString::fromUtf8(bytes);
    return from_gb18030_or_gbk(bytes);
}

// Columns between commas and no tab anywhere, as spreadsheets save text for other programs: a file of one column has
// lines without a comma.
bool is_comma_separated(QStringView text) {
    if (text.contains(u'\t'))
        return false;
    bool lines = false;
    for (const QStringView line : text.tokenize(u'\n', Qt::SkipEmptyParts)) {
        if (!line.contains(u','))
            return false;
        lines = true;
    }
    return lines;
}

// Each line's end, "\r\n" or a lone "\r", made "\n" in one pass over the text, where replacing moves the rest of the
// text again for each thousand lines.
void end_lines_alike(QString& text) {
    QChar* const letters = text.data();
    qsizetype kept = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (letters[i] == u'\r' && i + 1 < text.size() && letters[i + 1] == u'\n')
            continue;
        letters[kept++] = letters[i] == u'\r' ? QChar(u'\n') : letters[i];
    }
    text.truncate(kept);
}

} // namespace

void write_tab_text(const QString& path, const FileTable& table) {
    QString text;
    for (const Values& row : table.rows) {
        for (std::size_t column = 0; column < table.columns.size(); ++column) {
            QString field = column < row.size() ? format(row[column], table.columns[column].mask) : QString();
            field.replace("\r\n", " ");
            std::ranges::replace_if(field, is_layout, QChar(u' '));
            if (column > 0)
                text += u'\t';
            text += field;
        }
        text += u"\r\n";
    }
    write_atomically(path, to_gb18030(text));
}

std::vector<Values> read_tab_text(const QString& path, const ReadingTold& told) {
    QString text = decoded(read_file(path));
    const auto is_foreign = [](QChar c) { return (c < u' ' && !is_layout(c)) || c == QChar::ReplacementCharacter; };
    if (std::ranges::any_of(std::as_const(text), is_foreign))
        throw Refusal("所选文件不是文本文件，或者已经损坏。");
    end_lines_alike(text);
    const qsizetype lines = text.count(u'\n');
    check_import_size(lines + text.count(u'\t'), 1);
    if (is_comma_separated(text))
        throw Refusal("所选文件不是用制表符分隔各列的文本文件。",
                      "文件中的各列以逗号分隔。请在电子表格中打开它，另存为 Excel 工作簿后再导入。");

    ReadingTeller teller(told, text.size(), lines);
    std::vector<Values> rows;
    for (const QStringView line : text.tokenize(u'\n')) {
        teller.at(line.data() - text.constData(), lines);
        Values& row = rows.emplace_back();
        for (const QStringView field : line.tokenize(u'\t'))
            row.push_back(field.isEmpty() ? null : Value(field.toString()));
    }
    rows = squared(std::move(rows));
    teller.at_end(std::ssize(rows));
    return rows;
}
