#include "platform/db/postgresql_refusals.h"

#include <QDir>
#include <QRegularExpression>
#include <algorithm>

namespace db {
namespace {

using Cause = DatabaseError::Cause;

// libpq's file of passwords, where the user has not named another.
QString default_password_file() {
#ifdef Q_OS_WIN
    return qEnvironmentVariable("APPDATA") + "/postgresql/pgpass.conf";
#else
    return QDir::homePath() + "/.pgpass";
#endif
}

// Where the password that the server refused came from: libpq takes PGPASSWORD before its file of passwords.
QString password_source(const Refused& refused) {
    if (qEnvironmentVariableIsSet("PGPASSWORD"))
        return "密码读自环境变量 PGPASSWORD。";
    if (refused.gave_password)
        return "密码读自密码文件 " +
               QDir::toNativeSeparators(qEnvironmentVariable("PGPASSFILE", default_password_file())) + "。";
    return "本机没有为它保存密码。";
}

} // namespace

// A connection that the server, or the way to it, refused: what libpq said (a line for each attempt; with its default
// sslmode one with encryption, then one without) in the operator's words, the most telling cause first. The signs are
// libpq's and the server's words in English and in their Chinese translation, and the system's own for its errors.
DatabaseError refused_connection(const DatabaseAddress& address, const Refused& refused) {
    const QString& words = refused.words;
    const auto said = [&](std::initializer_list<const char*> signs) {
        return std::any_of(signs.begin(), signs.end(), [&](const char* sign) { return words.contains(sign); });
    };
    const auto told = [&](const QString& text, QStringList suspects = {}) {
        DatabaseError error(Cause::connection, text, {}, words);
        error.suspects = std::move(suspects);
        return error;
    };
    const QString server = QString("%1:%2").arg(address.host).arg(address.port);
    if (said({"password authentication failed", "Password 认证失败"}))
        return told(QString("数据库服务器拒绝了用户 %1 的密码：密码错误。").arg(address.user) +
                    password_source(refused));
    if (refused.lacks_password) {
        const QString file = QDir::toNativeSeparators(qEnvironmentVariable("PGPASSFILE", default_password_file()));
        return told(QString("数据库服务器要求用户 %1 的密码，但密码文件 %2 中没有它。").arg(address.user, file));
    }
    static const QRegularExpression missing(R"#((database|role|数据库|角色) "([^"]*)" (does not exist|不存在))#");
    if (const QRegularExpressionMatch named = missing.match(words); named.hasMatch()) {
        if (named.captured(1) == "database" || named.captured(1) == "数据库")
            return told(QString("数据库服务器上没有数据库 %1：数据库不存在。").arg(named.captured(2)), {"name"});
        return told(QString("数据库服务器上没有用户 %1。").arg(named.captured(2)), {"user"});
    }
    if (said({"pg_hba.conf"}))
        return told(QString("数据库服务器不允许本机以用户 %1 连接数据库 %2（见服务器的 pg_hba.conf）。")
                        .arg(address.user, address.name),
                    {"name", "user"});
    if (said({"server does not support SSL", "服务器不支持 SSL"}))
        return told("数据库服务器不支持加密连接，而本机要求加密。", {"sslmode"});
    if (said({"does not match host name", "与主机名不匹配", "certificate verify failed", "root certificate file",
              "根证书文件", "根认证文件"}))
        return told(QString("无法验证数据库服务器 %1 的证书。").arg(address.host), {"host", "sslmode"});
    const auto passing = [](DatabaseError error) {
        error.may_pass = true;
        return error;
    };
    if (said({"too many clients", "太多的客户", "remaining connection slots", "已保留的连接位置"}))
        return passing(told("数据库服务器的连接数已满，请稍后重试。"));
    if (said({"the database system is starting up", "数据库系统启动中", "the database system is in recovery mode",
              "数据库系统在恢复模式中"}))
        return passing(told("数据库服务器正在启动，请稍后重试。"));
    if (said({"the database system is shutting down", "数据库系统停止中"}))
        return told("数据库服务器正在关闭。");
    if (said({"could not translate host name", "无法解释主机名"}))
        return told(QString("找不到数据库服务器 %1。").arg(address.host), {"host"});
    if (said({"Connection refused", "拒绝连接"}))
        return told(QString("数据库服务器未启动，或不在 %1 上。").arg(server), {"host", "port"});
    if (refused.unanswered ||
        said({"timeout expired", "超时满", "timed out", "连接超时", "No route to host", "没有到主机的路由"}))
        return passing(told(QString("数据库服务器 %1 没有及时应答：它可能没有开机、网络不通，或太忙。").arg(server),
                            {"host", "port"}));
    return told(QString("无法连接数据库服务器 %1。").arg(server), {"host", "port", "name", "user"});
}

} // namespace db
