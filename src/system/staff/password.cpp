#include "system/staff/password.h"

#include "platform/core/text.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "platform/db/file_copies.h"
#include "platform/db/installer.h"

#include <algorithm>
#include <optional>
#include <sodium.h>

namespace {

// Goes before the hash of an older form that was kept whole, as its password could not be told from it.
const QString older_form_mark = "$older";

QByteArray secret(const QString& typed) {
    return typed.toUpper().toUtf8();
}

QString hash_of(const QByteArray& secret) {
    if (sodium_init() < 0)
        throw Error("无法初始化口令加密。");
    const auto passes = cheap_password_hashes ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const auto memory = cheap_password_hashes ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, secret.data(), secret.size(), passes, memory, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw Error("内存不足，无法加密口令。");
    return QString::fromLatin1(hash);
}

bool is_hash(const QString& stored) {
    return stored.startsWith(crypto_pwhash_argon2id_STRPREFIX);
}

bool is_hashed_older_form(const QString& stored) {
    return stored.startsWith(older_form_mark) && is_hash(stored.mid(older_form_mark.size()));
}

// Whether `stored` is a password still kept in the older, reversible form.
bool is_older_form(const QString& stored) {
    return !stored.isEmpty() && !is_hash(stored) && !is_hashed_older_form(stored);
}

bool verifies(const QString& hash, const QByteArray& secret) {
    if (sodium_init() < 0)
        throw Error("无法初始化口令加密。");
    return crypto_pwhash_str_verify(hash.toLatin1().constData(), secret.data(), secret.size()) == 0;
}

// The password, in capitals, that the older form was made from; nothing when it is no such form, or when it holds the
// "?" that stands both for itself and for every letter that GBK lacks, so that what was typed cannot be told.
std::optional<QString> reversed_password(const QString& stored) {
    const qsizetype length = stored.size();
    QByteArray bytes;
    for (qsizetype i = 0; i < length; ++i) {
        const int byte = stored[i].unicode() - int(i) - 1 - int(length);
        if (byte < 0 || byte > 255)
            return {};
        bytes += char(byte);
    }
    if (bytes.contains('?'))
        return {};
    QString password = from_gbk(bytes);
    std::ranges::reverse(password);
    if (f_passstring(password) != stored)
        return {};
    return password;
}

// What a password still kept in the older, reversible form becomes: the hash of the password it was made from, or,
// where that cannot be told, the marked hash of the older form itself, which its operator's login checks as the older
// form was checked.
QString hashed(const QString& stored) {
    if (const auto password = reversed_password(stored))
        return stored_password(*password);
    return older_form_mark + hash_of(stored.toUtf8());
}

// No password stays in the reversible form, neither in an office of an older version as it is upgraded, where each
// waited for its operator's next login, nor in the copy of it that the upgrade keeps, which is of its older version
// still and is upgraded again when it is restored.
std::vector<Record> operators_with_a_password(db::Connection& connection) {
    db::RecordSink operators;
    connection.run("select fds_czybm, fds_pass from tb_gy_czyb where fds_pass <> ''"_sql, {.sink = &operators});
    return operators.records;
}

void hash_every_older_form(db::Connection& connection) {
    for (const Record& person : operators_with_a_password(connection))
        if (const QString stored = person["fds_pass"].text(); is_older_form(stored))
            connection.run(
                "update tb_gy_czyb set fds_pass = ? where fds_czybm = ?"_sql(hashed(stored), person["fds_czybm"]), {});
}

bool holds_an_older_form(db::Connection& connection) {
    return std::ranges::any_of(operators_with_a_password(connection),
                               [](const Record& person) { return is_older_form(person["fds_pass"].text()); });
}

[[maybe_unused]] const bool hashed_on_upgrade = [] {
    db::when_upgrading(hash_every_older_form);
    db::when_copying_before_upgrade(holds_an_older_form, hash_every_older_form);
    return true;
}();

// The typed password, in capitals, as the older form kept it: with a "?" for each letter that GBK lacks. An earlier
// upgrade hashed that, where the older form held one.
QString as_the_older_form_kept(const QString& typed) {
    QString reversed = typed.toUpper();
    std::ranges::reverse(reversed);
    QString kept = from_gbk(to_gbk(reversed));
    std::ranges::reverse(kept);
    return kept;
}

} // namespace

QString stored_password(const QString& typed) {
    return typed.isEmpty() ? "" : hash_of(secret(typed));
}

bool check_password(const QString& operator_code, const QString& typed) {
    const Value stored = sqlca.value("select fds_pass from tb_gy_czyb where fds_czybm = ?"_sql(operator_code));
    if (stored.is_null())
        return false;
    if (is_hash(stored.text())) {
        if (verifies(stored.text(), secret(typed)))
            return true;
        // An earlier upgrade hashed the older form as it kept the password, with a "?" for each letter that GBK
        // lacks; that lets in what the older form let in, until what was typed is kept.
        const QString kept = as_the_older_form_kept(typed);
        if (kept == typed.toUpper() || !verifies(stored.text(), secret(kept)))
            return false;
    } else {
        // The older form compared what it made of the typed text, in which "?" stands for every letter that GBK lacks.
        const QString older_form = f_passstring(typed.toUpper());
        if (is_hashed_older_form(stored.text())
                ? !verifies(stored.text().mid(older_form_mark.size()), older_form.toUtf8())
                : stored.text() != older_form)
            return false;
    }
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
