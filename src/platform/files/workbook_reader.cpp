#include "platform/core/text.h"
#include "platform/files/biff.h"
#include "platform/files/containers.h"
#include "platform/files/file.h"
#include "platform/files/import_limits.h"
#include "platform/files/table.h"
#include "platform/files/xml_depth.h"

#include <QDateTime>
#include <QXmlStreamReader>
#include <QtEndian>
#include <bit>

// The records are read here because FreeXL gives the result of a formula as an empty cell, and areas and prices are
// often formulas. A .xlsx is read from its XML, through the zip that documents are opened with.

namespace {

using biff::Record;

void expect(bool sound) {
    if (!sound)
        throw Refusal("工作簿已经损坏，无法读取。");
}

// Walks over the records of a stream and the fields within them, and never past the end of either.
class Records {
public:
    Records(QByteArrayView stream, qint64 offset) : start_(stream.data()) {
        expect(offset <= stream.size());
        rest_ = stream.sliced(offset);
    }

    Record next() {
        body_ = rest_;
        const auto type = Record(read<quint16>());
        const QByteArrayView body = take(read<quint16>());
        rest_ = std::exchange(body_, body);
        return type;
    }

    qsizetype left() const { return body_.size(); }
    // How far into the stream it has read.
    qsizetype offset() const { return body_.data() - start_; }

    template <class Number>
    Number read() {
        return qFromLittleEndian<Number>(take(sizeof(Number)).data());
    }

    void skip(qint64 count) {
        while (count > left()) {
            count -= left();
            continue_record();
        }
        take(count);
    }

    // Its characters take one byte or two, which may change where the text runs on into the next record.
    QString text() {
        if (left() == 0)
            continue_record();
        const int length = read<quint16>();
        int flags = read<quint8>();
        const int style_runs = flags & 0x08 ? read<quint16>() : 0;
        const qint64 phonetic_bytes = flags & 0x04 ? read<quint32>() : 0;
        QString text;
        while (text.size() < length) {
            if (left() == 0) {
                continue_record();
                flags = read<quint8>();
            }
            text += QChar(flags & 0x01 ? read<quint16>() : read<quint8>());
        }
        skip(style_runs * 4 + phonetic_bytes);
        return text;
    }

private:
    QByteArrayView take(qsizetype count) {
        expect(count <= left());
        return std::exchange(body_, body_.sliced(count)).first(count);
    }

    void continue_record() { expect(next() == Record::continuation); }

