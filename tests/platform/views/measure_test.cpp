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

} // namespace
