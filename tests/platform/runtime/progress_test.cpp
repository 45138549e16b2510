#include "platform/runtime/progress.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <gtest/gtest.h>

namespace {

void post_click(QWidget& on) {
    const QPointF at = on.rect().center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
            &on, new QMouseEvent(type, at, on.mapToGlobal(at), Qt::LeftButton,
                                 type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
}

void post_key(QWidget& to, Qt::Key key, const QString& text = {}) {
    QCoreApplication::postEvent(&to, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
}

// A window at work, with a field that has the keyboard and a button of its own.
struct Desk {
    Desk() {
        window.resize(640, 400);
        field->move(10, 10);
        save->move(10, 60);
        QObject::connect(save, &QPushButton::clicked, [this] { saved = true; });
        window.show();
        field->setFocus();
    }

    QWidget window;
    QLineEdit* field = new QLineEdit(&window);
    QPushButton* save = new QPushButton("保存", &window);
    bool saved = false;
};

// Steps on until the bar has shown, and returns its 取消.
QPushButton* shown_cancel(Progress& progress, const QWidget& window) {
    QThread::msleep(310);
    progress.step();
    for (auto* button : window.findChildren<QPushButton*>())
        if (button->text() == "取消" && button->isVisible())
            return button;
    return nullptr;
}

} // namespace

// While the work goes on, the bar takes its 取消, by a click or by Esc, and nothing else that the operator does: no
// key reaches the field that has the keyboard, no click the window's own button.
TEST(Progress, TakesOnlyItsCancelWhileTheWorkGoesOn) {
    for (const bool by_key : {false, true}) {
        Desk desk;
        Progress progress("正在打印…", 0, &desk.window, Progress::Cancel::offered);
        QPushButton* cancel = shown_cancel(progress, desk.window);
        ASSERT_TRUE(cancel);

        post_key(*desk.field, Qt::Key_X, "x");
        post_click(*desk.save);
        QThread::msleep(60);
        EXPECT_NO_THROW(progress.step());
        EXPECT_EQ(desk.field->text(), "");
        EXPECT_FALSE(desk.saved);

        if (by_key)
            post_key(*desk.field, Qt::Key_Escape);
        else
            post_click(*cancel);
        QThread::msleep(60);
        EXPECT_THROW(progress.step(), Cancelled) << by_key;
        // And the work stays cancelled, whatever it asks next.
        EXPECT_THROW(progress.start(10), Cancelled);
    }
}

// The dialog that the bar began over may close while the work goes on: the windows behind it take nothing either, until
// the bar ends. A dialog that opens meanwhile takes its own clicks.
TEST(Progress, HoldsEverythingAfterItsDialogClosesButADialogOpenedMeanwhile) {
    Desk desk;
    QWidget dialog(&desk.window, Qt::Dialog);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.resize(400, 300);
    dialog.show();
    Progress progress("正在打印…", 0, &dialog, Progress::Cancel::offered);
    ASSERT_TRUE(shown_cancel(progress, dialog));

    QMetaObject::invokeMethod(&dialog, &QWidget::hide, Qt::QueuedConnection);
    post_key(*desk.field, Qt::Key_X, "x");
    post_click(*desk.save);
    QThread::msleep(60);
    EXPECT_NO_THROW(progress.step());
    ASSERT_FALSE(dialog.isVisible());
    EXPECT_EQ(desk.field->text(), "");
    EXPECT_FALSE(desk.saved);
    // And so on, over the window in front.
    post_click(*desk.save);
    QThread::msleep(60);
    EXPECT_NO_THROW(progress.step());
    EXPECT_FALSE(desk.saved);

    QWidget box(&desk.window, Qt::Dialog);
    box.setWindowModality(Qt::ApplicationModal);
    auto* ok = new QPushButton("确定", &box);
    bool taken = false;
    QObject::connect(ok, &QPushButton::clicked, [&] { taken = true; });
    QMetaObject::invokeMethod(&box, &QWidget::show, Qt::QueuedConnection);
    QThread::msleep(60);
    EXPECT_NO_THROW(progress.step());
    ASSERT_TRUE(box.isVisible());
    post_click(*ok);
    QThread::msleep(60);
    EXPECT_NO_THROW(progress.step());
    EXPECT_TRUE(taken);
    EXPECT_FALSE(desk.saved);
}

// Without 取消 the bar takes no event at all: what the operator does waits for the work to end.
TEST(Progress, WithoutCancelTakesNothing) {
    Desk desk;
    Progress progress("正在保存……", 0, &desk.window);
    EXPECT_EQ(shown_cancel(progress, desk.window), nullptr);
    post_key(*desk.field, Qt::Key_Escape);
    QThread::msleep(60);
    EXPECT_NO_THROW(progress.step());
    QCoreApplication::processEvents();
}
