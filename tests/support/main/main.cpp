#include <QApplication>
#include <QTemporaryFile>
#include <gmock/gmock.h>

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
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
