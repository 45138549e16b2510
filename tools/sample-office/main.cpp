// Makes a working directory with a believable office in it.

#include "functions/configuration.h"
#include "platform/runtime/workpath.h"
#include "samples/whole_office.h"

#include <iostream>

namespace {

constexpr const char* usage = R"(Usage: sample-office --units N DIR
Fills the empty database that DIR/cyhopl.ini names, or else a new standalone one in DIR.
With 0 units the database is installed and left empty.
)";

} // namespace

int main(int argc, char** argv) try {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool is_number = false;
    const int units = arguments.value(2).toInt(&is_number);
    if (arguments.size() != 4 || arguments[1] != "--units" || !is_number || units < 0) {
        std::cerr << usage;
        return 2;
    }

    gs_workpath = QDir(arguments[3]).absolutePath();
    if (!QDir().mkpath(gs_workpath))
        throw Error("cannot make " + gs_workpath);
    sqlca.open(configured_database());
    const QStringList logins = sample::make_office(units);
    sqlca.close();

    if (logins.isEmpty())
        std::cout << "The database is empty: the first start asks for a super user.\n";
    else
        std::cout << "Log in as one of these, with an empty password:\n  " << logins.join("\n  ").toStdString() << '\n';
    return 0;
} catch (const std::exception& error) {
    std::cerr << "sample-office: " << error.what() << '\n';
    return 1;
}
