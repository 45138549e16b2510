#include "platform/views/measure.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/runtime/look.h"

namespace {

// A line drawn from its kept layout must come out as QPainter draws it, in any room and alignment, and cut off where
// QPainter would cut it off; also one whose last letter reaches beyond its advance, as blocks and an "f" do.
TEST(Measure, ALineDrawsAsThePainterDrawsIt) {
    apply_look();
    const QRect rooms[] = {{3, 2, 120, 25}, {7, 5, 61, 18}, {0, 0, 30, 25}};
    const int alignments[] = {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignCenter, Qt::AlignRight | Qt::AlignBottom};
    for (const QString& text : {QString("客户名称"), QString("合同签订日期与付款日期"), QString("Ab 12.5"),
                                QString("两行\n标题"), QString("██████"), QString("Elf")})
        for (const QRect& room : rooms)
            for (const int alignment : alignments) {
                SCOPED_TRACE(
                    (text + QString(" %1x%2 %3").arg(room.width()).arg(room.height()).arg(alignment)).toStdString());
                const auto drawn = [&](bool kept) {
                    QImage image(140, 40, QImage::Format_ARGB32_Premultiplied);
                    image.fill(Qt::white);
                    QPainter painter(&image);
                    painter.setFont(QApplication::font());
                    painter.setPen(Qt::black);
                    kept ? draw_line(painter, room, alignment, text, true) : painter.drawText(room, alignment, text);
                    return image;
                };
                EXPECT_EQ(drawn(true), drawn(false));
                // The second time it is drawn from what was kept.
                EXPECT_EQ(drawn(true), drawn(false));
            }
}

// A line laid down from its picture must come out as the letters drawn in its place on that ground, wherever it falls
// within a pixel, and where the painter has been moved.
TEST(Measure, ALineLaidDownAsAPictureComesOutAsDrawn) {
    apply_look();
    const QRectF rooms[] = {{3, 2, 150, 32}, {7.5, 5.25, 120.5, 29.5}, {0, 0, 30, 25}};
    const int alignments[] = {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignCenter, Qt::AlignRight | Qt::AlignBottom};
    for (const QColor ground : {QColor(Qt::white), look::heading})
        for (const QString& text :
             {QString("客户名称"), QString("Ajy 12.5%"), QString("合同签订日期与付款日期"), QString("██████")})
            for (const QRectF& room : rooms)
                for (const int alignment : alignments) {
                    SCOPED_TRACE(
                        (text + QString(" %1,%2 %3").arg(room.x()).arg(room.width()).arg(alignment)).toStdString());
                    const auto drawn = [&](bool laid) {
                        QImage image(180, 48, QImage::Format_RGB32);
                        image.fill(Qt::gray);
                        QPainter painter(&image);
                        painter.translate(9, 4);
                        painter.fillRect(room, ground);
                        painter.setFont(QApplication::font());
                        painter.setPen(look::text);
                        laid ? draw_line_on(ground, painter, room, alignment, text, true)
                             : painter.drawText(room, alignment, text);
                        return image;
                    };
                    EXPECT_EQ(drawn(true), drawn(false));
                    EXPECT_EQ(drawn(true), drawn(false));
                }
}

// A text of several lines laid down as a picture of the area under it comes out as drawn there, wrapped or cut off
// where QPainter wraps or cuts it, and again from what was kept.
TEST(Measure, ATextLaidDownAsAPictureOfItsAreaComesOutAsDrawn) {
    apply_look();
    const QRect area(0, 0, 150, 60);
    const QString hint("单击“查找”列出接待记录，或单击“新增”接待一位客户。");
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied})
        for (const QRect& room : {area.adjusted(6, 0, -6, 0), QRect(6, 10, 60, 20)})
            for (const QString& text : {hint, QString("两行\n提示"), QString("Ajy")}) {
                SCOPED_TRACE((text + QString(" %1 %2").arg(room.width()).arg(format)).toStdString());
                const auto drawn = [&](bool laid) {
                    QImage image(170, 70, format);
                    image.fill(Qt::gray);
                    QPainter painter(&image);
                    painter.translate(9, 4);
                    painter.fillRect(area, look::stripe);
                    painter.setFont(QApplication::font());
                    painter.setPen(look::faint_text);
                    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
                    laid ? draw_text_on(look::stripe, painter, area, room, flags, text)
                         : painter.drawText(room, flags, text);
                    return image;
                };
                EXPECT_EQ(drawn(true), drawn(false));
                EXPECT_EQ(drawn(true), drawn(false));
            }
}