    const char* start_;
    QByteArrayView body_;
    QByteArrayView rest_;
};

// What a cell's mask makes of its number.
struct Shown {
    bool as_date = false;
    // A code under a mask such as "0000" keeps its zeros.
    int code_digits = 0;
};

Shown shown_by_standard_mask(int id) {
    // The second and the last range are the Chinese dates and times.
    const auto within = [id](int first, int last) { return id >= first && id <= last; };
    return {.as_date = within(14, 22) || within(27, 36) || within(45, 47) || within(50, 58)};
}

Shown shown_by(QString mask) {
    static const QRegularExpression literals(R"("[^"]*"|\[[^\]]*\]|[\\_*].)");
    static const QRegularExpression date_places("[ymdhsYMDHS]");
    if (mask.size() > 1 && mask.count(u'0') == mask.size())
        return {.code_digits = static_cast<int>(mask.size())};
    return {.as_date = mask.remove(literals).contains(date_places)};
}

// Thirty bits of an integer or of a double's top, perhaps in hundredths.
double unpacked(quint32 packed) {
    const double number = packed & 2 ? qint32(packed) >> 2 : std::bit_cast<double>(quint64(packed & ~3u) << 32);
    return packed & 1 ? number / 100 : number;
}

// The codes of a formula's errors, as a spreadsheet shows them; any other is read as "#VALUE!". The later ones have
// no code in an .xls.
const std::pair<int, QStringView> error_values[] = {
    {0x00, u"#NULL!"}, {0x07, u"#DIV/0!"}, {0x0F, u"#VALUE!"},       {0x17, u"#REF!"},   {0x1D, u"#NAME?"},
    {0x24, u"#NUM!"},  {0x2A, u"#N/A"},    {0x2B, u"#GETTING_DATA"}, {-1, u"#SPILL!"},   {-1, u"#CALC!"},
    {-1, u"#FIELD!"},  {-1, u"#CONNECT!"}, {-1, u"#BLOCKED!"},       {-1, u"#UNKNOWN!"}, {-1, u"#BUSY!"}};

// A text, so that a failed formula is not taken for an empty cell.
Value error_value(int code) {
    const auto known = std::ranges::find(error_values, code, &std::pair<int, QStringView>::first);
    return (known != std::end(error_values) ? known->second : u"#VALUE!").toString();
}

Value error_value(QStringView shown) {
    const auto known = std::ranges::find(error_values, shown.trimmed(), &std::pair<int, QStringView>::second);
    return (known != std::end(error_values) ? known->second : u"#VALUE!").toString();
}

// Beyond what a Decimal holds, or no number at all, it is read as what the file says: "1E+308", "-INF", "NAN".
QString unheld_number(double held) {
    if (std::isnan(held))
        return "NAN";
    if (std::isinf(held))
        return held < 0 ? "-INF" : "INF";
    return QString::number(held, 'g', 15).toUpper();
}

// A number as its cell's mask shows it: a date, a code with its zeros, or a number.
Value cell_number(double held, const Shown& shown, QDate day_zero) {
    if (!(std::abs(held) < largest_cell_number))
        return unheld_number(held);
    // To the end of the year 9999, the last that a spreadsheet shows as a date.
    const qint64 zero = DateTime(day_zero).seconds();
    const qint64 end = DateTime(QDate(10000, 1, 1)).seconds();
    if (shown.as_date && held >= 0 && held < double(end - zero) / biff::seconds_per_day) {
        const qint64 seconds = zero + std::llround(held * biff::seconds_per_day);
        return DateTime::from_seconds(std::min(seconds, end - 1));
    }
    const Decimal number = Decimal::from_double(held);
    if (shown.code_digits > 0 && number >= 0 && number.is_whole())
        return number.text().rightJustified(shown.code_digits, u'0');
    return number;
}

// An empty cell is left null.
void put_cell(std::vector<Values>& rows, int& width, std::size_t row, int column, Value value) {
    if (value.is_null() || value == Value(QString()))
        return;
    if (value.type() == Type::text && value.text().size() > longest_cell)
        throw import_refusal(static_cast<int>(row) + 1, column + 1, value.text(),
                             QString("单元格太长，最多 %1 个字符。").arg(longest_cell));
    if (row >= rows.size()) {
        check_import_size(qint64(row) + 1, std::max(width, column + 1));
        rows.resize(row + 1);
    }
    width = std::max(width, column + 1);
    check_import_size(std::ssize(rows), width);
    rows[row].resize(width);
    rows[row][column] = std::move(value);
}

// Whether two rows hold the same, whatever nulls end them.
bool alike(const Values& a, const Values& b) {
    const auto filled = [](const Values& row) {
        auto end = row.end();
        while (end != row.begin() && std::prev(end)->is_null())
            --end;
        return std::span(row.begin(), end);
    };
    return std::ranges::equal(filled(a), filled(b));
}

class WorkbookReader {
public:
    WorkbookReader(QByteArrayView stream, const ReadingTold& told) : teller_(told, stream.size()) {
        read_book(Records(stream, 0));
        expect(active_sheet_ < sheets_.size());
        read_sheet(Records(stream, sheets_[active_sheet_]));
        // Rows that one sheet could not hold go on in the next, under the same frozen rows of title and headings.
        // A sheet is full when its extent is, though it ends in empty rows.
        const std::size_t top = frozen_rows_;
        std::vector<Values> rows = std::move(rows_);
        std::size_t extent = extent_;
        bool full = top > 0 && extent_ == biff::max_rows;
        for (std::size_t next = active_sheet_ + 1; full && next < sheets_.size(); ++next) {
            read_sheet(Records(stream, sheets_[next]));
            if (std::size_t(frozen_rows_) != top || rows_.size() <= top ||
                !std::equal(rows.begin(), rows.begin() + top, rows_.begin(), alike))
                break;
            check_import_size(qint64(extent + extent_ - top), width_);
            rows.resize(extent);
            rows.insert(rows.end(), std::make_move_iterator(rows_.begin() + top), std::make_move_iterator(rows_.end()));
            extent += extent_ - top;
            full = extent_ == biff::max_rows;
        }
        rows_ = std::move(rows);
    }

