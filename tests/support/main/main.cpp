#include <QApplication>
#include <QStyleHints>
#include <QTemporaryFile>
#include <clocale>
#include <gmock/gmock.h>
#include <iostream>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    QTemporaryFile screens;
    if (qEnvironmentVariable("QT_QPA_PLATFORM", "offscreen") == "offscreen" && screens.open()) {
        // A desk's usual screen, or the one that DESK_SCREEN=1024x768 asks for.
        const QStringList size = qEnvironmentVariable("DESK_SCREEN", "1366x768").split('x');
        screens.write(QString(R"({"screens": [{"width": %1, "height": %2, "logicalDpi": 96}]})")
                          .arg(size.value(0).toInt())
                          .arg(size.value(1).toInt())
                          .toUtf8());
        screens.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    }
    QApplication application(argc, argv);
    // A test of a desk in another language would otherwise pass in English.
    if (!qEnvironmentVariableIsEmpty("LC_ALL") && !std::setlocale(LC_ALL, "")) {
        std::cerr << "The locale " << qgetenv("LC_ALL").constData() << " is not installed.\n";
        return 1;
    }
    QApplication::setQuitOnLastWindowClosed(false);
    // A caret that blinks would make a picture of a window depend on the moment it is taken: here it stands still.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    return RUN_ALL_TESTS();
}