// What is kept of a text's advance is kept for its font: the same value in bold is wider.
TEST(Measure, AnAdvanceIsKeptForEachFont) {
    apply_look();
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    QFont bold = QApplication::font();
    bold.setBold(true);
    for (const QFont& font : {QApplication::font(), bold, QApplication::font()}) {
        painter.setFont(font);
        for (const QString& text : {QString("1,008,500.50"), QString("滨江花园 1号楼")})
            EXPECT_EQ(advance_of(painter, text), painter.fontMetrics().horizontalAdvance(text));
    }
}

// A caption measures as Qt measures it with its shortcut shown, whether it has one or not, in each font.
TEST(Measure, ACaptionMeasuresAsWithItsShortcutShown) {
    apply_look();
    QWidget widget;
    QFont bold = QApplication::font();
    bold.setBold(true);
    for (const QFont& font : {QApplication::font(), bold})
        for (const QString& text :
             {QString("查询"), QString("保存(&S)"), QString("R&&D"), QString("…"), QString("Ajy 1")}) {
            SCOPED_TRACE(text.toStdString());
            widget.setFont(font);
            EXPECT_EQ(measured_caption(widget, text), widget.fontMetrics().size(Qt::TextShowMnemonic, text));
        }
}

// On whatever lies under it, a line comes out as drawn: laid down from its picture where the ground is of one colour,
// drawn where it is not.
TEST(Measure, ALineOnTheGroundUnderItComesOutAsDrawn) {
    apply_look();
    const QRect room(6, 4, 120, 28);
    for (const bool striped : {false, true}) {
        SCOPED_TRACE(striped ? "striped" : "plain");
        const auto drawn = [&](bool laid) {
            QImage image(150, 40, QImage::Format_RGB32);
            image.fill(look::window);
            QPainter painter(&image);
            painter.translate(3, 2);
            if (striped)
                painter.fillRect(room.adjusted(40, 10, 0, 0), look::stripe);
            painter.setFont(QApplication::font());
            painter.setPen(look::text);
            laid ? draw_line_on_ground(painter, room, Qt::AlignLeft | Qt::AlignVCenter, "客户名称：")
                 : painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, "客户名称：");
            return image;
        };
        EXPECT_EQ(drawn(true), drawn(false));
        EXPECT_EQ(drawn(true), drawn(false));
    }
}

// A line drawn over a copy of what lies behind it must come out as the letters drawn in its place, on a plain ground, a
// shaded one or one of scattered pixels, and again from what was kept, but not over a ground that has changed since.
TEST(Measure, ALineDrawnOverItsGroundComesOutAsDrawn) {
    apply_look();
    QLinearGradient shaded(0, 0, 0, 30);
    shaded.setColorAt(0, Qt::white);
    shaded.setColorAt(1, QColor(168, 204, 216));
    QImage scattered(180, 48, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < scattered.height(); ++y)
        for (int x = 0; x < scattered.width(); ++x)
            scattered.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, 200));
    const QRectF rooms[] = {{3, 2, 150, 32}, {7.5, 5.25, 120.5, 29.5}};
    for (const QBrush& ground : {QBrush(look::heading), QBrush(shaded), QBrush(scattered)})
        for (const QString& text : {QString("客户名称"), QString("Ajy 12.5%")})
            for (const QRectF& room : rooms) {
                SCOPED_TRACE((text + QString(" %1 %2").arg(room.x()).arg(ground.style())).toStdString());
                const auto drawn = [&](bool over, const QBrush& behind) {
                    QImage image(180, 48, QImage::Format_ARGB32_Premultiplied);
                    image.fill(Qt::gray);
                    QPainter painter(&image);
                    painter.translate(9, 4);
                    painter.fillRect(room, behind);
                    painter.setFont(QApplication::font());
                    painter.setPen(look::text);
                    over ? draw_line_on_ground(painter, room, Qt::AlignCenter, text)
                         : painter.drawText(room, Qt::AlignCenter, text);
                    return image;
                };
                EXPECT_EQ(drawn(true, ground), drawn(false, ground));
                EXPECT_EQ(drawn(true, ground), drawn(false, ground));
                EXPECT_EQ(drawn(true, Qt::white), drawn(false, Qt::white));
            }
}

} // namespace
