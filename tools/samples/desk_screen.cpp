#include "samples/desk_screen.h"

#include "platform/core/error.h"

#include <QDir>
#include <QFile>

namespace sample {

void use_desk_screen(const QString& folder) {
    constexpr const char* screen = R"({"screens": [{"name": "desk", "x": 0, "y": 0, "width": 1366, "height": 768,
                                                    "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    QFile screens(QDir(folder).filePath("screens.json"));
    if (!screens.open(QFile::WriteOnly) || screens.write(screen) < 0 || !screens.flush())
        throw Error("cannot write " + screens.fileName());
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
}

} // namespace sample
