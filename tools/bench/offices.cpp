#include "bench/offices.h"

#include "bench/measuring.h"
#include "bench/server.h"
#include "database/codes.h"
#include "platform/db/schema.h"
#include "platform/runtime/workpath.h"
#include "samples/records.h"

#include <QApplication>
#include <QDir>
#include <QProcess>

namespace bench {
namespace {

QString database_in(const QString& directory) {
    return directory + "/db/anywhere.db";
}

int count(const QString& table) {
    return sqlca.value("select count(*) from {}"_sql(Sql::table(table))).integer();
}

// A serial with its first digit, which no sample reaches, replaced.
Sql in_series(int digit, const QString& column) {
    return "left({}, 1) || ? || substr({}, 3)"_sql(Sql::from_source(column), QString::number(digit),
                                                   Sql::from_source(column));
}

// Stores the rows once more, through the rules, with other values in these columns.
void repeat_rows(const QString& table, const std::map<QString, Sql>& changes, const Sql& where) {
    std::vector<Sql> names, values;
    for (const SchemaColumn& column : Schema::instance().table(table)->columns) {
        names.push_back(Sql::from_source(column.name));
        values.push_back(changes.contains(column.name) ? changes.at(column.name) : names.back());
    }
    sqlca.execute("insert into {} ({}) select {} from {} where {}"_sql(Sql::table(table), comma_list(names),
                                                                       comma_list(values), Sql::table(table), where));
}

// The first `rows` of the sample's own rows that meet `where`, as a condition on their key.
Sql first_rows(const QString& table, const QString& key, int rows, const Sql& where = {}) {
    return "{} in (select {} from {} where substr({}, 2, 1) = '0' and {} order by 1 limit ?)"_sql(
        Sql::column(key), Sql::column(key), Sql::table(table), Sql::column(key), where, rows);
}

// The further sales are cancelled ones, since a unit is sold once, and the further receipts are theirs.
void add_history(int sales, int receipts) {
    const Sql nothing = Sql::bound("");
    repeat_rows("tb_xs_xsdjb",
                {{"fds_xsdjh", in_series(1, "fds_xsdjh")},
                 {"fds_xszt", Sql::bound(deal_state::cancelled)},
                 {"fds_yybm", nothing}},
                first_rows("tb_xs_xsdjb", "fds_xsdjh", sales - count("tb_xs_xsdjb")));
    const Sql of_repeated_sale = "{} in (select fds_xsdjh from tb_xs_xsdjb)"_sql(in_series(1, "fds_djbh"));
    repeat_rows("tb_xs_fksjb", {{"fds_sjbm", in_series(1, "fds_sjbm")}, {"fds_djbh", in_series(1, "fds_djbh")}},
                of_repeated_sale);

    for (int series = 1; count("tb_cw_skzd") < receipts; ++series) {
        std::map<QString, Sql> changes{{"fds_sjh", "? || fds_sjh"_sql(QString::number(series))}};
        for (const QString key : {"fds_sklsh", "fds_skmxbm", "fds_jsmxbm"})
            changes[key] = in_series(series, key);
        for (const QString key : {"fds_djbh", "fds_sjbm"})
            changes[key] = in_series(1, key);
        repeat_rows("tb_cw_skzd", changes,
                    first_rows("tb_cw_skzd", "fds_sklsh", receipts - count("tb_cw_skzd"), of_repeated_sale));
        for (const QString table : {"tb_cw_skmx", "tb_cw_jsmxb"})
            repeat_rows(table, changes,
                        "substr(fds_sklsh, 2, 1) = '0' and {} in (select fds_sklsh from tb_cw_skzd)"_sql(
                            in_series(series, "fds_sklsh")));
    }
}

} // namespace

void enter_office(const DatabaseAddress& address) {
    sqlca.open(address);
    sample::sit_down(super_user_code);
}

Offices::Offices(const QString& kept_in, int large_units)
    : kept_in_(kept_in.isEmpty() ? scratch_.path() : kept_in), large_units_(large_units) {
    if (large_units <= units(Size::small))
        throw Error("the large office needs more than 1,000 units");
    gs_workpath = scratch_.path();
}

Offices::~Offices() {
    sqlca.close();
    for (const auto& [size, name] : server_databases_)
        drop_database(name);
}

QString Offices::place_of(Size size) const {
    return QDir(kept_in_).absoluteFilePath(QString("office-%1").arg(units(size)));
}

double Offices::make(Size size) {
    QDir(place_of(size)).removeRecursively();
    QProcess maker;
    const double seconds = seconds_of([&] {
        maker.start(built_program("sample-office"), {"--units", QString::number(units(size)), place_of(size)});
        maker.waitForFinished(-1);
    });
    if (maker.error() != QProcess::UnknownError || maker.exitCode() != 0) {
        QDir(place_of(size)).removeRecursively();
        throw Error("no sample office: " + maker.readAllStandardError());
    }
    return seconds;
}

QString Offices::directory(Size size) {
    if (!QFile::exists(database_in(place_of(size))))
        make(size);
    return place_of(size);
}

void Offices::open(Size size) {
    enter_office({.file = database_in(directory(size))});
}

QString Offices::busy_file(Size size) {
    const QString file = directory(size) + "/busy.db";
    if (!QFile::exists(file)) {
        const QString draft = file + ".draft";
        open(size);
        sqlca.backup_to(draft);
        sqlca.open({.file = draft});
        const double seconds =
            seconds_of([&] { sqlca.transaction([&] { add_history(units(size), 5 * units(size)); }); });
        detail(QString("grown to %1 sales and %2 receipts in %3")
                   .arg(count("tb_xs_xsdjb"))
                   .arg(count("tb_cw_skzd"))
                   .arg(ms(seconds)));
        sqlca.close();
        QFile::rename(draft, file);
    }
    return file;
}

void Offices::open_busy(Size size) {
    const QString copy = scratch_.filePath(QString("busy-%1.db").arg(units(size)));
    if (!QFile::exists(copy) && !QFile::copy(busy_file(size), copy))
        throw Error("cannot write " + copy);
    enter_office({.file = copy});
}

void Offices::open_on_server(Size size) {
    if (!server_databases_.contains(size)) {
        const QString name = QString("cyhopl_bench_%1_%2").arg(QApplication::applicationPid()).arg(units(size));
        create_database(name);
        server_databases_[size] = name;
        const QString file = busy_file(size);
        detail("copied to the server in " + ms(seconds_of([&] { copy_to_server(file, name); })));
    }
    enter_office(on_server(server_databases_[size]));
}

} // namespace bench
