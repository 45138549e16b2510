#pragma once

#include "platform/core/error.h"
#include "platform/core/text.h"
#include "platform/core/value.h"
#include "platform/files/table.h"

// What an import says of a cell that it refuses, and `why`.
inline Refusal import_refusal(int line, int place, QStringView cell, const QString& why) {
    return Refusal(QString("第%1行第%2列的“%3”无法导入，文件中的数据均未导入！")
                       .arg(QString::number(line), QString::number(place), excerpt(cell)),
                   why);
}

// A small file can claim a vast table; this is asked before the memory is taken.
inline void check_import_size(qint64 rows, qint64 columns) {
    if (rows * columns > 8'000'000)
        throw Refusal("文件中的数据太多，请分成几个文件再导入。");
}

// Drops the empty rows at the end, and fills the others with nulls to one length.
inline std::vector<Values> squared(std::vector<Values> rows) {
    while (!rows.empty() && std::ranges::all_of(rows.back(), &Value::is_null))
        rows.pop_back();
    std::size_t width = 0;
    for (const Values& row : rows)
        width = std::max(width, row.size());
    check_import_size(std::ssize(rows), static_cast<qint64>(width));
    for (Values& row : rows)
        row.resize(width);
    return rows;
}

// What a reader tells of how far it has come: at its start, with the rows that it knows of then, at each thousandth of
// the way, and at its end.
class ReadingTeller {
public:
    ReadingTeller(const ReadingTold& told, qint64 of, qsizetype rows = 0)
        : told_(told), reading_{.of = of, .rows = rows} {
        if (told_)
            told_(reading_);
    }

    void at(qint64 read, qsizetype rows) {
        if (!told_ || (read < reading_.of && (read - reading_.read) * 1'000 < reading_.of))
            return;
        reading_ = {.read = read, .of = reading_.of, .rows = rows};
        told_(reading_);
    }
    void at_end(qsizetype rows) { at(reading_.of, rows); }

private:
    const ReadingTold& told_;
    Reading reading_;
};
