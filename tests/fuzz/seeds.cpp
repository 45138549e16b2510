// Writes into the folder that it is given a folder for each harness, with files that the program's own writers make.
// The tests' fixture files are copied there by scripts/fuzz.
#include "functions/configuration.h"
#include "platform/core/text.h"
#include "platform/datawindow/definition.h"
#include "platform/db/database.h"
#include "platform/db/schema.h"
#include "platform/files/document.h"
#include "platform/files/spreadsheet.h"
#include "platform/files/table.h"
#include "platform/runtime/workpath.h"
#include "sales/chart/chart_layout.h"
#include "smsclient/frame.h"
#include "smsclient/messages.h"
#include "smsclient/password_cipher.h"
#include "system/templates/library.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <algorithm>
#include <sqlite3.h>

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
    QByteArray many = contents_of("cyhopl.ini");
    for (int key = 0; many.size() < 150'000; ++key)
        many += "[Window" + QByteArray::number(key % 40) + "]\r\nWhereClause" + QByteArray::number(key) +
                "=(,房号,like," + QByteArray(key % 300, 'x') + ",and\r\n";
    seed("settings", "many.ini", many);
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
    // Many conditions, each within the bound, so that the cost of their number shows.
    QByteArray many_lines, many_brackets;
    for (int line = 0; many_lines.size() < 150'000; ++line) {
        many_lines += QByteArray::number(line % 7) + (line % 2 ? "like," : ">=,") + QByteArray::number(line) +
                      (line % 3 ? "|\n" : "\n");
        many_brackets += "((2like," + QByteArray::number(line) + ")|\n";
    }
    seed("filter", "many.txt", many_lines);
    seed("query", "many.txt", "012345\n5a4B\n" + many_lines);
    seed("brackets", "many.txt", many_brackets + "3<,1");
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

// The form library as a desk writes it, its entries adjusted or not, and a scan's cases.
void libraries() {
    const QTemporaryDir desk;
    gs_workpath = desk.path() + '/';
    seed_library();
    const QByteArray built_in = contents_of(library_path());
    seed("library", "built-in.pbl", built_in);
    QJsonObject library = QJsonDocument::fromJson(built_in).object();
    QJsonObject unadjusted = library["unadjusted"].toObject();
    for (const QString& name : unadjusted.keys().mid(0, 3))
        unadjusted.remove(name);
    library["unadjusted"] = unadjusted;
    seed("library", "adjusted.pbl", QJsonDocument(library).toJson());
    seed("library", "closed-first.pbl", "}}]{\"entries\": {\"t_project_card\": \"\"}}");
    // Whole libraries of a few kilobytes, from which the mutations of small inputs grow: the smallest entries, as
    // they were built in and as adjusted.
    QStringList names = library["entries"].toObject().keys();
    const QJsonObject entries = library["entries"].toObject(), built_in_unadjusted = library["unadjusted"].toObject();
    const auto size_of = [&](const QString& name) { return entries[name].toString().size(); };
    std::ranges::stable_sort(names, {}, size_of);
    QJsonObject few, few_unadjusted;
    for (const QString& name : names.mid(0, 3)) {
        few[name] = entries[name];
        if (built_in_unadjusted.contains(name))
            few_unadjusted[name] = built_in_unadjusted[name];
        QJsonObject small = library;
        small["entries"] = few;
        small["unadjusted"] = few_unadjusted;
        seed("library-small", QString("%1.pbl").arg(few.size()), QJsonDocument(small).toJson());
        small["unadjusted"] = QJsonObject();
        seed("library-small", QString("%1-adjusted.pbl").arg(few.size()), QJsonDocument(small).toJson());
    }
    seed("library-small", "closed-first.pbl", "}}]{\"entries\": {\"t_project_card\": \"\"}}");
    gs_workpath.clear();
}

// A folder's file, as much as there is of it.
QByteArray beside(const QString& path) {
    return QFile::exists(path) ? contents_of(path) : QByteArray();
}

// Whole databases of a few small pages, from which the mutations of small inputs grow: the version table and a table
// of the office with its rows, of this version and of an older one, as a backup and with its -wal or its hot -journal.
void small_backups() {
    const QTemporaryDir folder;
    const auto small_office = [&](const QString& name, int version, const char* journal_mode) {
        const QString file = folder.filePath(name);
        sqlite3* handle = nullptr;
        sqlite3_open(file.toUtf8().constData(), &handle);
        const QByteArray script = QString("pragma page_size = 512; pragma journal_mode = %1;"
                                          "create table cyhopl_schema (version integer primary key);"
                                          "insert into cyhopl_schema values (%2);"
                                          "create table tb_zl_xmb (fds_xmbm varchar(6) primary key, fds_xmmc "
                                          "varchar(60), fdb_scbs integer);"
                                          "insert into tb_zl_xmb values ('001001', '滨江花园', 0), ('001002', "
                                          "'花园', 1);")
                                      .arg(journal_mode)
                                      .arg(version)
                                      .toUtf8();
        sqlite3_exec(handle, script.constData(), nullptr, nullptr, nullptr);
        return std::pair{file, handle};
    };
    for (const auto& [name, version] : {std::pair{"office.db", Schema::version}, {"older.db", 1}}) {
        const auto [file, handle] = small_office(name, version, "delete");
        sqlite3_close(handle);
        seed("backup-small", name, contents_of(file));
    }
    {
        // Its last write still in the log.
        const auto [file, handle] = small_office("logged.db", Schema::version, "wal");
        sqlite3_exec(handle, "pragma wal_autocheckpoint = 0; update tb_zl_xmb set fds_xmmc = fds_xmmc || '二期';",
                     nullptr, nullptr, nullptr);
        seed("backup-small", "with-wal.db", contents_of(file) + "\n--wal--\n" + beside(file + "-wal"));
        sqlite3_close(handle);
    }
    {
        // In the middle of a write that spills its pages.
        const auto [file, handle] = small_office("writing.db", Schema::version, "delete");
        sqlite3_exec(handle, "pragma cache_size = 1; begin; delete from tb_zl_xmb; delete from cyhopl_schema;", nullptr,
                     nullptr, nullptr);
        seed("backup-small", "with-journal.db", contents_of(file) + "\n--journal--\n" + beside(file + "-journal"));
        sqlite3_close(handle);
    }
}

// A backup of an office, and the office as it stands open with its -wal, and in the middle of a write with a hot
// -journal.
void backups() {
    const QTemporaryDir office;
    const QString file = office.filePath("office.db");
    sqlca.open({.file = file});
    sqlca.insert("tb_zl_xmb", {{"fds_xmbm", "001001"}, {"fds_xmmc", "滨江花园"}});
    sqlca.backup_to(seed_path("backup", "office.db"));
    sqlca.insert("tb_zl_xmb", {{"fds_xmbm", "001002"}, {"fds_xmmc", "花园"}});
    seed("backup", "with-wal.db", contents_of(file) + "\n--wal--\n" + beside(file + "-wal"));
    sqlca.close();
    const QString copy = office.filePath("copy.db");
    QFile::copy(seed_path("backup", "office.db"), copy);
    sqlite3* handle = nullptr;
    sqlite3_open(copy.toUtf8().constData(), &handle);
    sqlite3_exec(handle,
                 "pragma journal_mode = delete; pragma cache_size = 2; begin; delete from tb_zl_xmb;"
                 "update tb_gy_tdmc set fds_tdmc = fds_tdmc || 'x';",
                 nullptr, nullptr, nullptr);
    seed("backup", "with-journal.db", contents_of(copy) + "\n--journal--\n" + beside(copy + "-journal"));
    sqlite3_close(handle);
    small_backups();
}

// A workbook's or a text's rows under the columns' headings, and as many as a large import has.
void cells() {
    const QByteArray heading = "房号\t建筑面积\t楼层\t日期\t户型\t总价\t备注\n";
    seed("cells", "rows.txt",
         heading +
             "1-101\t#120.55\t#3\t@45000\t一室\t\t南\n13800138000\t12.5\t-1\t2024-03-01\t002\n"
             "\t\t\n 1390013900 \t1e3\t3.5\t2024-02-30\t三室\t1\t" +
             QByteArray(40, 'x'));
    QByteArray many = heading;
    for (int row = 0; many.size() < 150'000; ++row)
        many += "1390013" + QByteArray::number(row).rightJustified(4, '0') + "\t#" + QByteArray::number(row * 1.25) +
                "\t" + QByteArray::number(row % 30) + "\t@" + QByteArray::number(40000 + row) + "\t两室\t\t备注\n";
    seed("cells", "many.txt", many);
}

QByteArray image_file(const QImage& image, const char* format) {
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    image.save(&bytes, format);
    return bytes.data();
}

// Pictures of each kind that the decoders read, small and of some hundred kilobytes.
void pictures() {
    QImage small(16, 12, QImage::Format_ARGB32);
    small.fill(Qt::transparent);
    for (int y = 2; y < 8; ++y)
        for (int x = 2; x < 10; ++x)
            small.setPixel(x, y, qRgba(255, 0, 0, 255));
    QImage noisy(320, 240, QImage::Format_RGB32);
    for (int y = 0; y < noisy.height(); ++y)
        for (int x = 0; x < noisy.width(); ++x)
            noisy.setPixel(x, y, QRandomGenerator::global()->generate());
    for (const char* format : {"png", "jpg", "bmp", "ppm"}) {
        seed("pictures", QString("small.") + format, image_file(small, format));
        seed("pictures", QString("noisy.") + format, image_file(noisy, format));
    }
    QByteArray drawing = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30">)";
    for (int shape = 0; drawing.size() < 120'000; ++shape)
        drawing += "<rect x=\"" + QByteArray::number(shape % 40) + "\" y=\"" + QByteArray::number(shape % 30) +
                   "\" width=\"3\" height=\"2\" fill=\"#" + QByteArray::number(shape % 4096, 16) + "\"/>";
    seed("pictures", "drawing.svg", drawing + "</svg>");
}

// A proxy's answers that grant the link, with the gateway's first bytes after them; the first byte picks the kind.
void proxy_answers() {
    const QByteArray gateway = QByteArray::fromHex("0000002a0100000001") + QByteArray(120'000, 'g');
    seed("sms-proxy", "socks4", QByteArray("\x00", 1) + QByteArray("\x00\x5A\0\0\0\0\0\0", 8) + gateway);
    seed("sms-proxy", "socks5",
         QByteArray("\x02", 1) + QByteArray("\x05\x00\x05\x00\x00\x01\x7f\0\0\x01\x07\xf4", 12) + gateway.left(40));
    seed("sms-proxy", "socks5-user",
         QByteArray("\x06", 1) + QByteArray("\x05\x02\x01\x00\x05\x00\x00\x03\x05proxy\x07\xf4", 16) +
             gateway.left(40));
    seed("sms-proxy", "socks5-ipv6",
         QByteArray("\x02", 1) + QByteArray("\x05\x00\x05\x00\x00\x04", 6) + QByteArray(18, '\1') + gateway.left(40));
    seed("sms-proxy", "http", "\x03HTTP/1.1 200 Connection established\r\nProxy-Agent: x\r\n\r\n" + gateway);
    seed("sms-proxy", "http-long", "\x03http/1.0 200 OK\r\n" + QByteArray(9000, 'h') + "\r\n\r\n" + gateway);
}

// A query window's conditions as it keeps them, and one with a long value.
void kept_conditions() {
    seed(
        "kept-conditions", "kept.txt",
        "((,房号,like,1-10,or\n,建筑面积,>=,120.5),and\n,录入日期,<,2024-03-01,and\n,状态,=,待售,or\n(,备注,=,a,b,and");
    seed("kept-conditions", "long.txt",
         "(,房号,like," + QByteArray(120'000, '1') + ",and\n,建筑面积,>=,1" + QByteArray(30, '0') + ")),or");
}

// An advert's description, in GBK as a desk's editor saves it, short and long.
void advert_texts() {
    seed("advert-text", "short.txt", to_gbk(u"滨江花园，临江而居。\r\n"));
    seed("advert-text", "long.txt", to_gbk(QString("滨江花园𠮷，临江而居。\r\n").repeated(8'000)));
}

// Cells as a server sends them, and lists of values as a statement is handed them.
void server_values() {
    for (const auto& [name, cell] : {std::pair{"numeral", "-123456789012345.678900"},
                                     {"wide", "1234567890123456789012.5"},
                                     {"moment", "2026-12-31 23:59:59.123"},
                                     {"bytes", "\\x00ff41"},
                                     {"list", R"([1,"a\"b",null,12.5,"\u4e2d",1234567890123])"}})
        seed("server-values", name, cell);
}

// Masks of the office's forms, each with a value typed under it, and a long one.
void masks() {
    seed("masks", "money", "#,##0.00;(#,##0.00);\"零\";\"-\"\n-1,234.5");
    seed("masks", "date", "yyyy年m月d日 hh:mm:ss\n2024-3-1 8:05");
    seed("masks", "percent", "0.00%\n0.125");
    seed("masks", "code", "###000\n7");
    seed("masks", "long", QByteArray("#,##0.00 \"元\" ").repeated(4'000) + "\n" + QByteArray(2'000, '9'));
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
    libraries();
    backups();
    cells();
    pictures();
    proxy_answers();
    kept_conditions();
    advert_texts();
    server_values();
    masks();
    return 0;
}
