#include <QPainter>
#include <QTest>
#include <gmock/gmock.h>

#include "controls/buttons/button.h"
#include "platform/runtime/look.h"

namespace {

TEST(Button, ADoubleClickIsOneClickAndEnterIsAnother) {
    int clicks = 0;
    uo_c_basebutton button("保存", [&] { ++clicks; });
    button.show();
    QTest::mouseDClick(button.windowHandle(), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    QTest::keyClick(&button, Qt::Key_Return);
    EXPECT_EQ(clicks, 2);
}

TEST(Button, EveryStyleShowsEveryStateDifferently) {
    using Button = u_newstyle_button;
    QList<QImage> looks;
    for (Button::Style style : {Button::flatstyle, Button::gradientstyle, Button::xpstyle})
        for (const QString state : {"at rest", "hovered", "pressed", "disabled"}) {
            Button button("确定", style);
            button.setAttribute(Qt::WA_UnderMouse, state == "hovered");
            button.setDown(state == "pressed");
            button.setEnabled(state != "disabled");
            button.resize(90, 28);
            const QImage look = button.grab().toImage();
            EXPECT_FALSE(looks.contains(look)) << "style " << style << ", " << state.toStdString();
            looks << look;
        }
}

// A button's plate is laid down from a picture of its look: it covers whatever lay under it, comes out the same each
// time, in every style and state, and a change of its look shows at once.
TEST(Button, ALookComesOutTheSameEachTimeAndAChangeShowsAtOnce) {
    using Button = u_newstyle_button;
    const auto drawn = [](Button& button, bool speckled) {
        QImage image(button.size() + QSize(10, 6), QImage::Format_RGB32);
        image.fill(look::window);
        if (speckled)
            image.setPixel(5 + 3, 3 + button.height() / 2, qRgb(1, 2, 3));
        QPainter painter(&image);
        button.render(&painter, QPoint(5, 3), {}, QWidget::DrawChildren);
        return image;
    };
    for (Button::Style style : {Button::flatstyle, Button::gradientstyle, Button::xpstyle})
        for (const QString state : {"at rest", "hovered", "pressed", "disabled"}) {
            SCOPED_TRACE(QString("style %1, %2").arg(style).arg(state).toStdString());
            Button button("查找(&F)", style);
            button.set_picture("search!");
            button.setAttribute(Qt::WA_UnderMouse, state == "hovered");
            button.setDown(state == "pressed");
            button.setEnabled(state != "disabled");
            button.resize(90, 28);
            const QImage laid = drawn(button, false);
            EXPECT_EQ(laid, drawn(button, true));
            EXPECT_EQ(drawn(button, false), laid);
            button.textcolor = button.moveintextcolor = button.disabletextcolor = Qt::red;
            button.setText("筛选");
            EXPECT_EQ(drawn(button, false), drawn(button, true));
            EXPECT_NE(drawn(button, false), laid);
        }
}

TEST(Button, ItsCaptionStaysClearOfTheEdgeAtAnyFontSize) {
    using Side = u_newstyle_button::IconSide;
    for (int pixels : {12, 30})
        for (Side side : {Side::left, Side::top, Side::right, Side::bottom}) {
            uo_c_basebutton button("付款方式拷贝(&C)", "copy!", {});
            QFont font;
            font.setPixelSize(pixels);
            button.setFont(font);
            button.ico_align = side;
            button.resize(button.minimumSizeHint());
            const QImage with_caption = button.grab().toImage();
            button.textcolor = Qt::transparent;
            const QImage without = button.grab().toImage();

            QRect inked;
            for (int y = 0; y < without.height(); ++y)
                for (int x = 0; x < without.width(); ++x)
                    if (with_caption.pixel(x, y) != without.pixel(x, y))
                        inked |= QRect(x, y, 1, 1);
            EXPECT_TRUE(button.rect().adjusted(3, 3, -3, -3).contains(inked)) << pixels << " px, side " << int(side);
        }
}

} // namespace
