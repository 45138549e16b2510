#include "platform/runtime/workpath.h"

#include <QDir>

QString work_file(const QString& name) {
    const QString directory = gs_workpath.trimmed().isEmpty() ? QDir::currentPath() : gs_workpath;
    return QDir::cleanPath(directory + '/' + QString(name).replace('\\', '/'));
}
