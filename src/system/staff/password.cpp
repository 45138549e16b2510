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
// Goes before a hash that an office kept from before version 12, which may be of the password as the older form kept
// it, with a "?" for each letter that GBK lacks: an earlier upgrade hashed that.
const QString earlier_hash_mark = "$earlier";
// The first version whose hashes are all of what was typed.
constexpr int hashes_of_what_was_typed_since = 12;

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

// The hash that follows `mark` in `stored`, if it is so marked.
std::optional<QString> marked_hash(const QString& stored, const QString& mark) {
    if (!stored.startsWith(mark) || !is_hash(stored.mid(mark.size())))
        return {};
    return stored.mid(mark.size());
}

// Whether `stored` is a password still kept in the older, reversible form.
bool is_older_form(const QString& stored) {
    return !stored.isEmpty() && !is_hash(stored) && !marked_hash(stored, older_form_mark) &&
           !marked_hash(stored, earlier_hash_mark);
}

bool verifies(const QString& hash, const QByteArray& secret) {
    if (sodium_init() < 0)
        throw Error("无法初始化口令加密。");
    return crypto_pwhash_str_verify(hash.toLatin1().constData(), secret.data(), secret.size()) == 0;
}

// The text, in capitals, that the older form was made from, with the "?" that it kept for each letter that GBK lacks;
// nothing when it is no such form.
std::optional<QString> text_of_older_form(const QString& stored) {
    const qsizetype length = stored.size();
    QByteArray bytes;
    for (qsizetype i = 0; i < length; ++i) {
        const int byte = stored[i].unicode() - int(i) - 1 - int(length);
        if (byte < 0 || byte > 255)
            return {};
        bytes += char(byte);
    }
    QString text = from_gbk(bytes);
    std::ranges::reverse(text);
    if (f_passstring(text) != stored)
        return {};
    return text;
}

// The password, in capitals, that the older form was made from; nothing when it is no such form, or when it holds the
// "?" that stands both for itself and for every letter that GBK lacks, so that what was typed cannot be told.
std::optional<QString> reversed_password(const QString& stored) {
    const std::optional<QString> text = text_of_older_form(stored);
    if (!text || text->contains('?'))
        return {};
    return text;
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

// A hash that an office kept from before this version cannot be told from one that an earlier upgrade made of the
// older form, "?" and all, and lets in what that let in.
void mark_earlier_hashes(db::Connection& connection) {
    for (const Record& person : operators_with_a_password(connection))
        if (const QString stored = person["fds_pass"].text(); is_hash(stored))
            connection.run("update tb_gy_czyb set fds_pass = ? where fds_czybm = ?"_sql(earlier_hash_mark + stored,
                                                                                        person["fds_czybm"]),
                           {});
}

bool holds_an_older_form(db::Connection& connection) {
    return std::ranges::any_of(operators_with_a_password(connection),
                               [](const Record& person) { return is_older_form(person["fds_pass"].text()); });
}

// The hashes are marked before the older forms become hashes of their own.
[[maybe_unused]] const bool hashed_on_upgrade = [] {
    db::when_upgrading_from_before(hashes_of_what_was_typed_since, mark_earlier_hashes);
    db::when_upgrading(hash_every_older_form);
    db::when_copying_before_upgrade(holds_an_older_form, hash_every_older_form);
    return true;
}();

// Whether `typed` is what the older form, made by f_passstring, let in for `stored`.
bool older_form_lets_in(const QString& stored, const QString& typed) {
    const QString older_form = f_passstring(typed.toUpper());
    if (const auto hash = marked_hash(stored, older_form_mark))
        return verifies(*hash, older_form.toUtf8());
    return stored == older_form;
}

// Whether a hash that an office kept from before version 12 lets `typed` in: as it was typed, or as the older form
// kept it, with its "?" for a letter that GBK lacks.
bool earlier_hash_lets_in(const QString& hash, const QString& typed) {
    if (verifies(hash, secret(typed)))
        return true;
    const QString kept = text_of_older_form(f_passstring(typed.toUpper())).value_or(QString());
    return kept != typed.toUpper() && verifies(hash, secret(kept));
}

} // namespace

QString stored_password(const QString& typed) {
    return typed.isEmpty() ? "" : hash_of(secret(typed));
}

bool check_password(const QString& operator_code, const QString& typed) {
    const Value stored = sqlca.value("select fds_pass from tb_gy_czyb where fds_czybm = ?"_sql(operator_code));
    if (stored.is_null())
        return false;
    const QString text = stored.text();
    if (is_hash(text))
        return verifies(text, secret(typed));
    // What the older form let in is let in until the operator sets a password of his own: a login keeps the hash as
    // it is, since another letter that GBK lacks stands for his as well.
    if (const auto hash = marked_hash(text, earlier_hash_mark))
        return earlier_hash_lets_in(*hash, typed);
    if (!older_form_lets_in(text, typed))
        return false;
    // The reversible form becomes its hash. A password that another desk has changed meanwhile stays as that desk set
    // it.
    if (is_older_form(text))
        sqlca.execute("update tb_gy_czyb set fds_pass = ? where fds_czybm = ? and fds_pass = ?"_sql(
            hashed(text), operator_code, text));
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
