#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>
#include <gmock/gmock.h>

#include "controls/inputs/date_picker.h"
#include "controls/services/numerical.h"
#include "controls/services/tooltips.h"
#include "controls/services/transparent.h"

namespace {

TEST(Bits, CountFromTheLeastSignificantAndWrapIntoTheSign) {
    using Bits = n_cst_numerical;
    EXPECT_EQ(Bits::of_binary(6), "011" + QString(29, '0'));
    EXPECT_EQ(Bits::of_decimal(Bits::of_binary(-123456)), -123456);
    EXPECT_EQ(Bits::of_decimal("011"), -2);
    EXPECT_EQ(Bits::of_decimal(""), 0);
    EXPECT_EQ(Bits::of_setbit(0, 32), INT32_MIN);
    EXPECT_EQ(Bits::of_flipbit(std::int16_t(1), 16), -32767);
    EXPECT_EQ(Bits::of_clearbit(std::int16_t(-1), 17), -1);
    EXPECT_THROW(Bits::of_getbit(1, 33), Error);
}

TEST(Tooltips, ShowTheTipOfTheAreaUnderThePointerAsPlainText) {
    QWidget control;
    control.show();
    nvo_tooltips tips;
    const int left = tips.addtool(&control, "a<b");
    tips.updatetiprect(left, {0, 0, 10, 10});
    tips.addtool(&control, "其余");
    const auto tip_at = [&](QPoint point) {
        QHelpEvent request(QEvent::ToolTip, point, control.mapToGlobal(point));
        QApplication::sendEvent(&control, &request);
        return QToolTip::text();
    };
    EXPECT_TRUE(tip_at({5, 5}).contains("a&lt;b"));
    EXPECT_TRUE(tip_at({20, 5}).contains("其余"));
    tips.removetool(left);
    EXPECT_TRUE(tip_at({5, 5}).contains("其余"));
}

TEST(Transparency, TheParentShowsThroughOneColourUntilReleased) {
    QWidget parent;
    parent.setPalette(QPalette(Qt::blue, Qt::blue));
    QImage image(2, 1, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.setPixelColor(1, 0, Qt::magenta);
    QLabel picture(&parent);
    picture.setPixmap(QPixmap::fromImage(image));
    picture.resize(2, 1);
    const auto colour_at = [&](int x) { return parent.grab().toImage().pixelColor(x, 0); };

    nvo_transparent service;
    EXPECT_EQ(service.of_createtransparent(&picture, Qt::magenta), 1);
    EXPECT_EQ(service.of_createtransparent(&picture, Qt::red), 0);
    EXPECT_EQ(service.of_createtransparent(&parent, Qt::red), -1);
    EXPECT_EQ(colour_at(0), QColor(Qt::red));
    EXPECT_EQ(colour_at(1), QColor(Qt::blue));
    service.of_release(1);
    EXPECT_EQ(colour_at(1), QColor(Qt::magenta));
}

TEST(DatePicker, KeepsItsDateAgainstNoneOrOneOutOfRangeAndSurvivesItsWidget) {
    const DateTime march(QDate(2024, 3, 1), QTime(9, 30)), april(QDate(2024, 4, 1));
    nvo_comctl_datetime picker;
    auto parent = std::make_unique<QWidget>();
    picker.of_create(parent.get(), {0, 0, 120, 24});
    EXPECT_TRUE(picker.of_setdatetime(march));
    EXPECT_TRUE(picker.of_setrange({.earliest = {}, .latest = march}));
    EXPECT_FALSE(picker.of_setdatetime(april));
    EXPECT_FALSE(picker.of_setdatetime({}));
    EXPECT_EQ(picker.of_getdatetime(), march);
    EXPECT_TRUE(picker.of_setrange({}));
    EXPECT_TRUE(picker.of_setdatetime(april));
    EXPECT_EQ(picker.of_getdatetime(), april);

    parent.reset();
    EXPECT_EQ(picker.of_getdatetime(), std::nullopt);
    EXPECT_FALSE(picker.of_setdatetime(march));
}

} // namespace
