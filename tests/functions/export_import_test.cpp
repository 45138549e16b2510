#include "functions/export_import.h"

#include "platform/core/text.h"
#include "platform/files/file.h"
#include "platform/files/table.h"
#include "support/desk/desk.h"
#include "support/engines/engines.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>

using testing::ElementsAre;

namespace {

Definition payments() {
    return {
        .title = "收款表",
        .columns = {
            {.name = "code", .label = "编号"},
            {.name = "way", .type = Type::number, .label = "方式", .values = {{0, "现金"}, {1, "转账"}}},
            {.name = "amount", .type = Type::number, .places = 2, .label = "金额", .mask = "#,##0.00", .total = "sum"},
            {.name = "day", .type = Type::datetime, .label = "日期"},
            {.name = "unseen"}}};
}

class ExportImport : public DatabaseTest {
protected:
    ExportImport() {
        shown.add_row({{"code", "007"}, {"way", 1}, {"amount", 1234.5_d}, {"day", day}, {"unseen", "x"}});
        shown.add_row({{"code", "008"}, {"way", 0}, {"amount", 10}});
    }

    void start_export(const QString& path, int header = 1) {
        desk.will_choose_file(path);
        desk.run([this, header] { exported = f_export(shown, header); });
    }

    void start_import(const QString& path) {
        desk.will_choose_file(path);
        desk.run([this] { imported = f_import(buffer); });
    }

    const QDate day{2024, 3, 1};
    DataStore shown{payments()}, buffer{payments()};
    bool exported = false;
    int imported = 0;
    Desk desk;
};

} // namespace

TEST_F(ExportImport, AWorkbookHoldsWhatIsShownAndIsOpened) {
    const QString path = desk.file("a.xls");
    start_export(path);
    EXPECT_TRUE(exported);
    EXPECT_THAT(desk.documents(), ElementsAre(path));
    EXPECT_THAT(read_workbook(path),
                ElementsAre(Values{"收款表", null, null, null}, Values{"编号", "方式", "金额", "日期"},
                            Values{"007", "转账", 1234.5_d, day}, Values{"008", "现金", 10, null},
                            Values{"合计", null, 1244.5_d, null}));

    start_export(path, 0);
    start_import(path);
    EXPECT_EQ(buffer.row(1)["code"], Value("007"));
    EXPECT_EQ(buffer.row(1)["day"], Value(day));
}

// The workbook that an export writes is of the older format, and so goes under that format's ending, whatever newer
// workbook's ending the name was given; a file already under it is replaced only when the operator says so.
TEST_F(ExportImport, AWorkbookNamedAsANewerOneGoesUnderItsOwnEnding) {
    start_export(desk.file("a.XLSX"));
    EXPECT_TRUE(exported);
    EXPECT_THAT(desk.documents(), ElementsAre(desk.file("a.xls")));
    EXPECT_FALSE(QFileInfo::exists(desk.file("a.XLSX")));
    EXPECT_EQ(read_workbook(desk.file("a.xls"))[2], (Values{"007", "转账", 1234.5_d, day}));

    shown.row(1).set("code", "009");
    start_export(desk.file("a.xlsm"));
    desk.answer(QString("文件 %1 已经存在，要替换它吗？").arg(QDir::toNativeSeparators(desk.file("a.xls"))),
                Answer::no);
    EXPECT_FALSE(exported);
    EXPECT_EQ(read_workbook(desk.file("a.xls"))[2][0], "007");
    start_export(desk.file("a.xlsx"));
    desk.answer(QString("文件 %1 已经存在，要替换它吗？").arg(QDir::toNativeSeparators(desk.file("a.xls"))),
                Answer::yes);
    EXPECT_TRUE(exported);
    EXPECT_EQ(read_workbook(desk.file("a.xls"))[2][0], "009");
}

