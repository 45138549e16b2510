#include "platform/runtime/layout.h"
#include "platform/runtime/look.h"
#include "platform/runtime/messages.h"
#include "platform/runtime/pictures.h"
#include "platform/runtime/window.h"
#include "shell/login/session.h"
#include "shell/scenery.h"
#include "shell/startup/application.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPainter>

namespace {

// A button of the logo window. Only the one that the pointer or the keyboard reached last is lit.
class LogoButton final : public QAbstractButton {
public:
    LogoButton(int number, const QString& text, std::function<void()> action) : number_(number) {
        setText(text);
        setCursor(Qt::PointingHandCursor);
        setFixedSize(132, 36);
        when(this, &QAbstractButton::clicked, [this, action = std::move(action)] { post(this, action); });
    }

private:
    void light(bool on) {
        for (auto* button : window()->findChildren<QAbstractButton*>()) {
            if (auto* each = dynamic_cast<LogoButton*>(button)) {
                each->lit_ = on && each == this;
                each->update();
            }
        }
    }

    void enterEvent(QEnterEvent*) override { light(true); }
    void leaveEvent(QEvent*) override { light(false); }
    void focusInEvent(QFocusEvent*) override { light(true); }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QPixmap own(picture_file(QString("\\bmp\\login_%1_%2.bmp").arg(number_).arg(lit_ ? 2 : 1)));
        if (!own.isNull())
            return painter.drawPixmap(rect(), own);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QColor(255, 255, 255, 130));
        painter.setBrush(QColor(255, 255, 255, lit_ ? 255 : 24));
        // Its smoothed edges would have the raster engine wait for its pool at each button, before the logo is shown.
        look::paint_in_bands(painter, rect(),
                             [&] { painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5); });
        QFont letters = font();
        letters.setPixelSize(15);
        letters.setLetterSpacing(QFont::AbsoluteSpacing, 4);
        painter.setFont(letters);
        painter.setPen(lit_ ? look::accent.darker(135) : QColor(Qt::white));
        painter.drawText(rect().adjusted(4, 0, 0, -1), Qt::AlignCenter, text());
    }

    int number_;
    bool lit_ = false;
};

} // namespace

// The first window: it leads to the login, and stays beneath the frame. All its letters are of the Regular face,
// so that it loads no other before it shows.
class w_logo final : public Window {
public:
    w_logo() : Window({.title = sappname, .frame = true, .size = {660, 400}}) {
        setWindowFlag(Qt::FramelessWindowHint);
        auto* login = named("p_3", new LogoButton(1, "登录", [] { when_started(log_in); }));
        auto* leave = named("p_2", new LogoButton(2, "退出", [this] { close(); }));
        auto* about = named("p_4", new LogoButton(3, "关于", [] { open_window("w_about"); }));
        auto* scenery = named("p_1", new Scenery("\\bmp\\login.jpg", {.height = 0.52}));
        Row{Column{Scenery::caption(sappname, 32, {.white = true}), Scenery::caption("房源 · 客户 · 销售 · 收款", 15),
                   stretch},
            stretch, Column{login, leave, about, stretch}}
            .fill(scenery, 44);
        Column{scenery}.fill(this);
        login->setFocus();
    }
};

REGISTER_WINDOW(w_logo);