    std::vector<Values> take_rows() { return std::move(rows_); }

    ReadingTeller& teller() { return teller_; }

private:
    void read_book(Records in) {
        expect(in.next() == Record::begin && in.read<quint16>() == biff::version);
        for (Record type; (type = in.next()) != Record::end;) {
            teller_.at(in.offset(), 0);
            switch (type) {
            case Record::password: throw Refusal("工作簿设有密码，请取消密码后再导入。");
            case Record::book_window:
                in.skip(10);
                active_sheet_ = in.read<quint16>();
                break;
            case Record::date_mode: day_zero_ = in.read<quint16>() ? QDate(1904, 1, 1) : biff::day_zero; break;
            case Record::mask: {
                const int id = in.read<quint16>();
                masks_[id] = shown_by(in.text());
                break;
            }
            case Record::cell_format: {
                in.skip(2);
                const int id = in.read<quint16>();
                formats_.push_back(masks_.contains(id) ? masks_[id] : shown_by_standard_mask(id));
                break;
            }
            case Record::sheet: sheets_.push_back(in.read<quint32>()); break;
            case Record::shared_texts: {
                in.skip(4);
                const quint32 count = in.read<quint32>();
                check_import_size(texts_.size() + count, 1);
                for (quint32 i = 0; i < count; ++i) {
                    texts_ << in.text();
                    teller_.at(in.offset(), 0);
                }
                break;
            }
            default: break;
            }
        }
    }

    // A chart on the sheet has a begin and an end of its own, and cells that are not the sheet's.
    void read_sheet(Records in) {
        rows_.clear();
        frozen_rows_ = 0;
        extent_ = 0;
        expect(in.next() == Record::begin);
        for (int depth = 1; depth > 0;) {
            const Record type = in.next();
            teller_.at(in.offset(), qsizetype(std::max(rows_.size(), extent_)));
            depth += (type == Record::begin) - (type == Record::end);
            if (depth == 1)
                read_cells(type, in);
        }
        extent_ = std::max(extent_, rows_.size());
    }

    void read_cells(Record type, Records& in) {
        switch (type) {
        case Record::number: locate(in); return put(number(in.read<double>()));
        case Record::packed_number:
        case Record::packed_numbers:
            locate(in);
            put(number(unpacked(in.read<quint32>())));
            while (in.left() >= 6) {
                ++column_;
                format_ = in.read<quint16>();
                put(number(unpacked(in.read<quint32>())));
            }
            return;
        case Record::shared_text: {
            locate(in);
            const quint32 index = in.read<quint32>();
            expect(index < texts_.size());
            return put(texts_[index]);
        }
        case Record::text:
        case Record::rich_text: locate(in); return put(in.text());
        case Record::flag_or_error: {
            locate(in);
            const int flag = in.read<quint8>();
            return put(in.read<quint8>() ? error_value(flag) : Value(flag));
        }
        case Record::formula: locate(in); return put(formula_result(in.read<quint64>()));
        case Record::formula_text: // For the formula before it.
            return put(in.text());
        case Record::pane:
            in.skip(2);
            frozen_rows_ = in.read<quint16>();
            return;
        case Record::dimensions:
            in.skip(4);
            extent_ = std::min<quint32>(in.read<quint32>(), biff::max_rows);
            return;
        default: return;
        }
    }

    void locate(Records& in) {
        row_ = in.read<quint16>();
        column_ = in.read<quint16>();
        format_ = in.read<quint16>();
    }

    Value formula_result(quint64 bits) const {
        if (bits >> 48 != 0xFFFF)
            return number(std::bit_cast<double>(bits));
        const int kind = bits & 0xFF;
        return kind == 1 ? Value(bits >> 16 & 1) : kind == 2 ? error_value(bits >> 16 & 0xFF) : null;
    }

