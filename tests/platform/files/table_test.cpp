#include "platform/core/error.h"
#include "platform/files/biff.h"
#include "platform/files/containers.h"
#include "platform/files/file.h"
#include "platform/files/spreadsheet.h"
#include "platform/files/table.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <gmock/gmock.h>
#include <random>

namespace {

using Rows = std::vector<Values>;

const QString made_elsewhere = ":/platform/files/from_a_spreadsheet.xls";

class TableFile : public testing::Test {
protected:
    QTemporaryDir folder;
    QString path = folder.filePath("房源 表.xls");

    // What `script` prints about the workbook, which an independent reader has opened as `book`.
    std::string xlrd(const QString& script) {
        QProcess python;
        python.start("/usr/bin/python3",
                     {"-Xutf8", "-c",
                      "import sys, xlrd\nbook = xlrd.open_workbook(sys.argv[1], formatting_info=True)\n" + script,
                      path});
        python.waitForFinished(120'000);
        return (python.readAllStandardOutput() + python.readAllStandardError()).toStdString();
    }

    std::string refusal(const QByteArray& contents, Rows (*read)(const QString&, const ReadingTold&)) {
        write_atomically(path, contents);
        try {
            read(path, {});
            return "accepted";
        } catch (const Refusal& refused) {
            return refused.what();
        }
    }
};

FileTable sales() {
    return {
        .title = "销售表",
        .columns = {{"房号"}, {"总价", "#,##0.00元"}, {"日期", "yyyy年m月d日"}},
        .rows = {{"0101", 1234567.1_d, QDate(2024, 3, 1)}, {"=1+1", null, DateTime(QDate(2024, 3, 1), QTime(18, 0))}},
        .footer = {{"合计", -5, 2}},
    };
}

} // namespace

TEST_F(TableFile, AnotherReaderFindsNumbersDatesAndTexts) {
    write_workbook(path, sales());
    EXPECT_EQ(xlrd(R"(
sheet = book.sheet_by_index(0)
for row in sheet.get_rows(): print(*[f"{cell.ctype}:{cell.value}" for cell in row])
print(*[book.format_map[book.xf_list[cell.xf_index].format_key].format_str for cell in sheet.row(2)], sheet.merged_cells)
)"),
              R"(1:销售表 0: 0:
1:房号 1:总价 1:日期
1:0101 2:1234567.1 3:45352.0
1:=1+1 0: 3:45352.75
1:合计 2:-5.0 2:2.0
@ #,##0.00"元" yyyy"年"m"月"d"日" [(0, 1, 0, 3)]
)");
}

TEST_F(TableFile, RowsBeyondOneSheetGoOnUnderTheHeadingsAndAreReadBack) {
    FileTable table{.title = "编号表", .columns = {{"编号"}}};
    for (int i = 1; i <= 65'537; ++i)
        table.rows.push_back({QString::number(i)});
    write_workbook(path, table);
    EXPECT_EQ(xlrd("for s in book.sheets(): print(s.nrows, *[s.cell_value(row, 0) for row in (0, 1, 2, -1)])"),
              "65536 编号表 编号 1 65534\n5 编号表 编号 65535 65537\n");
    const Rows read = read_workbook(path);
    ASSERT_EQ(read.size(), 65'539u);
    EXPECT_EQ(Rows(read.begin(), read.begin() + 3), (Rows{{"编号表"}, {"编号"}, {"1"}}));
    EXPECT_EQ(Rows(read.end() - 4, read.end()), (Rows{{"65534"}, {"65535"}, {"65536"}, {"65537"}}));
}

// Each reader tells how far it has come, from its start to its end and never back, and reads what it reads without.
TEST_F(TableFile, EachReaderTellsHowFarItHasCome) {
    FileTable table{.title = "编号表", .columns = {{"编号"}, {"名称"}}};
    for (int i = 1; i <= 70'000; ++i)
        table.rows.push_back({i, QString("房间%1").arg(i % 100)});
    const QString text = folder.filePath("编号.txt"), modern = folder.filePath("房源.xlsx");
    write_workbook(path, table);
    write_tab_text(text, table);
    write_atomically(modern, spreadsheet_xlsx());
    for (const auto& [file, read] :
         {std::pair{path, &read_workbook}, {text, &read_tab_text}, {modern, &read_workbook}}) {
        SCOPED_TRACE(file.toStdString());
        std::vector<Reading> told;
        const Rows rows = read(file, [&](const Reading& reading) { told.push_back(reading); });
        EXPECT_EQ(rows, read(file, {}));
        ASSERT_GE(told.size(), 2u);
        EXPECT_EQ(told.front().read, 0);
        EXPECT_EQ(told.back().read, told.back().of);
        EXPECT_EQ(told.back().rows, std::ssize(rows));
        EXPECT_TRUE(std::ranges::is_sorted(told, {}, &Reading::read));
        EXPECT_LE(told.size(), 1'003u);
        if (rows.size() > 1'000) {
            EXPECT_GE(told.size(), 900u);
            // The rows are known as they are found, long before the end.
            const auto known = std::ranges::find_if(told, [](const Reading& reading) { return reading.rows > 2'000; });
            ASSERT_NE(known, told.end());
            EXPECT_LT(known->read * 10, known->of);
        }
    }
}

TEST_F(TableFile, ASheetThatEndsInEmptyRowsIsFollowedByTheNext) {
    FileTable table{.title = "编号表", .columns = {{"编号"}}};
    for (int i = 1; i <= 65'538; ++i)
        table.rows.push_back(i == 65'533 || i == 65'534 ? Values() : Values{QString::number(i)});
    write_workbook(path, table);
    const Rows read = read_workbook(path);
    ASSERT_EQ(read.size(), 65'540u);
    EXPECT_EQ(Rows(read.end() - 7, read.end()),
              (Rows{{"65532"}, {null}, {null}, {"65535"}, {"65536"}, {"65537"}, {"65538"}}));
}

// A spreadsheet shows dates to the end of the year 9999, and a double holds 15 digits.
TEST_F(TableFile, DatesToTheLastYearAndLongNumbersReadBackAsWritten) {
    const DateTime last(QDate(9999, 12, 31), QTime(23, 59, 59));
    const Values written{QDate(9995, 12, 28), last, 1234567890123.4567_d, 0.1234567890123456_d, 123456789012.345_d,
                         -99999999999999.9_d};
    const Values expected{QDate(9995, 12, 28), last, "1234567890123.4567", "0.1234567890123456", 123456789012.345_d,
                          -99999999999999.9_d};
    write_workbook(path, {.columns = std::vector<FileTable::Column>(written.size()), .rows = {written}});
    EXPECT_EQ(read_workbook(path), Rows{expected});
}

TEST_F(TableFile, AWorkbookReadsBackWithItsLongTexts) {
    FileTable table = sales();
    const QString remark = QString("备注𠮷x").repeated(3000);
    table.rows.push_back({remark, 0.000001_d, DateTime(QDate(1999, 12, 31), QTime(23, 59, 59))});
    write_workbook(path, table);
    const Rows read = read_workbook(path);
    ASSERT_EQ(read.size(), 6u);
    EXPECT_EQ(Rows(read.begin() + 2, read.end() - 1), table.rows);
    EXPECT_EQ(xlrd("print(book.sheet_by_index(0).cell_value(4, 0) == '备注𠮷x' * 3000)"), "True\n");
}

TEST_F(TableFile, ReadsTheActiveSheetOfASpreadsheetWithItsFormulas) {
    EXPECT_EQ(read_workbook(made_elsewhere), (Rows{{"房号", "area", null, null},
                                                   {"0101", 89.35_d, -7, 13800138000},
                                                   {null, null, null, null},
                                                   {"房号甲", 98.285_d, QDate(2024, 3, 1), "#DIV/0!"}}));
}

// One record of a workbook stream.
QByteArray record(biff::Record type, const QByteArray& body) {
    QByteArray bytes(4, '\0');
    qToLittleEndian<quint16>(quint16(type), bytes.data());
    qToLittleEndian<quint16>(quint16(body.size()), bytes.data() + 2);
    return bytes + body;
}

template <class... Numbers>
QByteArray little_endian(Numbers... numbers) {
    QByteArray bytes;
    ((bytes += QByteArray(sizeof(numbers), '\0'),
      qToLittleEndian(numbers, bytes.data() + bytes.size() - sizeof(numbers))),
     ...);
    return bytes;
}

// A workbook of one sheet whose first row holds the cells given, each in its record.
QByteArray one_row_workbook(const std::vector<std::pair<biff::Record, QByteArray>>& cells) {
    const QByteArray begin = record(biff::Record::begin, little_endian(biff::version, quint16(5)) + QByteArray(12, 0));
    QByteArray sheet = begin;
    for (quint16 column = 0; const auto& [type, value] : cells)
        sheet += record(type, little_endian(quint16(0), column++, quint16(0)) + value);
    sheet += record(biff::Record::end, {});
    const QByteArray end = record(biff::Record::end, {});
    const qsizetype book = begin.size() + 4 + 8 + end.size();
    return pack_compound(
        biff::stream_name,
        begin + record(biff::Record::sheet, little_endian(quint32(book), quint16(0)) + QByteArray(2, 0)) + end + sheet);
}

std::pair<biff::Record, QByteArray> number_cell(double held) {
    return {biff::Record::number, little_endian(held)};
}

// What a cell holds that no Decimal does is read as the spreadsheet shows it, and the import can say what it was.
TEST_F(TableFile, NumbersBeyondADecimalAndErrorValuesReadAsTheFileHoldsThem) {
    using biff::Record;
    const QByteArray failed_formula = little_endian(quint8(2), quint8(0), quint8(0x07), quint8(0), quint16(0),
                                                    quint16(0xFFFF), quint16(0), quint32(0));
    write_atomically(path, one_row_workbook({number_cell(1e308),
                                             number_cell(-std::numeric_limits<double>::infinity()),
                                             number_cell(std::numeric_limits<double>::quiet_NaN()),
                                             {Record::flag_or_error, little_endian(quint8(0x2A), quint8(1))},
                                             {Record::formula, failed_formula},
                                             number_cell(-2.5)}));
    const Rows read = read_workbook(path);
    EXPECT_EQ(read, (Rows{{"1E+308", "-INF", "NAN", "#N/A", "#DIV/0!", -2.5_d}}));

    const struct {
        QString text;
        bool error_value, beyond;
    } faults[] = {{"#DIV/0!", true, false}, {"#SPILL!", true, false}, {"1E+308", false, true},
                  {"-INF", false, true},    {"NAN", false, true},     {"1E+5", false, false},
                  {"五元", false, false},   {"#DIV/0", false, false}};
    for (const auto& [text, error_value, beyond] : faults) {
        const QString fault = cell_fault(text);
        EXPECT_EQ(fault.contains("错误值"), error_value) << text.toStdString();
        EXPECT_EQ(fault.contains("太大"), beyond) << text.toStdString();
    }
}

// A number that a cell holds, however large, is read as that number and written again as a number, up to the largest
// that is read as one.
TEST_F(TableFile, LargeNumbersReadFromAWorkbookAreWrittenBackAsNumbers) {
    write_atomically(path, one_row_workbook({number_cell(-3.39375418693102e34), number_cell(1e18),
                                             number_cell(9.99999999999999e36), number_cell(1e37)}));
    const Rows read = read_workbook(path);
    ASSERT_EQ(read, (Rows{{-33937541869310200000000000000000000_d, 1000000000000000000_d,
                           9999999999999990000000000000000000000_d, "1E+37"}}));
    write_workbook(path, {.columns = std::vector<FileTable::Column>(4), .rows = read});
    EXPECT_EQ(read_workbook(path), read);
    EXPECT_EQ(xlrd("print(*[f'{cell.ctype}:{cell.value}' for cell in book.sheet_by_index(0).row(0)])"),
              "2:-3.39375418693102e+34 2:1e+18 2:9.99999999999999e+36 1:1E+37\n");
}

TEST_F(TableFile, ReadsTheActiveSheetOfAnOfficeOpenWorkbookAsOfTheOlderOne) {
    const QString modern = folder.filePath("房源.xlsx");
    write_atomically(modern, spreadsheet_xlsx());
    EXPECT_EQ(read_workbook(modern), read_workbook(made_elsewhere));
    EXPECT_THAT(refusal(spreadsheet_xlsx("sheet9.xml"), read_workbook), testing::HasSubstr("损坏"));
    EXPECT_THAT(refusal(pack_zip({{"word/document.xml", "<w/>"}}), read_workbook), testing::HasSubstr("损坏"));
}

// A workbook of one sheet whose second row holds `cells`, and whose shared texts are `texts`.
QByteArray one_sheet_xlsx(const QByteArray& cells, const QByteArray& texts) {
    const QByteArray main = R"(xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")";
    return pack_zip({
        {"xl/workbook.xml", "<workbook " + main +
                                R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)" +
                                R"(<sheets><sheet r:id="rId1"/></sheets></workbook>)"},
        {"xl/_rels/workbook.xml.rels", R"(<Relationships><Relationship Id="rId1" Target="s.xml"/></Relationships>)"},
        {"xl/sharedStrings.xml", "<sst " + main + ">" + texts + "</sst>"},
        {"xl/s.xml", "<worksheet " + main + R"(><sheetData><row r="2">)" + cells + "</row></sheetData></worksheet>"},
    });
}

// A spreadsheet holds no longer text in a cell: a workbook that does is no sound one, and says where it is.
TEST_F(TableFile, ACellOfMoreTextThanASpreadsheetHoldsIsRefusedWithItsPlace) {
    const auto inline_text = [](const QString& text) {
        return R"(<c r="C2" t="inlineStr"><is><t>)" + text.toUtf8() + "</t></is></c>";
    };
    const QString longest(longest_cell, u'楼');
    const QString refused = "第2行第3列的“" + QString(40, u'楼') + "…”无法导入，文件中的数据均未导入！";
    const struct {
        const char* what;
        QByteArray file;
        QString read;
    } cases[] = {
        {"the longest", one_sheet_xlsx(inline_text(longest), ""), longest},
        {"a character more", one_sheet_xlsx(inline_text(longest + u'楼'), ""), refused},
        {"a character more in its runs",
         one_sheet_xlsx(R"(<c r="C2" t="s"><v>0</v></c>)",
                        "<si><r><t>" + longest.toUtf8() + "</t></r><r><t>楼</t></r></si>"),
         refused},
        // A character beyond the first plane counts twice, as the spreadsheet counts it.
        {"the longest in pairs", one_sheet_xlsx(inline_text(longest.left(longest_cell - 3) + "𠮷𠮷"), ""), refused},
        // The reader leaves out what no cell's text takes, wherever that falls.
        {"megabytes of text", one_sheet_xlsx(inline_text(QString(400'001, u'楼')), ""), refused},
        {"megabytes of references", one_sheet_xlsx(inline_text(QString("&#x697C;").repeated(200'001)), ""), refused},
        {"megabytes of a shared text",
         one_sheet_xlsx(R"(<c r="C2" t="s"><v>0</v></c>)", "<si><t>" + QString(400'002, u'楼').toUtf8() + "</t></si>"),
         refused},
    };
    for (const auto& [what, file, read] : cases) {
        write_atomically(path, file);
        try {
            const Rows rows = read_workbook(path);
            ASSERT_EQ(rows.size(), 2u) << what;
            EXPECT_EQ(rows[1][2].text(), read) << what;
        } catch (const Refusal& refusal) {
            EXPECT_EQ(refusal.text(), read) << what;
            EXPECT_EQ(refusal.detail, "单元格太长，最多 32767 个字符。") << what;
        }
    }
}

// However deep the elements of its parts nest, a workbook is refused as nested too deep, having kept none of them.
TEST_F(TableFile, AWorkbookNestedTooDeepIsRefused) {
    const QByteArray nested = QByteArray("<r>").repeated(200'000) + "<t>楼</t>" + QByteArray("</r>").repeated(200'000);
    const QByteArray deep = QByteArray("<r>").repeated(200) + "<t>楼</t>" + QByteArray("</r>").repeated(200);
    const auto in_a_cell = [](const QByteArray& text) {
        return R"(<c r="A2" t="inlineStr"><is>)" + text + "</is></c>";
    };
    EXPECT_EQ(refusal(one_sheet_xlsx(in_a_cell(nested), ""), read_workbook), "工作簿嵌套太深，无法读取。");
    EXPECT_EQ(refusal(one_sheet_xlsx(R"(<c r="A2" t="s"><v>0</v></c>)", "<si>" + nested + "</si>"), read_workbook),
              "工作簿嵌套太深，无法读取。");
    write_atomically(path, one_sheet_xlsx(in_a_cell(deep), ""));
    EXPECT_EQ(read_workbook(path).back(), Values{"楼"});
}

TEST_F(TableFile, ForeignAndHugeFilesAreRefused) {
    using testing::HasSubstr;
    const QByteArray workbook = read_file(made_elsewhere);
    EXPECT_THAT(refusal("", read_workbook), HasSubstr("不是 Excel"));
    EXPECT_THAT(refusal(pack_compound("WordDocument", "x"), read_workbook), HasSubstr("不是 Excel"));
    EXPECT_THAT(refusal(workbook.left(3000), read_workbook), HasSubstr("损坏"));
    EXPECT_EQ(refusal(pack_zip({{"xl/workbook.xml", QByteArray(largest_file + 1, ' ')}}), read_workbook),
              "文件解压后太大，无法读取。");
    EXPECT_THAT(refusal(workbook, read_tab_text), HasSubstr("不是文本文件"));
    EXPECT_THAT(refusal("cut in half: \xD6", read_tab_text), HasSubstr("损坏"));
    EXPECT_THAT(refusal(QByteArray(9000, '\t') + QByteArray(9000, '\n') + "x", read_tab_text), HasSubstr("太多"));
    EXPECT_THROW(read_file(path, 100), Refusal);
    EXPECT_THROW(read_workbook(folder.filePath("absent.xls")), Refusal);
}

TEST_F(TableFile, ADamagedWorkbookIsReadOrRefusedAndNothingElse) {
    for (const QByteArray& sound : {read_file(made_elsewhere), spreadsheet_xlsx()}) {
        std::mt19937 random(1);
        int refused = 0;
        for (int round = 0; round < 300; ++round) {
            QByteArray damaged = sound;
            for (int i = 0; i < 8; ++i)
                damaged[random() % damaged.size()] = static_cast<char>(random());
            refused += refusal(damaged, read_workbook) != "accepted";
        }
        EXPECT_GT(refused, 0);
    }
}

TEST_F(TableFile, AFailedWriteLeavesTheOldFile) {
    write_atomically(path, "old");
    EXPECT_THROW(write_workbook(path, {.columns = std::vector<FileTable::Column>(257), .rows = {{1}}}), Refusal);
    EXPECT_THROW(write_tab_text(path + "/below a file.txt", sales()), Refusal);
    EXPECT_EQ(read_file(path), "old");
}

TEST_F(TableFile, TabTextIsGbkAndAValueCannotBreakItsRow) {
    write_tab_text(path, {.columns = {{"名"}, {"价", "0.00"}}, .rows = {{"中\t\"a\"\r\nb", 5}, {"007"}, {"王䶮"}}});
    // What GBK lacks is written in GB18030 rather than as "?".
    EXPECT_EQ(read_file(path), "\xD6\xD0 \"a\" b\t5.00\r\n007\t\r\n\xCD\xF5\xFE\x9F\t\r\n");
    EXPECT_EQ(read_tab_text(path), (Rows{{"中 \"a\" b", "5.00"}, {"007", null}, {"王䶮", null}}));
}

TEST_F(TableFile, TabTextIsReadInTheEncodingsThatEditorsSave) {
    // The GBK of this name is also valid UTF-8.
    for (const QByteArray& bytes : {QByteArray("\xC3\xAB\t1"), QByteArray("毛\t1\n\n"), QByteArray("\xEF\xBB\xBF毛\t1"),
                                    QByteArray::fromHex("fffe db6b 0900 3100")}) {
        write_atomically(path, bytes);
        EXPECT_EQ(read_tab_text(path), (Rows{{"毛", "1"}})) << bytes.toHex().toStdString();
    }
    // The euro sign of Windows' GBK, which GB18030 writes otherwise.
    write_atomically(path, "\x80\t1");
    EXPECT_EQ(read_tab_text(path), (Rows{{"€", "1"}}));
}

// A line ends as any editor ends it, each end alike in one file.
TEST_F(TableFile, TabTextLinesEndAsEditorsEndThem) {
    write_atomically(path, "a\t1\r\nb\t2\rc\t3\nd\t4\r\r\ne\r");
    EXPECT_EQ(read_tab_text(path), (Rows{{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {null, null}, {"e", null}}));
}

// The import reads tab-separated text only; a spreadsheet's comma-separated file would read as one column.
TEST_F(TableFile, CommaSeparatedTextIsRefusedAsNotTheTextThatIsRead) {
    const struct {
        QByteArray bytes;
        bool refused;
    } cases[] = {
        {"房间号,户型,套内\r\n1-101,两房,80\r\n\r\n", true},
        {"\"1-101\",\"两房\"\n", true},
        {"1-101\t两房,三房\n", false},
        {"13800000001\n13800000002,张三\n", false},
        {"13800000001\n", false},
    };
    for (const auto& [bytes, refused] : cases)
        EXPECT_EQ(refusal(bytes, read_tab_text), refused ? "所选文件不是用制表符分隔各列的文本文件。" : "accepted")
            << bytes.toStdString();
}

TEST(FileName, LeadsToNoOtherFolderOrDevice) {
    EXPECT_EQ(safe_file_name(" 阳光花园 1.2期 "), "阳光花园 1.2期");
    EXPECT_EQ(safe_file_name("../a\\b:c"), "_._a_b_c");
    EXPECT_EQ(safe_file_name(".."), "__");
    EXPECT_EQ(safe_file_name("NUL.docx"), "_NUL.docx");
}
