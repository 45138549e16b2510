// The move of the large office onto the server, against a bare bulk load of its rows.

#include "bench/benchmarks.h"
#include "bench/measuring.h"
#include "bench/server.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace bench {
namespace {

QString database_name(const QString& purpose) {
    return QString("cyhopl_bench_%1_%2").arg(QApplication::applicationPid()).arg(purpose);
}

// cyhopl-move of a copy of the office's working directory onto an empty database.
double moved(const QString& office) {
    const QTemporaryDir scratch;
    QDir().mkpath(scratch.filePath("db"));
    for (const QString file : {"cyhopl.ini", "db/anywhere.db"})
        if (!QFile::copy(office + '/' + file, scratch.filePath(file)))
            throw Error("cannot copy " + office + '/' + file);
    const QString name = database_name("move");
    BareConnection("postgres").run("create database " + name.toUtf8() + " template template0");
    const QScopeGuard drop([&] { drop_database(name); });
    const DatabaseAddress server = on_server(name);
    QProcess move;
    const double seconds = seconds_of([&] {
        move.start(built_program("cyhopl-move"), {scratch.path(), "DatabaseName=" + name, "Host=" + server.host,
                                                  "Port=" + QString::number(server.port), "User=" + server.user});
        move.waitForFinished(-1);
    });
    if (move.error() != QProcess::UnknownError || move.exitCode() != 0)
        throw Error("the move failed: " + move.readAllStandardError());
    return seconds;
}

double loaded(const QString& file) {
    const QString name = database_name("load");
    create_database(name);
    const QScopeGuard drop([&] { drop_database(name); });
    return copy_load(file, name);
}

} // namespace

Figures office_move(Offices& offices) {
    const QString office = offices.directory(Size::large);
    double move = INFINITY, load = INFINITY;
    for (int run = 0; run < 2; ++run) {
        load = std::min(load, loaded(office + "/db/anywhere.db"));
        move = std::min(move, moved(office));
    }
    detail(QString("cyhopl-move %1, a COPY of the same rows %2").arg(ms(move), ms(load)));
    return {move / load};
}

} // namespace bench