    Value number(double held) const {
        return cell_number(held, format_ < formats_.size() ? formats_[format_] : Shown(), day_zero_);
    }

    void put(Value value) {
        expect(column_ < biff::max_columns);
        put_cell(rows_, width_, row_, column_, std::move(value));
    }

    ReadingTeller teller_;
    std::vector<quint32> sheets_;
    std::size_t active_sheet_ = 0;
    QDate day_zero_ = biff::day_zero;
    std::map<int, Shown> masks_;
    std::vector<Shown> formats_;
    QStringList texts_;

    std::vector<Values> rows_;
    int width_ = 0;
    // Of the sheet being read: the rows above its pane, and all its rows, empty ones at the end included.
    int frozen_rows_ = 0;
    std::size_t extent_ = 0;
    // The cell being read.
    std::size_t row_ = 0;
    int column_ = 0;
    std::size_t format_ = 0;
};

// A part of an Office Open XML workbook, handed to the XML reader in pieces. The reader builds each text whole, so a
// text of more bytes than any cell's longest text takes, even written as character references, is cut there and the
// rest of it left out: a cut text reads as longer than a cell may hold.
class Part : public QXmlStreamReader {
public:
    explicit Part(const QByteArray& bytes) : bytes_(bytes) {}

    // Hides the reader's own, so that each call made through a Part feeds it.
    TokenType readNext() {
        TokenType token = QXmlStreamReader::readNext();
        while (token == Invalid && error() == PrematureEndOfDocumentError && fed_ < bytes_.size()) {
            feed();
            token = QXmlStreamReader::readNext();
        }
        if (!depth_.follow(*this))
            throw Refusal(QString("工作簿%1，无法读取。").arg(nested_too_deep()));
        return token;
    }

    // Whether a text was cut since it was asked last.
    bool take_cut() { return std::exchange(cut_, false); }
    // How many of its bytes the reader has been given.
    qsizetype fed() const { return fed_; }

private:
    static constexpr qsizetype piece = 64 * 1024;
    static constexpr qsizetype longest_text = 1024 * 1024;

    void feed() {
        const QByteArrayView rest = QByteArrayView(bytes_).sliced(fed_);
        const QByteArrayView next = rest.first(std::min(piece, rest.size()));
        const qsizetype first_tag = next.indexOf('<');
        if (text_ + (first_tag < 0 ? next.size() : first_tag) <= longest_text) {
            addData(next.toByteArray());
            fed_ += next.size();
            const qsizetype last_tag = next.lastIndexOf('<');
            text_ = last_tag < 0 ? text_ + next.size() : next.size() - last_tag - 1;
            return;
        }
        // Cut before a character or a reference that would be left unfinished.
        qsizetype cut = longest_text - text_;
        while (cut > 0 && (quint8(next[cut]) & 0xC0) == 0x80)
            --cut;
        if (const qsizetype reference = next.first(cut).lastIndexOf('&');
            reference >= 0 && next.sliced(reference, cut - reference).indexOf(';') < 0)
            cut = reference;
        addData(next.first(cut).toByteArray());
        const qsizetype tag = rest.indexOf('<');
        fed_ += tag < 0 ? rest.size() : tag;
        text_ = 0;
        cut_ = true;
    }

    QByteArray bytes_;
    ElementDepth depth_;
    qsizetype fed_ = 0;
    // The bytes fed since the last tag began.
    qsizetype text_ = 0;
    bool cut_ = false;
};

// The parts of an Office Open XML workbook (.xlsx) that hold its cells: the same cells, masks and last results of
// formulas as the .xls holds, in XML within a zip archive.
class XlsxReader {
public:
    // Told of its way through the shared texts and the sheet, which hold nearly all of a large workbook's bytes.
    XlsxReader(Archive archive, const ReadingTold& told)
        : archive_(std::move(archive)), sheet_(active_sheet()), teller_(told, size_of(shared_texts) + size_of(sheet_)) {
        read_styles();
        read_shared_texts();
        read_sheet(sheet_);
    }

    std::vector<Values> take_rows() { return std::move(rows_); }

