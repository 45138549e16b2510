// The least that a Qt program with a window can be; given a font and a text, the window shows that one line in it.

#include <QApplication>
#include <QLabel>
#include <memory>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QStringList words = QApplication::arguments();
    std::unique_ptr<QWidget> window;
    if (words.size() == 3) {
        QFont font;
        font.fromString(words[1]);
        auto* line = new QLabel(words[2]);
        line->setFont(font);
        window.reset(line);
    } else {
        window = std::make_unique<QWidget>();
    }
    window->show();
    return QApplication::exec();
}