namespace {

// Whether the words that a workbook's writing shows were painted before the file was there, and in which window.
struct NoticePainted : QObject {
    explicit NoticePainted(QString path) : path(std::move(path)) { qApp->installEventFilter(this); }
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* label = qobject_cast<QLabel*>(object);
        if (event->type() == QEvent::Paint && label && label->text() == "正在生成Excel文件,请稍候....." && !window) {
            window = label->window();
            before_the_file = !QFileInfo::exists(path);
        }
        return false;
    }
    const QString path;
    QWidget* window = nullptr;
    bool before_the_file = false;
};

} // namespace

// A workbook of many rows takes a second or more to write, and nothing else is painted meanwhile: the notice stands in
// the window at work, which is painted without waiting on the window system, before the writing begins.
TEST_F(ExportImport, AWorkbookTellsItIsBeingWrittenInTheWindowAtWork) {
    QWidget screen;
    screen.resize(800, 600);
    screen.show();
    screen.activateWindow();
    QApplication::setActiveWindow(&screen);
    const QString path = desk.file("a.xls");
    const NoticePainted notice(path);
    start_export(path);
    EXPECT_TRUE(exported);
    EXPECT_EQ(notice.window, &screen);
    EXPECT_TRUE(notice.before_the_file);
    EXPECT_FALSE(screen.findChild<QProgressBar*>());
}

TEST_F(ExportImport, TextComesBackAsItLeft) {
    const QString path = desk.file("xls清单.txt");
    start_export(path);
    desk.see("文件导出完毕！");
    start_import(path);
    ASSERT_EQ(imported, 2);
    for (const char* column : {"code", "way", "amount", "day"})
        EXPECT_EQ(buffer.column_values(column), shown.column_values(column)) << column;
}

TEST_F(ExportImport, FailuresAreReportedAndChangeNothing) {
    for (const char* name : {"missing/a.xls", "missing/a.txt"}) {
        start_export(desk.file(name));
        desk.see("文件导出失败！");
        EXPECT_FALSE(exported);
    }
    EXPECT_TRUE(desk.documents().isEmpty());

    write_atomically(desk.file("bad.txt"), to_gbk(u"1\t现金\t5\r\n2\t现金\t五元\r\n"));
    start_import(desk.file("bad.txt"));
    desk.see("第2行第3列的“五元”无法导入，文件中的数据均未导入！");
    EXPECT_EQ(imported, -1);
    EXPECT_EQ(buffer.row_count(), 0);
}

