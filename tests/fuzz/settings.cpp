// The settings file of a desk, as anyone may have edited it: it names a database or is refused, and a setting that is
// written reads back, leaving the others as they were.
#include "functions/configuration.h"
#include "fuzz/fuzz.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::start_application();
    QDir::setCurrent(fuzz::folder());
    fuzz::file("cyhopl.ini", fuzz::bytes(data, size));
    try {
        configured_database();
    } catch (const Refusal&) {
    }
    const QString name = profile_string(application_section, "DatabaseName");
    const QString host = profile_string("Database", "Host");
    if (set_profile_string("Database", "User", "售楼处 1")) {
        fuzz::require(profile_string("Database", "User") == "售楼处 1", "a setting does not read back");
        fuzz::require(profile_string(application_section, "DatabaseName") == name &&
                          profile_string("Database", "Host") == host,
                      "writing a setting changed another");
    }
    return 0;
}
