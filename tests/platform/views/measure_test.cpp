#include "platform/views/measure.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/runtime/look.h"

namespace {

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
