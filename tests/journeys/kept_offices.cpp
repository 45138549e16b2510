#include "journeys/kept_offices.h"

#include <QDir>
#include <QFileInfo>

QStringList kept_builds() {
    // The resources register themselves as the program starts, perhaps after the tests that ask for them.
    Q_INIT_RESOURCE(journeys_tests);
    QStringList builds;
    for (const QString& file : QDir(":/journeys/old_offices").entryList({"office-*.db"}, QDir::Files, QDir::Name))
        builds << QFileInfo(file).completeBaseName().mid(QString("office-").size());
    return builds;
}