// What a file says is quoted by its start, and a file that is not what the import reads is told as such.
TEST_F(ExportImport, AWrongFileIsToldInAFewWords) {
    const QString workbook = desk.file("long.xls");
    write_workbook(workbook, {.columns = {{"编号"}, {QString(30'000, u'额')}}, .rows = {{"007", "现金"}}});
    desk.will_choose_file(workbook);
    desk.run([this] { imported = f_import(buffer, {"编号", "方式"}); });
    EXPECT_EQ(desk.read_box(), "文件中的列与导出时不一致，不能导入！\n第 2 列应为“方式”，文件中是“" +
                                   QString(40, u'额') + "…”。\n文件：" + QDir::toNativeSeparators(workbook));
    EXPECT_EQ(imported, -1);

    write_atomically(desk.file("comma.txt"), to_gbk(u"007,现金,5\r\n008,转账,6\r\n"));
    start_import(desk.file("comma.txt"));
    desk.see("所选文件不是用制表符分隔各列的文本文件。");
    EXPECT_EQ(imported, -1);
    EXPECT_EQ(buffer.row_count(), 0);
}

// A file that holds no row is told as such, where it was taken for a dialog that was cancelled.
TEST_F(ExportImport, AFileWithoutRowsIsTold) {
    write_atomically(desk.file("empty.txt"), {});
    write_atomically(desk.file("blank.txt"), to_gbk(u"\r\n\t\t\r\n"));
    write_workbook(desk.file("heading.xls"), {.columns = {{"编号"}, {"方式"}}});
    for (const char* name : {"empty.txt", "blank.txt", "heading.xls"}) {
        SCOPED_TRACE(name);
        start_import(desk.file(name));
        EXPECT_EQ(desk.read_box(), "文件中没有数据可导入！\n文件：" + QDir::toNativeSeparators(desk.file(name)));
        EXPECT_EQ(imported, -1);
        EXPECT_EQ(buffer.row_count(), 0);
    }
}

// A workbook that cannot be read is told with the file that was chosen, as an empty one is.
TEST_F(ExportImport, AFileThatCannotBeReadIsToldWithItsName) {
    write_workbook(desk.file("sound.xls"), {.columns = {{"编号"}, {"方式"}}, .rows = {{"1", "现金"}}});
    QByteArray cut = read_file(desk.file("sound.xls"));
    cut.truncate(cut.size() / 2);
    write_atomically(desk.file("cut.xls"), cut);
    write_atomically(desk.file("text.xls"), "编号\t方式\n");
    write_atomically(desk.file("zip.xlsx"), QByteArray("PK\x03\x04") + QByteArray(100, 'x'));
    for (const char* name : {"cut.xls", "text.xls", "zip.xlsx"}) {
        SCOPED_TRACE(name);
        start_import(desk.file(name));
        const QString told = desk.read_box();
        EXPECT_THAT(told.toStdString(),
                    testing::EndsWith(("\n文件：" + QDir::toNativeSeparators(desk.file(name))).toStdString()));
        EXPECT_EQ(told.count("文件："), 1);
        EXPECT_EQ(imported, -1);
    }
}

namespace {

// The bars that come on the screen while it lives: how many, and how far the first was full and how many rows `store`
// held as it came.
struct BarsShown : QObject {
    explicit BarsShown(const DataStore& store) : store(store) { qApp->installEventFilter(this); }
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* bar = qobject_cast<QProgressBar*>(object);
        if (bar && event->type() == QEvent::Show && shown++ == 0) {
            rows_at_first = store.row_count();
            connect(bar, &QProgressBar::valueChanged, this, [this, bar](int value) {
                if (part < 0)
                    part = double(value) / bar->maximum();
            });
        }
        return false;
    }
    const DataStore& store;
    int shown = 0, rows_at_first = -1;
    // How much of the bar was full as it was first seen.
    double part = -1;
};

} // namespace

// A file of more rows than a save tells its progress above shows its bar as soon as it is being read, and as its cells
// are checked, before any row is added; one of as many rows shows none. The rows are imported as without.
TEST_F(ExportImport, ALargeFileShowsHowFarItsReadingHasCome) {
    QWidget screen;
    screen.resize(800, 600);
    screen.show();
    for (const qsizetype rows : {SaveProgress::told_above, SaveProgress::told_above + 1})
        for (const char* name : {"编号.xls", "编号.txt"}) {
            SCOPED_TRACE(QString("%1 %2").arg(rows).arg(name).toStdString());
            FileTable table{.columns = {{"编号"}, {"方式"}, {"金额"}}};
            for (int i = 0; i < rows; ++i)
                table.rows.push_back({QString::number(i), i % 2 ? "转账" : "现金", Decimal(i) / 100});
            const QString path = desk.file(name);
            names_workbook(path) ? write_workbook(path, table) : write_tab_text(path, table);
            buffer.reset();
            const BarsShown bars(buffer);
            start_import(path);
            ASSERT_EQ(imported, rows);
            const DataRow last = buffer.row(int(rows));
            EXPECT_EQ(last["code"], Value(QString::number(rows - 1)));
            EXPECT_EQ(last["way"], Value(rows % 2 ? 0 : 1));
            EXPECT_EQ(last["amount"], Value(Decimal(int(rows) - 1) / 100));
            EXPECT_FALSE(screen.findChild<QProgressBar*>());
            if (rows <= SaveProgress::told_above) {
                EXPECT_EQ(bars.shown, 0);
                continue;
            }
            EXPECT_EQ(bars.shown, 1);
            EXPECT_EQ(bars.rows_at_first, 0);
            // Its first part is the reading of the file, which takes a small share of the time.
            EXPECT_GE(bars.part, 0);
            EXPECT_LT(bars.part, 0.1);
        }
}
