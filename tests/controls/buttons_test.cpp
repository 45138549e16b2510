#include <QTest>
#include <gmock/gmock.h>

#include "controls/buttons/button.h"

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
