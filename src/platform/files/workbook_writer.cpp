#include "platform/core/error.h"
#include "platform/core/mask.h"
#include "platform/core/text.h"
#include "platform/files/biff.h"
#include "platform/files/containers.h"
#include "platform/files/file.h"
#include "platform/files/table.h"

#include <QtEndian>

namespace {

using biff::Record;

// Little-endian fields, one after another.
class Bytes {
public:
    template <class... Fields>
    explicit Bytes(const Fields&... fields) {
        (add(fields), ...);
    }

    template <class... Fields>
    void record(Record type, const Fields&... fields) {
        add(quint16(type));
        add(quint16((size_of(fields) + ... + 0)));
        (add(fields), ...);
    }

    template <class Number>
    void add(Number number) {
        char bytes[sizeof number];
        qToLittleEndian(number, bytes);
        data_.append(bytes, sizeof bytes);
    }
    void add(const Bytes& other) { data_ += other.data_; }

    // The flag for two-byte characters, and the characters.
    static Bytes characters(QStringView text) {
        Bytes bytes(quint8(1));
        for (const QChar character : text)
            bytes.add(quint16(character.unicode()));
        return bytes;
    }

    qsizetype size() const { return data_.size(); }
    const QByteArray& data() const { return data_; }

private:
    template <class Number>
    static qsizetype size_of(Number) {
        return sizeof(Number);
    }
    static qsizetype size_of(const Bytes& bytes) { return bytes.size(); }

    QByteArray data_;
};

using u8 = quint8;
using u16 = quint16;
using u32 = quint32;

Bytes opening(u16 kind) {
    Bytes out;
    out.record(Record::begin, biff::version, kind, u16(0x0DBB), u16(1996), u32(0), u32(6));
    return out;
}

enum class Look { plain, total, heading, title };

// The fonts, masks and cell formats that the cells refer to.
class Formats {
public:
    u16 index(Look look, const QString& mask) {
        const std::pair format(look, mask_index(mask));
        const auto found = std::ranges::find(formats_, format) - formats_.begin();
        if (found == std::ssize(formats_))
            formats_.push_back(format);
        return u16(style_count + found);
    }

    void write(Bytes& out) const {
        const auto font = [&](int points, int weight) {
            const u8 gbk = 134;
            out.record(Record::font, u16(points * 20), u16(0), u16(0x7FFF), u16(weight), u16(0), u16(0), gbk, u8(0),
                       u8(2), Bytes::characters(u"宋体"));
        };
        for (int i = 0; i < 4; ++i)
            font(10, 400);
        font(10, 700);
        font(16, 700);

        for (qsizetype i = 0; i < masks_.size(); ++i)
            out.record(Record::mask, u16(first_own_mask + i), u16(masks_[i].size()), Bytes::characters(masks_[i]));

        const auto cell_format = [&](u16 font, u16 mask, u16 kind, bool centred) {
            out.record(Record::cell_format, font, mask, kind, u8(centred ? 0x12 : 0x10), u16(0), u8(0xFC), u32(0),
                       u32(0), u16(0x20C0));
        };
        for (int i = 0; i < style_count; ++i)
            cell_format(0, 0, 0xFFF5, false);
        for (const auto& [look, mask] : formats_) {
            // Fonts are numbered without a 4.
            cell_format(look == Look::plain ? 0 : look == Look::title ? 6 : 5, mask, 1, look >= Look::heading);
        }
        out.record(Record::style, u16(0x8000), u8(0), u8(0xFF));
    }

private:
    static constexpr int style_count = 15;
    static constexpr int first_own_mask = 164;

    u16 mask_index(const QString& mask) {
        if (mask.isEmpty())
            return 0;
        if (!masks_.contains(mask))
            masks_ << mask;
        return u16(first_own_mask + masks_.indexOf(mask));
    }

