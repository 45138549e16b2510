// The settings file of a desk, as anyone may have edited it: it names a database or is refused, and a setting that is
// written reads back, leaving every other as it was.
#include "functions/configuration.h"
#include "fuzz/fuzz.h"
#include "platform/core/text.h"

#include <QDir>
#include <QStringDecoder>
#include <set>

namespace {

// The first thirty sections and keys that the file may hold, in whichever encoding it is read; those it lacks read as
// nothing. Each is read from the whole file, and no more are read, so that a file of a megabyte is tried in seconds.
std::set<std::pair<QString, QString>> keys_in(const QByteArray& bytes) {
    std::set<std::pair<QString, QString>> keys;
    QStringList readings{from_gb18030_or_gbk(bytes)};
    for (const auto encoding : {QStringConverter::Utf8, QStringConverter::Utf16LE, QStringConverter::Utf16BE})
        readings << QStringDecoder(encoding)(bytes);
    for (const QString& text : readings) {
        QString section;
        for (const QString& line : text.split(u'\n')) {
            const QString trimmed = line.trimmed();
            if (trimmed.startsWith(u'[') && trimmed.endsWith(u']'))
                section = trimmed.mid(1, trimmed.size() - 2);
            else if (trimmed.contains(u'=') && keys.size() < 30)
                keys.emplace(section, trimmed.section(u'=', 0, 0).trimmed());
        }
    }
    keys.emplace(application_section, "DatabaseName");
    keys.emplace("Database", "Host");
    return keys;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::start_application();
    QDir::setCurrent(fuzz::folder());
    const QByteArray bytes = fuzz::bytes(data, size);
    fuzz::file("cyhopl.ini", bytes);
    try {
        configured_database();
    } catch (const Refusal&) {
    }
    std::map<std::pair<QString, QString>, QString> before;
    for (const auto& [section, key] : keys_in(bytes))
        if (section.compare("Database", Qt::CaseInsensitive) != 0 || key.compare("User", Qt::CaseInsensitive) != 0)
            before[{section, key}] = profile_string(section, key);
    // Chinese, a character that GBK lacks, and one whose GBK is also UTF-8.
    const QString values[] = {"售楼处 1", "王䶮", "茅"};
    const QString& value = values[size % std::size(values)];
    if (set_profile_string("Database", "User", value)) {
        fuzz::require(profile_string("Database", "User") == value, "a setting does not read back");
        for (const auto& [place, was] : before)
            fuzz::require(profile_string(place.first, place.second) == was, "writing a setting changed another");
    }
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned seed) {
    return fuzz::mutate_or_repeat(data, size, max_size, seed);
}
