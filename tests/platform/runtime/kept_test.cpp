#include "platform/runtime/kept.h"
#include "platform/runtime/look.h"

#include <QApplication>
#include <QPainter>
#include <gmock/gmock.h>

#include <cmath>

namespace {

const kept::Kind caption_kind("caption");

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
        kept::paint(painter, area, painting.ground, {caption_kind, {}, {text}}, paint);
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

// A picture is painted with the painter's font and pen and nothing else of it: whatever the brush, render hints and
// layout direction of the painter that first paints a look, it comes out as painted by a painter that has its
// defaults, and is laid down again for every other.
TEST(Look, a_picture_takes_only_the_font_and_the_pen_of_the_painter) {
    struct State {
        const char* name;
        QBrush brush;
        QPainter::RenderHints hints;
        Qt::LayoutDirection direction = Qt::LayoutDirectionAuto;
    };
    const State states[] = {
        {"filled", look::accent, QPainter::Antialiasing},
        {"right to left", look::stripe, {}, Qt::RightToLeft},
        {"with a gradient", QLinearGradient(0, 0, 80, 0), QPainter::Antialiasing, Qt::LeftToRight},
        {"as it starts", {}, {}},
    };
    const QRect area(4, 4, 90, 22);
    int painted = 0;
    const auto canvas = [&](const State* state, QImage& onto) {
        onto = QImage(100, 30, QImage::Format_ARGB32_Premultiplied);
        onto.fill(look::window);
        auto painter = std::make_unique<QPainter>(&onto);
        painter->setFont(QApplication::font());
        painter->setPen(look::text);
        if (state) {
            painter->setBrush(state->brush);
            painter->setRenderHints(state->hints);
            painter->setLayoutDirection(state->direction);
        }
        return painter;
    };
    const auto paint = [&](QPainter& onto) {
        ++painted;
        onto.drawEllipse(area.adjusted(2, 2, -40, -2));
        onto.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, "认购 A");
    };
    QImage plain;
    paint(*canvas(nullptr, plain));
    kept::forget();
    for (const State& state : states) {
        QImage through_kept;
        kept::paint(*canvas(&state, through_kept), area, look::window, {caption_kind, {}, {"the same look"}}, paint);
        EXPECT_EQ(through_kept, plain) << state.name;
    }
    EXPECT_EQ(painted, 2);
    kept::forget();
}

TEST(Look, a_kept_picture_is_laid_down_again_for_the_same_look_and_painted_anew_for_another) {
    QImage canvas(100, 30, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    int painted = 0;
    const auto paint = [&](const QString& look) {
        kept::paint(painter, QRect(0, 0, 80, 20), look::window, {caption_kind, {}, {look}},
                    [&](QPainter&) { ++painted; });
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

// A picture is found only by a key that is the same in every field.
TEST(Kept, a_key_that_differs_in_any_one_field_finds_nothing) {
    const kept::Kind other_kind("other");
    const kept::Key kept_as{{caption_kind, {3, 0.5}, {"认购", "项目"}},
                            {40, 20},
                            1,
                            0xff00ff00,
                            QApplication::font(),
                            0xff000000,
                            1,
                            Qt::SolidLine};
    QFont bold = kept_as.font;
    bold.setBold(true);
    const std::pair<const char*, std::function<void(kept::Key&)>> changes[] = {
        {"kind", [&](kept::Key& key) { key.look.kind = kept::Look(other_kind).kind; }},
        {"a number", [](kept::Key& key) { key.look.numbers[0] = 4; }},
        {"a fraction", [](kept::Key& key) { key.look.numbers[1] = kept::Number(0.25).bits; }},
        {"a number more", [](kept::Key& key) { key.look << 0; }},
        {"a text", [](kept::Key& key) { key.look.texts[1] = "项目 "; }},
        {"a text less", [](kept::Key& key) { key.look.texts.removeLast(); }},
        {"texts run together",
         [](kept::Key& key) {
             key.look.texts = {"认购项目", ""};
         }},
        {"width", [](kept::Key& key) { key.size.rwidth() += 1; }},
        {"height", [](kept::Key& key) { key.size.rheight() -= 1; }},
        {"device pixel ratio", [](kept::Key& key) { key.ratio = 1.25; }},
        {"ground", [](kept::Key& key) { key.ground = 0xff00ff01; }},
        {"font", [&](kept::Key& key) { key.font = bold; }},
        {"pen", [](kept::Key& key) { key.pen = 0xff000001; }},
        {"pen width", [](kept::Key& key) { key.pen_width = 1.5; }},
        {"pen style", [](kept::Key& key) { key.pen_style = Qt::DashLine; }},
    };
    kept::forget();
    kept::keep(kept_as, QPixmap(40, 20));
    for (const auto& [name, change] : changes) {
        kept::Key key = kept_as;
        change(key);
        EXPECT_FALSE(key == kept_as) << name;
        EXPECT_EQ(kept::find(key), nullptr) << name;
    }
    EXPECT_NE(kept::find(kept::Key(kept_as)), nullptr);
    kept::forget();
}

// However many pictures are kept, they keep within the budget: those least recently laid down go first, and one larger
// than the budget is not kept at all.
TEST(Kept, the_pictures_keep_within_the_budget_and_the_least_recently_laid_down_go_first) {
    kept::forget();
    // Five of them fill the budget.
    const int side = int(std::sqrt(kept::budget / 5 / 4));
    const auto key = [&](int number) { return kept::Key{{caption_kind, {number}}, {side, side}}; };
    for (int number = 1; number <= 5; ++number)
        kept::keep(key(number), QPixmap(side, side));
    EXPECT_GT(kept::held(), kept::budget * 9 / 10);
    ASSERT_NE(kept::find(key(1)), nullptr);
    kept::keep(key(6), QPixmap(side, side));
    EXPECT_LE(kept::held(), kept::budget);
    EXPECT_NE(kept::find(key(1)), nullptr);
    EXPECT_EQ(kept::find(key(2)), nullptr);
    for (const int number : {3, 4, 5, 6})
        EXPECT_NE(kept::find(key(number)), nullptr) << number;

    const int over = int(std::sqrt(kept::budget / 4)) + 1;
    const QPixmap larger(over, over);
    EXPECT_EQ(kept::keep(key(7), larger).cacheKey(), larger.cacheKey());
    EXPECT_EQ(kept::find(key(7)), nullptr);
    EXPECT_NE(kept::find(key(6)), nullptr);
    kept::forget();
    EXPECT_EQ(kept::held(), 0);
}

} // namespace