    QStringList masks_;
    std::vector<std::pair<Look, u16>> formats_{{Look::plain, 0}};
};

// Every text of the workbook, once.
class SharedTexts {
public:
    u32 index(const QString& text) {
        ++uses_;
        auto found = indexes_.constFind(text);
        if (found == indexes_.cend()) {
            found = indexes_.insert(text, u32(texts_.size()));
            texts_ << text.left(longest_cell);
        }
        return *found;
    }

    // A text that does not fit its record runs on in the next, which repeats the flag of its characters.
    void write(Bytes& out) const {
        Record type = Record::shared_texts;
        Bytes body(uses_, u32(texts_.size()));
        const auto flush = [&] { out.record(std::exchange(type, Record::continuation), std::exchange(body, Bytes())); };
        for (QStringView text : texts_) {
            if (body.size() + 3 + 2 * std::min<qsizetype>(text.size(), 1000) > biff::longest_record)
                flush();
            body.add(u16(text.size()));
            while (true) {
                qsizetype count = std::min(text.size(), (biff::longest_record - body.size() - 1) / 2);
                if (count < text.size() && text[count].isLowSurrogate())
                    --count;
                body.add(Bytes::characters(text.first(count)));
                text = text.sliced(count);
                if (text.isEmpty())
                    break;
                flush();
            }
        }
        flush();
    }

private:
    QHash<QString, u32> indexes_;
    QStringList texts_;
    u32 uses_ = 0;
};

// The number that a cell holds for `value`; nothing for a text, and for what a spreadsheet would garble or a workbook
// reads as a text: more than 15 digits, a number beyond the largest that a cell is read as, or a date before its
// calendar begins. Such a number is written as its text, digit for digit.
std::optional<double> cell_number(const Value& value) {
    if (value.type() == Type::number) {
        const double number = value.number().to_double();
        if (std::abs(number) < largest_cell_number && Decimal::from_double(number) == value.number())
            return number;
    }
    if (value.type() == Type::datetime && value.date() >= QDate(1900, 3, 1))
        return double(value.datetime()->seconds() - DateTime(biff::day_zero).seconds()) / biff::seconds_per_day;
    return std::nullopt;
}

// Lays a table out on as many sheets as it needs.
class WorkbookWriter {
public:
    explicit WorkbookWriter(const FileTable& table) : table_(table) {
        for (const FileTable::Column& column : table.columns) {
            headings_.push_back(column.heading);
            masks_.push_back(
                {spreadsheet_mask(column.mask, Type::number), spreadsheet_mask(column.mask, Type::datetime)});
        }
        start_sheet();
        for (const Values& row : table.rows)
            add_body_row(row, Look::plain);
        for (const Values& row : table.footer)
            add_body_row(row, Look::total);
        finish_sheet();
    }

    QByteArray stream() const {
        Bytes out = opening(0x0005);
        out.record(Record::code_page, u16(1200));
        out.record(Record::book_window, u16(0), u16(0), u16(16000), u16(9000), u16(0x38), u16(0), u16(0), u16(1),
                   u16(600));
        out.record(Record::date_mode, u16(0));
        formats_.write(out);

        Bytes rest;
        texts_.write(rest);
        rest.record(Record::end);
        out.add(directory(out.size() + directory(0).size() + rest.size()));
        out.add(rest);
        for (const Bytes& sheet : sheets_)
            out.add(sheet);
        return out.data();
    }

private:
    struct Masks {
        QString number;
        QString date;
    };

    // The sheets' names, and where each starts.
    Bytes directory(qsizetype offset) const {
        Bytes out;
        for (int number = 0; const Bytes& sheet : sheets_) {
            const QString name = QString("Sheet%1").arg(++number);
            out.record(Record::sheet, u32(offset), u16(0), u8(name.size()), Bytes::characters(name));
            offset += sheet.size();
        }
        return out;
    }

    void start_sheet() {
        row_ = 0;
        cells_ = Bytes();
        if (!table_.title.isEmpty())
            add_row({table_.title}, Look::title, {});
        for (const Values& line : table_.header)
            add_row(line, Look::plain, {});
        if (!std::ranges::all_of(headings_, &Value::is_blank))
            add_row(headings_, Look::heading, {});
        top_rows_ = row_;
    }

