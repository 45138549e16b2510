#include <QApplication>
#include <QTemporaryFile>
#include <clocale>
#include <gmock/gmock.h>
#include <iostream>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    QTemporaryFile screens;
    if (qEnvironmentVariable("QT_QPA_PLATFORM", "offscreen") == "offscreen" && screens.open()) {
        // The smallest that a desk may have.
        screens.write(R"({"screens": [{"width": 1366, "height": 768, "logicalDpi": 96}]})");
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
    return RUN_ALL_TESTS();
}
