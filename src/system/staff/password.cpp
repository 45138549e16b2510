#include "system/staff/password.h"

#include "platform/core/text.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "platform/db/installer.h"

#include <optional>
#include <sodium.h>

namespace {

QByteArray secret(const QString& typed) {
    if (sodium_init() < 0)
        throw Error("无法初始化口令加密。");
    return typed.toUpper().toUtf8();
}

bool is_hash(const QString& stored) {
    return stored.startsWith(crypto_pwhash_argon2id_STRPREFIX);
}

// The password, in capitals, that the older form was made from; nothing when it is no such form.
std::optional<QString> reversed_password(const QString& stored) {
    const qsizetype length = stored.size();
    QByteArray bytes;
    for (qsizetype i = 0; i < length; ++i) {
        const int byte = stored[i].unicode() - int(i) - 1 - int(length);
        if (byte < 0 || byte > 255)
            return {};
        bytes += char(byte);
    }
    QString password = from_gbk(bytes);
    std::ranges::reverse(password);
    if (f_passstring(password) != stored)
        return {};
    return password;
}

// An office of an older version keeps no password in the reversible form: each becomes its hash as the office is
// upgraded, where it waited for its operator's next login.
[[maybe_unused]] const bool hashed_on_upgrade = [] {
    db::when_upgrading([](db::Connection& connection) {
        db::RecordSink operators;
        connection.run("select fds_czybm, fds_pass from tb_gy_czyb where fds_pass <> ''"_sql, {.sink = &operators});
        for (const Record& person : operators.records) {
            const QString stored = person["fds_pass"].text();
            if (is_hash(stored))
                continue;
            if (const auto password = reversed_password(stored))
                connection.run("update tb_gy_czyb set fds_pass = ? where fds_czybm = ?"_sql(stored_password(*password),
                                                                                            person["fds_czybm"]),
                               {});
        }
    });
    return true;
}();

} // namespace

QString stored_password(const QString& typed) {
    if (typed.isEmpty())
        return "";
    const auto passes = cheap_password_hashes ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const auto memory = cheap_password_hashes ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    const QByteArray bytes = secret(typed);
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, bytes.data(), bytes.size(), passes, memory, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw Error("内存不足，无法加密口令。");
    return QString::fromLatin1(hash);
}

bool check_password(const QString& operator_code, const QString& typed) {
    const Value stored = sqlca.value("select fds_pass from tb_gy_czyb where fds_czybm = ?"_sql(operator_code));
    if (stored.is_null())
        return false;
    if (is_hash(stored.text())) {
        const QByteArray bytes = secret(typed);
        return crypto_pwhash_str_verify(stored.text().toLatin1().constData(), bytes.data(), bytes.size()) == 0;
    }
    if (stored.text() != f_passstring(typed.toUpper()))
        return false;
    // A password that another desk has changed meanwhile stays as that desk set it.
    if (!typed.isEmpty())
        sqlca.execute("update tb_gy_czyb set fds_pass = ? where fds_czybm = ? and fds_pass = ?"_sql(
            stored_password(typed), operator_code, stored));
    return true;
}

QString f_passstring(const QString& as_pass) {
    QString reversed = as_pass;
    std::ranges::reverse(reversed);
    const QByteArray bytes = to_gbk(reversed);
    QString stored;
    for (int i = 0; i < bytes.size(); ++i)
        stored += QChar(static_cast<uchar>(bytes[i]) + i + 1 + int(bytes.size()));
    return stored;
}
