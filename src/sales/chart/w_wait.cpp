#include "platform/runtime/window.h"

#include <QLabel>

// Asks the operator to wait while data are saved or, with any text as its parameter, worked out. The opener may start
// its timer, at whose ticks the line jumps to and fro, and closes it.
class w_wait final : public Window {
public:
    using Parameter = QString;

    explicit w_wait(const QString& computing) : Window({.title = "请稍候"}) {
        setWindowFlag(Qt::FramelessWindowHint);
        line->setObjectName("st_2");
        line->setText(computing.isEmpty() ? "系统正在保存数据，请稍候......！" : "系统正在计算数据，请稍候......！");
        line->setStyleSheet("color: navy");
        line->adjustSize();
        line->move(at_rest, 22);
        setFixedSize(rightward + line->width() + at_rest, 44 + line->height());
    }

private:
    static constexpr int at_rest = 57, leftward = 73, rightward = 131;

    void timerEvent(QTimerEvent*) override { line->move(line->x() == leftward ? rightward : leftward, line->y()); }

    QLabel* line = new QLabel(this);
};

REGISTER_WINDOW(w_wait);