    void add_body_row(const Values& row, Look look) {
        if (row_ == biff::max_rows) {
            finish_sheet();
            start_sheet();
        }
        add_row(row, look, masks_);
    }

    void add_row(const Values& row, Look look, std::span<const Masks> masks) {
        if (std::max(row.size(), headings_.size()) > biff::max_columns)
            throw Refusal(QString("Excel 工作表最多只能有 %1 列。").arg(biff::max_columns));
        widest_row_ = std::max(widest_row_, row.size());
        for (std::size_t column = 0; column < row.size(); ++column)
            add_cell(u16(column), row[column], look, column < masks.size() ? masks[column] : Masks());
        ++row_;
    }

    void add_cell(u16 column, const Value& value, Look look, const Masks& masks) {
        static const QString as_text = "@", as_day = "yyyy-mm-dd", as_moment = "yyyy-mm-dd hh:mm:ss", as_whole = "0";
        if (const auto number = cell_number(value)) {
            const bool is_date = value.type() == Type::datetime;
            const bool whole = *number == std::floor(*number);
            QString mask = is_date ? masks.date : masks.number;
            if (mask.isEmpty())
                mask = is_date ? (whole ? as_day : as_moment) : (whole ? as_whole : QString());
            cells_.record(Record::number, u16(row_), column, formats_.index(look, mask), *number);
        } else if (const QString text = format(value, {}); !text.isEmpty()) {
            cells_.record(Record::shared_text, u16(row_), column, formats_.index(look, as_text), texts_.index(text));
        }
    }

    // Wide enough for the heading, the first rows and the totals: a number that does not fit shows as "####".
    int width_of(std::size_t index) const {
        const FileTable::Column& column = table_.columns[index];
        int width = column.width > 0 ? column.width : gbk_width(column.heading) + 2;
        for (const auto* rows : {&table_.rows, &table_.footer}) {
            for (const Values& row : *rows | std::views::take(500)) {
                if (index < row.size() && (column.width == 0 || row[index].type() != Type::text))
                    width = std::max(width, gbk_width(format(row[index], column.mask)) + 2);
            }
        }
        return std::min(width, 100);
    }

    void finish_sheet() {
        const std::size_t columns = table_.columns.size();
        Bytes out = opening(0x0010);
        for (std::size_t i = 0; i < columns; ++i)
            out.record(Record::column, u16(i), u16(i), u16(width_of(i) * 256), formats_.index(Look::plain, {}), u32(0));
        out.record(Record::dimensions, u32(0), u32(row_), u16(0), u16(widest_row_), u16(0));
        out.add(cells_);

        const int usual = 0x00B6, selected = 0x0600, frozen = 0x0108;
        out.record(Record::sheet_window, u16(usual | (sheets_.empty() ? selected : 0) | (top_rows_ > 0 ? frozen : 0)),
                   u32(0), u32(64), u32(0), u32(0));
        if (top_rows_ > 0)
            out.record(Record::pane, u16(0), u16(top_rows_), u16(top_rows_), u16(0), u16(2));
        if (!table_.title.isEmpty() && columns > 1)
            out.record(Record::merged_cells, u16(1), u16(0), u16(0), u16(0), u16(columns - 1));
        out.record(Record::end);
        sheets_.push_back(out);
    }

    const FileTable& table_;
    Values headings_;
    std::vector<Masks> masks_;
    Formats formats_;
    SharedTexts texts_;
    std::vector<Bytes> sheets_;
    Bytes cells_;
    int row_ = 0;
    int top_rows_ = 0;
    std::size_t widest_row_ = 0;
};

} // namespace

bool names_workbook(const QString& path) {
    return QFileInfo(path).suffix().startsWith("xls", Qt::CaseInsensitive);
}

void write_workbook(const QString& path, const FileTable& table) {
    write_atomically(path, pack_compound(biff::stream_name, WorkbookWriter(table).stream()));
}
