#include "functions/configuration.h"

#include "platform/core/text.h"
#include "platform/runtime/workpath.h"

#include <QDir>
#include <QSaveFile>

namespace {

const QString database_section = "Database";
const QString standalone_name = "anywhere";

const QString first_contents = R"([Application]
; anywhere: the standalone database under db/. Any other name: that database on the server below.
DatabaseName=anywhere
ywdbh=1

[Database]
; The PostgreSQL server of an office with several desks. Its password goes into libpq's password file, not here.
Host=
Port=5432
User=)";

bool same(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QStringList read_lines() {
    QFile file(sinifile());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QByteArray bytes = file.readAll();
    // Some editors save as UTF-8, and say so in the first bytes.
    const QString text = bytes.startsWith("\xEF\xBB\xBF") ? QString::fromUtf8(bytes.mid(3)) : from_gbk(bytes);
    return text.trimmed().isEmpty() ? QStringList() : text.trimmed().split('\n');
}

bool write_lines(const QStringList& lines) {
    QSaveFile file(sinifile());
    return file.open(QIODevice::WriteOnly | QIODevice::Text) &&
           file.write(to_gbk(QString(lines.join('\n') + '\n'))) > 0 && file.commit();
}

// The line of a key, and the last line of its section; -1 for what is missing.
struct Place {
    int key = -1, section_end = -1;
};

Place find(const QStringList& lines, const QString& section, const QString& key) {
    Place place;
    bool inside = false;
    for (int i = 0; i < lines.size() && place.key < 0; ++i) {
        const QString line = lines[i].trimmed();
        if (line.startsWith('['))
            inside = same(line, '[' + section + ']');
        if (!inside || line.isEmpty())
            continue;
        place.section_end = i;
        if (line.contains('=') && same(line.section('=', 0, 0).trimmed(), key))
            place.key = i;
    }
    return place;
}

void create_if_missing() {
    if (!QFile::exists(sinifile()))
        require(QDir().mkpath(work_file("")) && write_lines(first_contents.split('\n')),
                "无法写入配置文件 " + QDir::toNativeSeparators(sinifile()) + "，请检查工作目录。");
}

} // namespace

QString sinifile() {
    return work_file("cyhopl.ini");
}

QString profile_string(const QString& section, const QString& key) {
    const QStringList lines = read_lines();
    return lines.value(find(lines, section, key).key).section('=', 1).trimmed();
}

bool set_profile_string(const QString& section, const QString& key, const QString& value) {
    QStringList lines = read_lines();
    // A file that is there but cannot be read must not be replaced by this one line.
    if (QFile file(sinifile()); file.exists() && !file.open(QIODevice::ReadOnly))
        return false;
    const QString line = QString(key + '=' + value).replace('\n', ' ').replace('\r', ' ');
    const Place place = find(lines, section, key);
    if (place.key >= 0)
        lines[place.key] = line;
    else if (place.section_end >= 0)
        lines.insert(place.section_end + 1, line);
    else
        lines << "" << '[' + section + ']' << line;
    return write_lines(lines);
}

DatabaseAddress configured_database() {
    create_if_missing();
    const QString check = "请检查配置文件 " + QDir::toNativeSeparators(sinifile()) + " 中的 ";
    const QString name = profile_string(application_section, "DatabaseName");
    require(!name.isEmpty(), "没有指定数据库，" + check + "DatabaseName。");
    if (same(name, standalone_name)) {
        QDir().mkpath(work_file("db"));
        return {.file = work_file("db/" + standalone_name + ".db")};
    }

    DatabaseAddress server{.host = profile_string(database_section, "Host"),
                           .name = name,
                           .user = profile_string(database_section, "User"),
                           .sslmode = profile_string(database_section, "sslmode")};
    if (const QString port = profile_string(database_section, "Port"); !port.isEmpty())
        server.port = port.toUShort();
    require(server.port > 0, "数据库服务器的端口无效，" + check + "Port。");
    return server;
}

void configure_database(const DatabaseAddress& address) {
    create_if_missing();
    const bool standalone = !address.file.isEmpty();
    require(set_profile_string(application_section, "DatabaseName", standalone ? standalone_name : address.name) &&
                set_profile_string(database_section, "Host", address.host) &&
                set_profile_string(database_section, "Port", QString::number(address.port)) &&
                set_profile_string(database_section, "User", address.user),
            "无法写入配置文件 " + QDir::toNativeSeparators(sinifile()) + "。");
}
