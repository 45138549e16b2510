#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QTest>
#include <functional>
#include <gmock/gmock.h>
#include <optional>

#include "controls/buttons/button.h"
#include "platform/runtime/kept.h"
#include "platform/runtime/look.h"

namespace {

using Button = u_newstyle_button;

// The button as it comes out on a window of that colour, with a speck under its edge if asked.
QImage drawn(Button& button, const QColor& beneath = look::window, bool speckled = false) {
    QImage image(button.size() + QSize(10, 6), QImage::Format_RGB32);
    image.fill(beneath);
    if (speckled)
        image.setPixel(5 + 3, 3 + button.height() / 2, qRgb(1, 2, 3));
    QPainter painter(&image);
    button.render(&painter, QPoint(5, 3), {}, QWidget::DrawChildren);
    return image;
}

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
    for (Button::Style style : {Button::flatstyle, Button::gradientstyle, Button::xpstyle})
        for (const QString state : {"at rest", "hovered", "pressed", "disabled"}) {
            SCOPED_TRACE(QString("style %1, %2").arg(style).arg(state).toStdString());
            Button button("查找(&F)", style);
            button.set_picture("search!");
            button.setAttribute(Qt::WA_UnderMouse, state == "hovered");
            button.setDown(state == "pressed");
            button.setEnabled(state != "disabled");
            button.resize(90, 28);
            const QImage laid = drawn(button);
            EXPECT_EQ(laid, drawn(button, look::window, true));
            EXPECT_EQ(drawn(button), laid);
            button.textcolor = button.moveintextcolor = button.disabletextcolor = Qt::red;
            button.setText("筛选");
            EXPECT_EQ(drawn(button), drawn(button, look::window, true));
            EXPECT_NE(drawn(button), laid);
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

// A picture that counts how often it is painted.
class CountedIcon final : public QIconEngine {
public:
    CountedIcon(int& painted, QColor colour) : painted_(painted), colour_(colour) {}
    QIconEngine* clone() const override { return new CountedIcon(*this); }
    void paint(QPainter* painter, const QRect& area, QIcon::Mode mode, QIcon::State) override {
        ++painted_;
        painter->fillRect(area, mode == QIcon::Disabled ? look::faint_text : colour_);
    }

private:
    int& painted_;
    QColor colour_;
};

// A button at rest is laid down from a picture kept from another of the same look; one under the pointer or pressed
// is painted each time.
TEST(Button, AtRestItIsLaidDownFromAKeptPictureOfItsLook) {
    int painted = 0;
    const QIcon icon(new CountedIcon(painted, Qt::darkGreen));
    const auto button = [&](const QString& text) {
        auto made = std::make_unique<Button>(text, Button::gradientstyle);
        made->setIcon(icon);
        made->resize(90, 28);
        return made;
    };
    const auto first = button("保存"), second = button("保存"), other = button("退出");
    const QImage look = drawn(*first);
    EXPECT_EQ(drawn(*second), look);
    EXPECT_EQ(drawn(*first, Qt::red).copy(solid_part(first->rect().translated(5, 3))),
              look.copy(solid_part(first->rect().translated(5, 3))));
    EXPECT_EQ(painted, 1);
    drawn(*other);
    EXPECT_EQ(painted, 2);
    for (const auto& lively : {std::function([&] { second->setAttribute(Qt::WA_UnderMouse); }),
                               std::function([&] { second->setDown(true); })}) {
        second->setAttribute(Qt::WA_UnderMouse, false);
        lively();
        painted = 0;
        drawn(*second);
        drawn(*second);
        EXPECT_EQ(painted, 2);
    }
}

// Whatever it shows, a button kept as a picture comes out as one painted afresh, corners and all.
TEST(Button, AKeptPictureIsNeverThatOfAnotherLook) {
    int painted = 0;
    const QIcon icon(new CountedIcon(painted, Qt::darkGreen)), other_icon(new CountedIcon(painted, Qt::darkRed));
    struct Change {
        const char* name;
        std::function<void(Button&)> make;
        QColor beneath = look::window;
        std::optional<Button::Style> only_on = {}; // where it shows
    };
    const std::vector<Change> changes{
        {"caption", [](Button& b) { b.setText("退出(&X)"); }},
        {"disabled", [](Button& b) { b.setEnabled(false); }},
        {"hovered", [](Button& b) { b.setAttribute(Qt::WA_UnderMouse); }},
        {"pressed", [](Button& b) { b.setDown(true); }},
        {"focused",
         [](Button& b) {
             b.show();
             QApplication::setActiveWindow(&b);
             b.setFocus();
             EXPECT_TRUE(b.hasFocus());
         }},
        {"checked", [](Button& b) { b.setCheckable(true), b.setChecked(true); }},
        {"another icon", [&](Button& b) { b.setIcon(other_icon); }},
        {"no icon", [](Button& b) { b.setIcon({}); }},
        {"icon above", [](Button& b) { b.ico_align = Button::IconSide::top; }},
        {"larger icon",
         [](Button& b) {
             b.setIconSize({20, 20});
         }},
        {"wider", [](Button& b) { b.resize(110, 28); }},
        {"taller", [](Button& b) { b.resize(90, 34); }},
        {"caption colour", [](Button& b) { b.textcolor = Qt::darkBlue; }},
        {"larger letters", [](Button& b) { b.setFont(QFont(b.font().family(), 16)); }},
        {"default", [](Button& b) { b.setDefault(true); }, look::window, Button::xpstyle},
        {"flat", [](Button& b) { b.of_setnewstyle(Button::flatstyle); }, look::window, Button::gradientstyle},
        {"xp", [](Button& b) { b.of_setnewstyle(Button::xpstyle); }, look::window, Button::gradientstyle},
        {"plate", [](Button& b) { b.gradient.colorto = Qt::yellow; }, look::window, Button::gradientstyle},
        {"edge", [](Button& b) { b.gradient.border = false; }, look::window, Button::gradientstyle},
        {"flat plate", [](Button& b) { b.flat.custombk = true; }, look::window, Button::flatstyle},
        {"on another ground", [](Button&) {}, Qt::darkCyan},
    };
    for (Button::Style style : {Button::flatstyle, Button::gradientstyle, Button::xpstyle})
        for (const Change& change : changes) {
            if (change.only_on && change.only_on != style)
                continue;
            SCOPED_TRACE(QString("style %1, %2").arg(style).arg(change.name).toStdString());
            Button button("保存(&S)", style);
            button.setIcon(icon);
            button.resize(90, 28);
            const QImage before = drawn(button);
            change.make(button);
            const QImage kept = drawn(button, change.beneath);
            kept::forget();
            EXPECT_EQ(kept, drawn(button, change.beneath));
            EXPECT_NE(kept, before);
            EXPECT_EQ(kept.pixel(5, 3), change.beneath.rgb()) << "a corner shows what lies beneath";
        }
}

// A kept picture covers only what the plate hides: about it, the plate is blended over whatever lies beneath, as it
// is when the plate is painted alone.
TEST(Button, AroundAKeptPictureThePlateShowsWhatLiesBeneath) {
    for (Button::Style style : {Button::flatstyle, Button::gradientstyle, Button::xpstyle})
        for (bool border : {true, false}) {
            SCOPED_TRACE(QString("style %1, border %2").arg(style).arg(border).toStdString());
            Button button("保存", style);
            button.set_picture("save.ico");
            button.gradient.border = button.flat.border = border;
            button.resize(90, 28);
            drawn(button);
            QImage laid = drawn(button, Qt::darkCyan), plate(laid.size(), QImage::Format_RGB32);
            plate.fill(Qt::darkCyan);
            const QRect area = button.rect().translated(5, 3);
            QPainter painter(&plate);
            if (style == Button::gradientstyle)
                button.gradient.paint(painter, area, {});
            else if (style == Button::flatstyle)
                button.flat.paint(painter, area, {});
            else
                XpFace().paint(painter, area, {});
            painter.end();
            for (QImage* image : {&plate, &laid})
                QPainter(image).fillRect(solid_part(area), Qt::black);
            EXPECT_EQ(laid, plate);
        }
}

} // namespace