    ReadingTeller& teller() { return teller_; }

private:
    static constexpr int max_columns = 16384;
    static constexpr const char* shared_texts = "xl/sharedStrings.xml";

    qsizetype size_of(const QString& name) const {
        const auto found = archive_.find(name);
        return found == archive_.end() ? 0 : found->second.size();
    }

    // A part that must be there.
    Part part(const QString& name) const {
        const auto found = archive_.find(name);
        expect(found != archive_.end());
        return Part(found->second);
    }

    // Calls `element` at the start of each element, with its name, until the end of the part.
    template <class Element>
    static void walk(Part& xml, Element element) {
        while (xml.readNext() != QXmlStreamReader::EndDocument) {
            expect(!xml.hasError());
            if (xml.isStartElement())
                element(xml.name());
        }
    }

    static QStringView attribute(const QXmlStreamReader& xml, QStringView name) {
        for (const QXmlStreamAttribute& attribute : xml.attributes())
            if (attribute.name() == name)
                return attribute.value();
        return {};
    }

    // All the text within the element that the reader stands on, leaving out phonetic guides.
    static QString text_within(Part& xml) {
        xml.take_cut();
        QString text;
        for (int depth = 1, phonetic = 0; depth > 0;) {
            expect(!xml.hasError() && !xml.atEnd());
            switch (xml.readNext()) {
            case QXmlStreamReader::StartElement:
                ++depth;
                phonetic += xml.name() == u"rPh";
                break;
            case QXmlStreamReader::EndElement:
                --depth;
                phonetic -= xml.name() == u"rPh";
                break;
            case QXmlStreamReader::Characters:
                if (phonetic == 0)
                    text += xml.text();
                break;
            default: break;
            }
        }
        if (xml.take_cut())
            text.resize(std::max<qsizetype>(text.size(), longest_cell + 1), u'…');
        return text;
    }

    // The path within the archive of the sheet that was in front when the book was saved.
    QString active_sheet() {
        Part book = part("xl/workbook.xml");
        int active = 0;
        QStringList sheets;
        walk(book, [&](QStringView name) {
            if (name == u"workbookPr") {
                const QStringView mode = attribute(book, u"date1904");
                if (mode == u"1" || mode == u"true")
                    day_zero_ = QDate(1904, 1, 1);
            } else if (name == u"workbookView") {
                active = attribute(book, u"activeTab").toInt();
            } else if (name == u"sheet") {
                sheets << attribute(book, u"id").toString();
            }
        });
        expect(active >= 0 && active < sheets.size());
        QString target;
        Part links = part("xl/_rels/workbook.xml.rels");
        walk(links, [&](QStringView name) {
            if (name == u"Relationship" && attribute(links, u"Id") == sheets[active])
                target = attribute(links, u"Target").toString();
        });
        expect(!target.isEmpty());
        return target.startsWith('/') ? target.mid(1) : "xl/" + target;
    }

    void read_styles() {
        if (!archive_.contains("xl/styles.xml"))
            return;
        Part styles = part("xl/styles.xml");
        std::map<int, Shown> masks;
        bool in_cell_formats = false;
        walk(styles, [&](QStringView name) {
            if (name == u"numFmt")
                masks[attribute(styles, u"numFmtId").toInt()] = shown_by(attribute(styles, u"formatCode").toString());
            else if (name == u"cellStyleXfs" || name == u"cellXfs")
                in_cell_formats = name == u"cellXfs";
            else if (name == u"xf" && in_cell_formats) {
                const int id = attribute(styles, u"numFmtId").toInt();
                formats_.push_back(masks.contains(id) ? masks[id] : shown_by_standard_mask(id));
            }
        });
    }

    void read_shared_texts() {
        if (!archive_.contains(shared_texts))
            return;
        Part texts = part(shared_texts);
        walk(texts, [&](QStringView name) {
            if (name == u"si") {
                teller_.at(texts.fed(), 0);
                check_import_size(texts_.size() + 1, 1);
                texts_ << text_within(texts);
            }
        });
    }

