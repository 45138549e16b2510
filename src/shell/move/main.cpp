// Moves a standalone office onto a server.

#include "shell/move/office_move.h"

#include "platform/db/schema.h"

#include <QCoreApplication>
#include <QDir>
#include <iostream>

namespace {

constexpr const char* usage = R"(Usage: cyhopl-move DIR DatabaseName=NAME Host=HOST [Port=5432] User=USER [sslmode=MODE]
Moves the standalone office of the working directory DIR onto the empty database NAME on a PostgreSQL server, named
as cyhopl.ini names it, and makes DIR's cyhopl.ini name that server. The password comes from libpq's password file.
)";

// The server as the arguments name it, with the keys of cyhopl.ini; nothing when they do not.
std::optional<DatabaseAddress> named_server(const QStringList& settings) {
    DatabaseAddress server;
    for (const QString& setting : settings) {
        const QString key = setting.section('=', 0, 0).trimmed().toLower(), value = setting.section('=', 1).trimmed();
        bool is_number = true;
        if (!setting.contains('='))
            return std::nullopt;
        else if (key == "databasename")
            server.name = value;
        else if (key == "host")
            server.host = value;
        else if (key == "user")
            server.user = value;
        else if (key == "sslmode")
            server.sslmode = value;
        else if (key == "port")
            server.port = value.toUShort(&is_number);
        else
            return std::nullopt;
        if (!is_number || server.port == 0)
            return std::nullopt;
    }
    if (server.name.isEmpty())
        return std::nullopt;
    return server;
}

void print(std::ostream& stream, const QString& text) {
    stream << text.toStdString();
}

// One line of the standard error that says how far the work has come, written over as it goes on.
class ProgressLine {
public:
    // `text` with `percent` in place of its %p, where it says something new; below a wait, which stays as it ended.
    void show(int percent, QString text) {
        if (std::exchange(waiting_, false))
            end();
        text.replace("%p", QString::number(percent));
        write(text);
    }
    // On the line, how long a wait has lasted; above it, what the wait is for, where the last wait told was for
    // something else. An upgrade that goes on after the wait, or tries again, goes on below.
    void show(const Database::UpgradeWait& wait) {
        const QString text = wait.text();
        if (!std::exchange(waiting_, true) || text != told_wait_)
            end();
        if (text != std::exchange(told_wait_, text))
            print(std::cerr, text + '\n');
        write(wait.so_far());
    }
    // The line as it stands is kept, and what comes next begins below it.
    void end() {
        if (!std::exchange(shown_, {}).isEmpty())
            std::cerr << '\n';
        width_ = 0;
    }

private:
    void write(const QString& text) {
        if (text == shown_)
            return;
        // A wide letter takes two places of the terminal.
        qsizetype width = 0;
        for (const QChar letter : text)
            width += letter.unicode() >= 0x2e80 ? 2 : 1;
        print(std::cerr, '\r' + text + QString(std::max<qsizetype>(width_ - width, 0) + 2, ' '));
        shown_ = text;
        width_ = width;
    }

    QString shown_;
    qsizetype width_ = 0;
    // The line says how long a wait has lasted; what the last wait told was for.
    bool waiting_ = false;
    QString told_wait_;
};

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const std::optional<DatabaseAddress> server = named_server(arguments.mid(2));
    if (arguments.size() < 3 || !server) {
        std::cerr << usage;
        return 2;
    }
    ProgressLine line;
    try {
        const OfficeMoved moved = move_office(
            arguments[1], *server,
            [&, moved_percent = -1, moved_at = 0](const Database::Filling& filling) mutable {
                // The line counts the tables, as a restore's bar does, and the rows by their share.
                const int percent = int(filling.rows * 100 / std::max<qint64>(filling.of_rows, 1));
                if (percent == std::exchange(moved_percent, percent) &&
                    filling.at == std::exchange(moved_at, filling.at))
                    return;
                line.show(percent, db::doing_table("正在迁移数据", filling.at, filling.of_tables) + " %p%");
            },
            [&](const Database::Upgrading& upgrading) {
                line.show(upgrading.done * 100 / std::max(upgrading.of, 1),
                          QString("正在将数据库从版本 %1 升级到版本 %2 %p%%3")
                              .arg(upgrading.from)
                              .arg(Schema::version)
                              .arg(upgrading.part.isEmpty() ? "" : "：" + upgrading.part));
                // What the upgrade did stays on the screen above the move's own line.
                if (upgrading.done == upgrading.of)
                    line.end();
            },
            [&](const Database::UpgradeWait& wait) { line.show(wait); });
        line.end();
        const QString host = server->host.isEmpty() ? "localhost" : server->host;
        print(std::cout, QString("已迁移 %1 张表，共 %2 行，收款合计 %3 元。\n")
                             .arg(moved.tables)
                             .arg(moved.rows)
                             .arg(moved.received.text(2)));
        if (moved.earlier)
            print(std::cout, QString("这些数据已于 %1 迁入服务器上的数据库 %2，本次只改好了配置文件。\n")
                                 .arg(moved.at.text(), server->name));
        print(std::cout, QString("工作目录现在使用服务器 %1 上的数据库 %2，原配置文件保留为 cyhopl-standalone.ini。\n")
                             .arg(host, server->name));
        if (server->sslmode.isEmpty())
            print(std::cout, QString("没有指定 sslmode：本次连接%1加密，cyhopl.ini 中写入了 libpq 的 sslmode=%2%3。"
                                     "要求加密时，请在其中改为 sslmode=require 或 verify-full。\n")
                                 .arg(moved.encrypted ? "已" : "没有", moved.sslmode,
                                      moved.sslmode == "prefer" ? "，即服务器支持时加密，但也接受不加密的连接" : ""));
        return 0;
    } catch (const Refusal& refusal) {
        line.end();
        print(std::cerr,
              "cyhopl-move: " + refusal.text() + '\n' + (refusal.detail.isEmpty() ? "" : refusal.detail + '\n'));
        return 1;
    } catch (const std::exception& error) {
        line.end();
        std::cerr << "cyhopl-move: " << error.what() << '\n';
        return 1;
    }
}
