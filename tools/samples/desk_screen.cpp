#include "samples/desk_screen.h"

#include "platform/core/error.h"

#include <QDir>
#include <QFile>
#include <QString>

namespace sample {

void use_desk_screen(const QString& folder, QSize size) {
    const QByteArray screen = QString(R"({"screens": [{"name": "desk", "x": 0, "y": 0, "width": %1, "height": %2,
                                                       "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                                  .arg(size.width())
                                  .arg(size.height())
                                  .toUtf8();
    QFile screens(QDir(folder).filePath("screens.json"));
    if (!screens.open(QFile::WriteOnly) || screens.write(screen) < 0 || !screens.flush())
        throw Error("cannot write " + screens.fileName());
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
}

} // namespace sample
