#include "functions/configuration.h"

#include "platform/core/error.h"
#include "platform/runtime/workpath.h"

#include <QDir>
#include <QFile>

namespace {

const QString database_section = "Database";
const QString standalone_name = "anywhere";
// An hour: a desk never waits for the server without a bound.
constexpr int longest_timeout = 3600;

const QString first_contents = R"([Application]
; anywhere: the standalone database under db/. Any other name: that database on the server below.
DatabaseName=anywhere
ywdbh=1

[Database]
; The PostgreSQL server of an office with several desks. Its password goes into libpq's password file, not here.
Host=
Port=5432
User=)";

void create_if_missing() {
    if (QFile::exists(sinifile()))
        return;
    require(QDir().mkpath(work_file("")), "无法建立工作目录 " + QDir::toNativeSeparators(work_file("")) + "。");
    write_new_ini_file(sinifile(), first_contents);
}

} // namespace

QString sinifile() {
    return work_file("cyhopl.ini");
}

QString profile_string(const QString& section, const QString& key) {
    return ini_value(sinifile(), section, key);
}

void write_profile_string(const QString& section, const QString& key, const QString& value) {
    write_ini_value(sinifile(), section, key, value);
}

void write_profile_strings(const std::vector<IniSetting>& settings) {
    write_ini_values(sinifile(), settings);
}

bool set_profile_string(const QString& section, const QString& key, const QString& value) {
    try {
        write_profile_string(section, key, value);
        return true;
    } catch (const Refusal&) {
        return false;
    }
}

DatabaseAddress configured_database() {
    create_if_missing();
    const QString check = "请检查配置文件 " + QDir::toNativeSeparators(sinifile()) + " 中的 ";
    const QString name = profile_string(application_section, "DatabaseName");
    require(!name.isEmpty(), "没有指定数据库，" + check + "DatabaseName。");
    if (names_standalone(name)) {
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
    if (const QString timeout = profile_string(database_section, "Timeout"); !timeout.isEmpty()) {
        const int seconds = timeout.trimmed().toInt();
        require(seconds >= 1 && seconds <= longest_timeout,
                QString("数据库服务器的应答时限无效，它须是 1 到 %1 之间的秒数，").arg(longest_timeout) + check +
                    "Timeout。");
        server.timeout = std::chrono::seconds(seconds);
    }
    return server;
}

bool names_standalone(const QString& database_name) {
    return database_name.trimmed().compare(standalone_name, Qt::CaseInsensitive) == 0;
}

void configure_database(const DatabaseAddress& address) {
    create_if_missing();
    const bool standalone = !address.file.isEmpty();
    std::vector<IniSetting> settings = {
        {application_section, "DatabaseName", standalone ? standalone_name : address.name},
        {database_section, "Host", address.host},
        {database_section, "Port", QString::number(address.port)},
        {database_section, "User", address.user}};
    // A desk that asks for encryption keeps asking; one that never did gets no line for it.
    if (!address.sslmode.isEmpty() || !profile_string(database_section, "sslmode").isEmpty())
        settings.push_back({database_section, "sslmode", address.sslmode});
    write_profile_strings(settings);
}
