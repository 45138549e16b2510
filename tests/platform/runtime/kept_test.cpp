#include "platform/runtime/kept.h"
#include "platform/runtime/look.h"

#include <QApplication>
#include <QPainter>
#include <gmock/gmock.h>

namespace {

struct Painting {
    const char* name;
    QTransform place;
    QColor ground;
    bool kept;
    qreal opacity = 1;
};

// A caption on its ground, as a window's backing store holds it, painted in place or through a kept picture.
QImage caption(const Painting& painting, const QString& text, const QColor& pen, bool through_kept,
               int* painted = nullptr) {
    QImage canvas(120, 40, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setTransform(painting.place);
    painter.setOpacity(painting.opacity);
    const QRect area(7, 5, 90, 22);
    painter.fillRect(area, painting.ground);
    painter.setFont(QApplication::font());
    painter.setPen(pen);
    const auto paint = [&](QPainter& onto) {
        onto.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, text);
        if (painted)
            ++*painted;
    };
    if (through_kept)
        kept::paint(painter, area, painting.ground, text, paint);
    else
        paint(painter);
    return canvas;
}

class KeptPictures : public testing::TestWithParam<Painting> {};

TEST_P(KeptPictures, come_out_as_painting_in_place_and_follow_the_text_and_the_pen) {
    const Painting& painting = GetParam();
    for (int round = 0; round < 2; ++round) {
        int painted = 0;
        for (const QString& text : {QString("认购项目"), QString("联系电话 0999-1234"), QString("认购项目 ")})
            for (const QColor& pen : {look::text, look::accent})
                EXPECT_EQ(caption(painting, text, pen, true, &painted), caption(painting, text, pen, false))
                    << text.toStdString() << " " << pen.name().toStdString() << " round " << round;
        EXPECT_EQ(painted, painting.kept && round == 1 ? 0 : 6) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Look, KeptPictures,
    testing::Values(Painting{"on_a_plain_ground", {}, look::window, true},
                    Painting{"moved_by_whole_pixels", QTransform::fromTranslate(3, 2), look::stripe, true},
                    Painting{"moved_by_part_of_a_pixel", QTransform::fromTranslate(0.5, 0), look::window, false},
                    Painting{"scaled_as_on_the_larger_desk", QTransform::fromScale(1.25, 1.25), look::window, false},
                    Painting{"on_a_ground_that_shows_through", {}, QColor(0, 0, 255, 40), false},
                    Painting{"half_seen_through", {}, look::window, false, 0.6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Look, a_kept_picture_is_laid_down_again_for_the_same_look_and_painted_anew_for_another) {
    QImage canvas(100, 30, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    int painted = 0;
    const auto paint = [&](const QString& look) {
        kept::paint(painter, QRect(0, 0, 80, 20), look::window, look, [&](QPainter&) { ++painted; });
    };
    paint("项目 A");
    paint("项目 A");
    EXPECT_EQ(painted, 1);
    paint("项目 B");
    painter.setPen(look::accent);
    paint("项目 A");
    painter.setFont(QFont(QApplication::font().family(), 20));
    paint("项目 A");
    EXPECT_EQ(painted, 4);
}

} // namespace
