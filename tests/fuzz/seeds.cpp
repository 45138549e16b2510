// Writes into the folder that it is given a folder for each harness, with files that the program's own writers make.
// The tests' fixture files are copied there by scripts/fuzz.
#include "functions/configuration.h"
#include "platform/core/text.h"
#include "platform/datawindow/definition.h"
#include "platform/files/document.h"
#include "platform/files/spreadsheet.h"
#include "platform/files/table.h"
#include "sales/chart/chart_layout.h"
#include "smsclient/frame.h"
#include "smsclient/messages.h"
#include "smsclient/password_cipher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

namespace {

QDir root;

QString seed_path(const QString& harness, const QString& name) {
    root.mkpath(harness);
    return root.filePath(harness + '/' + name);
}

void seed(const QString& harness, const QString& name, const QByteArray& contents) {
    QFile file(seed_path(harness, name));
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        throw std::runtime_error("cannot write " + file.fileName().toStdString());
}

QByteArray contents_of(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

FileTable sales() {
    return {
        .title = "销售表",
        .header = {{"项目：", "阳光花园"}},
        .columns = {{"房号"}, {"总价", "#,##0.00元"}, {"日期", "yyyy年m月d日"}, {"编号", "0000"}},
        .rows = {{"0101", 1234567.1_d, QDate(2024, 3, 1), 7},
                 {"=1+1", null, DateTime(QDate(2024, 3, 1), QTime(18, 0)), -0.5_d},
                 {QString("备注𠮷").repeated(3000), 1234567890123.4567_d, QDate(9999, 12, 31)}},
        .footer = {{"合计", -5, 2}},
    };
}

void workbooks() {
    write_workbook(seed_path("xls", "sales.xls"), sales());
    write_workbook(seed_path("xls", "bare.xls"), {.rows = {{1}}});
    seed("xlsx", "spreadsheet.xlsx", spreadsheet_xlsx());
    seed("xlsx", "another-sheet.xlsx", spreadsheet_xlsx("sheet1.xml"));
}

void text_files() {
    write_tab_text(seed_path("tab-text", "sales.txt"), sales());
    seed("tab-text", "utf8.txt", "\xEF\xBB\xBF毛\t1\r\n\t\n");
    seed("tab-text", "utf16.txt", QByteArray::fromHex("fffe db6b 0900 3100 0d00 0a00"));
}

void documents() {
    const QByteArray letter = make_document("# 通知\n## 第一条\n尊敬的 &fds_khmc：\n\t&fdd_rq 前\n> 售楼处\n"
                                            "| 房号 | &fds_fjh |\n| 总价 | &fdn_zj | 元 |\n| 备注 |");
    seed("docx", "letter.docx", letter);
    seed("docx", "filled.docx", fill_document(letter, {{"fds_khmc", "张三"}, {"fdn_zj", mark_text("fdn_zj", 1.5_d)}}));
}

void forms() {
    int number = 0;
    for (const QString& name : definition_names()) {
        const QString text = definition(name).text();
        seed("form", QString("%1.yaml").arg(++number), text.toUtf8());
    }
    // Names longer than a key of one line may be.
    const QString long_name = QString("长").repeated(400);
    const Definition long_names{.name = long_name, .columns = {{.name = long_name, .values = {{long_name, "x"}}}}};
    seed("form", "long-names.yaml", long_names.text().toUtf8());
    seed("form", "long-key.yaml", "? \"" + QByteArray(1100, 'x') + "\"\n:\n  title: a\n");
}

// The program's computed fields, each below the names of its definition's columns, in UTF-16.
void rules() {
    const auto seed_rule = [](const QString& name, const QString& text) {
        seed("rule", name, QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2));
    };
    seed_rule("half-letter.txt", QString("fds_bz\nfds_bz + '") + QChar(0xD800) + "𠮷'");
    QSet<QString> seeded;
    for (const QString& name : definition_names()) {
        QStringList columns;
        for (const ColumnDef& column : definition(name).columns)
            columns << column.name;
        for (const ColumnDef& column : definition(name).columns) {
            if (column.compute.isEmpty() || seeded.contains(column.compute))
                continue;
            seeded << column.compute;
            seed_rule(QString("%1.txt").arg(seeded.size()), columns.join(u' ') + '\n' + column.compute);
        }
    }
}

void charts() {
    const ChartLayout building = lay_out_building(
        "1号楼", {{"a", {1, "东"}, {2, "2"}, {1, "01"}}, {"b", {2, "西"}, {1, "1"}, {2, "02"}}}, {.ii_width = 420});
    seed("chart-layout", "building.json", building.text().toUtf8());
    ChartLayout grid = wf_create_grid("\"东区\" {x}", 2, 2, {});
    grid.cells[1] = {"", "会所"};
    seed("chart-layout", "grid.json", grid.text().toUtf8());
}

void settings() {
    const QTemporaryDir desk;
    QDir::setCurrent(desk.path());
    configure_database({.file = "db/anywhere.db"});
    seed("settings", "standalone.ini", contents_of("cyhopl.ini"));
    // As a Windows editor saves it as "Unicode".
    seed("settings", "utf16.ini",
         "\xFF\xFE" + QStringEncoder(QStringConverter::Utf16LE)(from_gbk(contents_of("cyhopl.ini"))));
    configure_database({.host = "server", .port = 5433, .name = "office", .user = "售楼"});
    seed("settings", "server.ini", contents_of("cyhopl.ini"));
    QDir::setCurrent(root.path());
}

void conditions() {
    seed("filter", "each.txt", "0like,01\n(1>=,12.5|\n2<,3)\n4=,2024-03-01\n5=,一室\n5like,两\n6not like,%_\n3<>,");
    seed("filter", "brackets.txt", "((0=,a|\n0=,b)|\n1>,1)");
    // As deep as the bound, in the shape that nests the statement deepest and in one that alternates, and past it:
    // each line after the first opens a bracket, taking `middle` in turn, and the last closes them all. Then a query
    // window's conditions as the settings file keeps them, whose outer brackets stand on one line.
    const auto chain = [](const QString& first, const QStringList& middle, const QString& last) {
        QString lines = first;
        for (int i = 0; i < 11; ++i)
            lines += "\n(" + middle[i % middle.size()];
        return (lines + "\n(" + last + QString(12, u')')).toUtf8();
    };
    seed("brackets", "or.txt", chain("2not like,0|", {"2not like,0|"}, "2not like,4"));
    seed("brackets", "alternating.txt", chain("2like,3", {"2like,zz|", "2like,0"}, "2like,2"));
    seed("brackets", "too-deep.txt", "(" + chain("2like,3|", {"3<,1|", "0>=,2024-03-01"}, "1=,其他"));
    seed("brackets", "kept.txt", "(((((((((((3=,120\n(2like,30|\n2like,101))))))))))))\n1like,待");
    seed("query", "shown.txt", "0123\n1A\n0like,O'N%\n(4=,1号楼|\n5like,花园)\n3>=,2024-1-1");
}

void gateway() {
    using namespace smsclient;
    const Caller caller{.corp_id = 7, .session_id = 9};
    const SubmitRecord records[] = {{"13800138000", "您好"}, {"13900139000", std::string(300, 'x')}};
    Bytes stream;
    for (const Frame& frame : {login_request({.corp_id = 7, .login_name = "office", .password = "secret"}),
                               submit_request(caller, records), status_request(caller, 5), balance_request(caller),
                               incoming_request(caller), banned_words_request(), keep_alive(1000)})
        stream += encode_frame(frame, 1, 9);
    seed("sms-frames", "requests", QByteArray("\x20") + QByteArray::fromStdString(stream));
    seed("sms-cipher", "short-key",
         "\x08"
         "12345678password");
    seed("sms-cipher", "two-keys",
         "\x10"
         "0123456789abcdefA1B2C3D4E5F60708");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Usage: fuzz-seeds DIR\n");
        return 2;
    }
    QDir().mkpath(argv[1]);
    root = QDir(QDir(argv[1]).absolutePath());
    workbooks();
    text_files();
    documents();
    forms();
    rules();
    charts();
    settings();
    conditions();
    gateway();
    return 0;
}