    void read_sheet(const QString& name) {
        Part sheet = part(name);
        const qsizetype before = size_of(shared_texts);
        std::size_t row = 0;
        int column = 0;
        walk(sheet, [&](QStringView element) {
            if (element == u"row") {
                teller_.at(before + sheet.fed(), std::ssize(rows_));
                const int number = attribute(sheet, u"r").toInt();
                row = number > 0 ? number - 1 : rows_.size();
                column = 0;
            } else if (element == u"c") {
                if (const QStringView at = attribute(sheet, u"r"); !at.isEmpty())
                    column = column_of(at);
                expect(column < max_columns);
                put_cell(rows_, width_, row, column, cell(sheet));
                ++column;
            }
        });
    }

    // "AB12" is the 28th column.
    static int column_of(QStringView reference) {
        int column = 0;
        for (const QChar letter : reference) {
            if (letter < 'A' || letter > 'Z')
                break;
            column = column * 26 + (letter.unicode() - 'A' + 1);
            expect(column <= max_columns);
        }
        expect(column > 0);
        return column - 1;
    }

    // The reader stands on a cell; it is left at the cell's end.
    Value cell(Part& xml) const {
        const QString type = attribute(xml, u"t").toString();
        const std::size_t style = attribute(xml, u"s").toUInt();
        QString held;
        bool has_value = false;
        for (int depth = 1; depth > 0;) {
            expect(!xml.hasError() && !xml.atEnd());
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::EndElement) {
                --depth;
            } else if (token == QXmlStreamReader::StartElement) {
                if (xml.name() == u"v" || xml.name() == u"is") {
                    held = text_within(xml);
                    has_value = true;
                } else {
                    ++depth;
                }
            }
        }
        if (!has_value)
            return null;
        if (type == u"s") {
            bool whole = false;
            const qsizetype index = held.toLongLong(&whole);
            expect(whole && index >= 0 && index < texts_.size());
            return texts_[index];
        }
        if (type == u"str" || type == u"inlineStr")
            return held;
        if (type == u"b")
            return Value(held.trimmed() == u"1" || held.trimmed() == u"true" ? 1 : 0);
        if (type == u"e")
            return error_value(held);
        if (type == u"d") {
            const QDateTime when = QDateTime::fromString(held.trimmed(), Qt::ISODate);
            expect(when.isValid());
            return DateTime(when.date(), when.time());
        }
        bool sound = false;
        const double number = held.toDouble(&sound);
        expect(sound);
        return cell_number(number, style < formats_.size() ? formats_[style] : Shown(), day_zero_);
    }

    Archive archive_;
    // Set as the sheet is found.
    QDate day_zero_ = biff::day_zero;
    const QString sheet_;
    ReadingTeller teller_;
    std::vector<Shown> formats_;
    QStringList texts_;
    std::vector<Values> rows_;
    int width_ = 0;
};

} // namespace

QString cell_fault(QStringView text) {
    if (std::ranges::find(error_values, text, &std::pair<int, QStringView>::second) != std::end(error_values))
        return "这个单元格是公式的错误值，没有数据。";
    bool number = false;
    const double held = text.toDouble(&number);
    const QStringView unsigned_text = text.startsWith(u'-') || text.startsWith(u'+') ? text.sliced(1) : text;
    if ((number && !(std::abs(held) < largest_cell_number)) || unsigned_text == u"INF" || unsigned_text == u"NAN")
        return "这个数值太大，或者不是有效的数值。";
    return {};
}

std::vector<Values> read_workbook(const QString& path, const ReadingTold& told) {
    const QByteArray file = read_file(path);
    if (file.startsWith("PK")) {
        std::optional<Archive> archive = unpack_zip(file);
        expect(archive.has_value());
        XlsxReader reader(std::move(*archive), told);
        std::vector<Values> rows = squared(reader.take_rows());
        reader.teller().at_end(std::ssize(rows));
        return rows;
    }
    const auto stream = unpack_compound(file, biff::stream_name);
    if (!stream)
        throw Refusal("所选文件不是 Excel 工作簿，或者已经损坏。");
    WorkbookReader reader(*stream, told);
    std::vector<Values> rows = squared(reader.take_rows());
    reader.teller().at_end(std::ssize(rows));
    return rows;
}
