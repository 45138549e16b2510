#include "platform/runtime/pictures.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileSystemModel>
#include <QFrame>
#include <QGroupBox>
#include <QMenuBar>
#include <QPainter>
#include <QPicture>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <gmock/gmock.h>
#include <optional>

#include "platform/runtime/ground.h"
#include "platform/runtime/look.h"
#include "platform/runtime/qt_texts.h"
#include "platform/runtime/workpath.h"

namespace {

QImage drawn(const QString& name) {
    return icon(name).pixmap(16).toImage();
}

TEST(Pictures, ANameIsFoundHoweverItIsWrittenAndAnUnknownOneStillDraws) {
    EXPECT_EQ(drawn("C:\\office\\bmp\\ico\\Find01.ICO"), drawn("find01.ico"));
    EXPECT_NE(drawn("find01.ico"), drawn("unknown.ico"));
    EXPECT_FALSE(drawn("unknown.ico").isNull());
    EXPECT_TRUE(icon("\\bmp\\ico\\").isNull());
}

TEST(Pictures, TheThemeHasEveryIconThatTheTableNames) {
    QFile table(":/platform/runtime/pictures.txt");
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    int rows = 0;
    for (const QString& line : QString(table.readAll()).split('\n')) {
        const QStringList words = line.simplified().split(' ');
        if (words.size() < 3 || words[0] == "#" || words[1] == "=")
            continue;
        ++rows;
        const QImage stand_in = QApplication::style()->standardIcon(QStyle::SP_FileIcon).pixmap(16).toImage();
        EXPECT_NE(drawn(words[2]), stand_in) << words[0].toStdString();
    }
    EXPECT_GT(rows, 0);
}

TEST(Pictures, TheOfficesOwnFileWinsUnlessItIsNoPicture) {
    const QImage theme_delete = drawn("del.ico");
    QTemporaryDir office;
    gs_workpath = office.path();
    QDir(office.path()).mkpath("bmp/ico");
    QImage own(16, 16, QImage::Format_RGB32);
    own.fill(Qt::red);
    own.save(office.filePath("bmp/ico/USER.bmp"));
    QFile(office.filePath("bmp/ico/del.ico")).open(QIODevice::WriteOnly);

    EXPECT_EQ(drawn("user.BMP").pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(picture(".\\bmp\\ico\\user.bmp", {64, 32}).size(), QSize(32, 32));
    EXPECT_EQ(drawn("del.ico"), theme_delete);
}

TEST(Look, QtsOwnButtonsSpeakChinese) {
    apply_look();
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    EXPECT_TRUE(box.button(QDialogButtonBox::Cancel)->text().startsWith("取消"));
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder"), "文件夹");
}

// Whatever the desktop's language, a file dialog lists a file's size and date as the program writes them.
TEST(Look, AFileDialogWritesSizesAndDatesInChinese) {
    QTemporaryDir folder;
    QFile file(folder.filePath("a.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(2048, 'x'));
    file.close();
    const QDateTime written(QDate(2026, 3, 1), QTime(9, 5));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(written, QFileDevice::FileModificationTime));
    file.close();

    QFileSystemModel files;
    const QModelIndex root = files.setRootPath(folder.path());
    for (int tries = 0; files.rowCount(root) == 0 && tries < 200; ++tries)
        QTest::qWait(10);
    QAbstractProxyModel* details = chinese_file_details(&files);
    details->setSourceModel(&files);
    const QModelIndex shown = details->mapFromSource(files.index(folder.filePath("a.txt")));
    EXPECT_EQ(shown.siblingAtColumn(3).data().toString(), "2026-03-01 09:05");
    EXPECT_EQ(shown.siblingAtColumn(1).data().toString(), "2.0 kB");
    EXPECT_EQ(shown.siblingAtColumn(0).data().toString(), "a.txt");
}

// Pictures painted once are found again by their key: two that differ in any number, however little, must not meet.
TEST(Look, PictureKeysTellApartWhatFormattingWouldRound) {
    const auto key = [](const char* kind, int width, double stop) {
        return QString(look::PictureKey(kind) << width << stop);
    };
    EXPECT_EQ(key("plate", 40, 0.5), key("plate", 40, 0.5));
    EXPECT_NE(key("plate", 40, 0.1234567), key("plate", 40, 0.1234568));
    EXPECT_NE(key("plate", 40, 0.5), key("plate", 41, 0.5));
    EXPECT_NE(key("plate", 40, 0.5), key("field", 40, 0.5));
}

// Widgets of equal palettes find what was kept under one key, each in its own colour group; another palette has its
// own.
TEST(Look, EqualPalettesShareOneKeyInTheirOwnColourGroups) {
    apply_look();
    QWidget enabled, disabled;
    disabled.setEnabled(false);
    const QPalette first = look::shared_palette(enabled.palette()), second = look::shared_palette(disabled.palette());
    EXPECT_EQ(first.cacheKey(), second.cacheKey());
    EXPECT_EQ(first.currentColorGroup(), QPalette::Active);
    EXPECT_EQ(second.currentColorGroup(), QPalette::Disabled);
    QPalette yellow = enabled.palette();
    yellow.setColor(QPalette::Base, Qt::yellow);
    EXPECT_NE(look::shared_palette(yellow).cacheKey(), first.cacheKey());
    EXPECT_EQ(look::shared_palette(yellow).base().color(), QColor(Qt::yellow));
}

// The style lays some frames down from pictures of its own; they must come out as Fusion draws them.
TEST(Look, FramesComeOutAsFusionDrawsThem) {
    apply_look();
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    const auto drawn_by = [](const QStyle& style, QStyle::PrimitiveElement element, QStyleOption& option,
                             QPoint offset) {
        QImage image(option.rect.size() + QSize(20, 20), QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(240, 244, 250));
        QPainter painter(&image);
        painter.translate(offset);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        style.drawPrimitive(element, &option, &painter, nullptr);
        return image;
    };
    for (const QSize size : {QSize(12, 12), QSize(40, 30), QSize(1350, 181)})
        for (const QPoint offset : {QPoint(0, 0), QPoint(7, 3)}) {
            SCOPED_TRACE(QString("%1x%2+%3").arg(size.width()).arg(size.height()).arg(offset.x()).toStdString());
            QStyleOptionTabWidgetFrame pages;
            pages.rect = QRect(QPoint(2, 2), size);
            pages.palette = QApplication::palette();
            pages.state = QStyle::State_Enabled;
            pages.lineWidth = 1;
            EXPECT_EQ(drawn_by(*QApplication::style(), QStyle::PE_FrameTabWidget, pages, offset),
                      drawn_by(*fusion, QStyle::PE_FrameTabWidget, pages, offset));
            // A list's or a tree's frame, twice: the second time from what was found of its look.
            QStyleOptionFrame panel;
            panel.rect = QRect(QPoint(2, 2), size);
            panel.palette = QApplication::palette();
            panel.state = QStyle::State_Enabled | QStyle::State_Sunken;
            panel.lineWidth = 1;
            panel.frameShape = QFrame::StyledPanel;
            for (int time = 0; time < 2; ++time)
                EXPECT_EQ(drawn_by(*QApplication::style(), QStyle::PE_Frame, panel, offset),
                          drawn_by(*fusion, QStyle::PE_Frame, panel, offset));
        }
}

// A ground is of one colour only if every pixel of it is, wherever another lies among them.
TEST(Look, OneColourIsToldOnlyWhereEveryPixelIsOfIt) {
    QImage image(40, 6, QImage::Format_RGB32);
    const QRect area(3, 1, 29, 4);
    for (int x = area.left() - 1; x <= area.right() + 1; ++x) {
        SCOPED_TRACE(x);
        image.fill(look::window);
        image.setPixelColor(x, 3, look::stripe);
        QPainter painter(&image);
        const bool within = area.contains(x, 3);
        EXPECT_EQ(look::one_colour_under(painter, area), within ? std::nullopt : std::optional(look::window));
        EXPECT_EQ(look::one_colour_around(painter, area.adjusted(0, -1, 0, 1), 1).has_value(),
                  x != area.left() && x != area.right());
    }
}

// A menu bar's items are laid down from pictures too, in each of the ways that they look.
TEST(Look, MenuBarItemsComeOutAsFusionDrawsThem) {
    apply_look();
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    QMenuBar bar;
    const auto drawn_by = [&](const QStyle& style, const QStyleOptionMenuItem& item) {
        QImage image(item.rect.size() + QSize(20, 10), QImage::Format_RGB32);
        image.fill(Qt::gray);
        QPainter painter(&image);
        painter.translate(5, 3);
        painter.setFont(bar.font());
        style.drawControl(QStyle::CE_MenuBarItem, &item, &painter, &bar);
        return image;
    };
    for (const QString& text : {QString("系统(&S)"), QString("Window")})
        for (const QStyle::State state : {QStyle::State(QStyle::State_Enabled),
                                          QStyle::State_Enabled | QStyle::State_Selected | QStyle::State_Sunken,
                                          QStyle::State(QStyle::State_None)}) {
            SCOPED_TRACE((text + QString(" %1").arg(static_cast<int>(state))).toStdString());
            QStyleOptionMenuItem item;
            item.initFrom(&bar);
            item.rect = QRect(4, 0, 62, 24);
            item.text = text;
            item.state = state;
            item.menuItemType = QStyleOptionMenuItem::Normal;
            EXPECT_EQ(drawn_by(*QApplication::style(), item), drawn_by(*fusion, item));
            EXPECT_EQ(drawn_by(*QApplication::style(), item), drawn_by(*fusion, item));
        }
}

// The rest of a menu bar and its bottom line are filled in, at any width.
TEST(Look, AMenuBarsEndComesOutAsFusionDrawsIt) {
    apply_look();
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    QMenuBar bar;
    const auto drawn_by = [&](const QStyle& style, const QStyleOptionMenuItem& end) {
        QImage image(end.rect.size() + QSize(20, 10), QImage::Format_RGB32);
        image.fill(Qt::gray);
        QPainter painter(&image);
        painter.translate(5, 3);
        style.drawControl(QStyle::CE_MenuBarEmptyArea, &end, &painter, &bar);
        return image;
    };
    for (const QSize size : {QSize(1, 1), QSize(2, 24), QSize(61, 24), QSize(1350, 25)}) {
        SCOPED_TRACE(QString("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        QStyleOptionMenuItem end;
        end.initFrom(&bar);
        end.state = QStyle::State_None;
        end.menuItemType = QStyleOptionMenuItem::EmptyArea;
        end.rect = QRect(QPoint(3, 0), size);
        end.menuRect = end.rect;
        EXPECT_EQ(drawn_by(*QApplication::style(), end), drawn_by(*fusion, end));
    }
}

// A text laid down from its picture comes out as drawn, with any flags; where the ground under it is not of one colour
// it is drawn.
TEST(Look, ATextOnTheGroundUnderItComesOutAsDrawn) {
    apply_look();
    const QRect room(8, 6, 90, 40);
    for (const int flags : {int(Qt::AlignLeft | Qt::AlignVCenter), int(Qt::AlignCenter | Qt::TextShowMnemonic),
                            int(Qt::AlignLeft | Qt::TextWordWrap)})
        for (const bool striped : {false, true}) {
            SCOPED_TRACE(QString("%1 %2").arg(flags).arg(striped).toStdString());
            const auto drawn = [&](bool laid) {
                QImage image(120, 60, QImage::Format_RGB32);
                image.fill(look::window);
                QPainter painter(&image);
                painter.translate(2, 1);
                if (striped)
                    painter.fillRect(room.adjusted(30, 0, 0, 0), look::stripe);
                painter.setFont(QApplication::font());
                painter.setPen(look::text);
                const QString text = "客户(&K)名称与地址";
                laid ? look::draw_text_on_ground(painter, room, flags, text) : painter.drawText(room, flags, text);
                return image;
            };
            EXPECT_EQ(drawn(true), drawn(false));
            EXPECT_EQ(drawn(true), drawn(false));
        }
}

// A scroll bar on a ground of one colour is laid down from a picture of its own, wherever its handle stands; it comes
// out as painted in its place, as through a recording, but for the rounding of a shade at another place, within 1 in
// 255.
TEST(Look, ScrollBarsComeOutAsPaintedInPlace) {
    apply_look();
    QScrollBar widget(Qt::Horizontal);
    widget.resize(300, 15);
    const auto drawn = [&](const QStyleOptionSlider& bar, bool recorded) {
        QImage image(bar.rect.size() + QSize(30, 20), QImage::Format_RGB32);
        image.fill(look::window);
        QPicture recording;
        QPainter into(&recording);
        QPainter onto(&image);
        QPainter& painter = recorded ? into : onto;
        painter.translate(9, 7);
        // As a bar's own painting is kept within it.
        painter.setClipRect(bar.rect);
        QApplication::style()->drawComplexControl(QStyle::CC_ScrollBar, &bar, &painter, &widget);
        into.end();
        if (recorded)
            onto.drawPicture(0, 0, recording);
        return image;
    };
    const auto farthest = [](const QImage& one, const QImage& other) {
        int most = 0;
        for (int y = 0; y < one.height(); ++y)
            for (int x = 0; x < one.width(); ++x)
                for (const int shift : {0, 8, 16})
                    most = std::max(
                        most, std::abs(int(one.pixel(x, y) >> shift & 0xff) - int(other.pixel(x, y) >> shift & 0xff)));
        return most;
    };
    QImage before;
    for (const int at : {0, 40, 100}) {
        SCOPED_TRACE(at);
        QStyleOptionSlider bar;
        bar.initFrom(&widget);
        bar.rect = QRect(0, 0, 300, 15);
        bar.orientation = Qt::Horizontal;
        bar.subControls = QStyle::SC_All;
        bar.maximum = 100;
        bar.pageStep = 50;
        bar.singleStep = 1;
        bar.sliderPosition = bar.sliderValue = at;
        const QImage laid = drawn(bar, false);
        EXPECT_LE(farthest(laid, drawn(bar, true)), 1);
        EXPECT_EQ(drawn(bar, false), laid);
        EXPECT_NE(laid, before);
        before = laid;
    }
}

// A field's panel on a ground of one colour is laid down whole from a picture; it comes out as drawn in place, as on a
// ground with a speck under its base, for each size, base and state.
TEST(Look, FieldPanelsComeOutAsDrawnInPlace) {
    apply_look();
    const auto drawn = [](const QStyleOptionFrame& panel, bool speckled) {
        QImage image(panel.rect.size() + QSize(20, 20), QImage::Format_RGB32);
        image.fill(look::window);
        if (speckled)
            image.setPixel(7 + panel.rect.width() / 2, 5 + panel.rect.height() / 2, qRgb(1, 2, 3));
        QPainter painter(&image);
        painter.translate(7, 5);
        QApplication::style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, nullptr);
        return image;
    };
    QImage before;
    for (const QSize size : {QSize(120, 25), QSize(300, 60)})
        for (const QColor& base : {QColor(Qt::white), look::read_only})
            for (const QStyle::State state :
                 {QStyle::State(QStyle::State_Enabled), QStyle::State_Enabled | QStyle::State_HasFocus}) {
                SCOPED_TRACE(QString("%1 %2 %3").arg(size.width()).arg(base.name()).arg(int(state)).toStdString());
                QStyleOptionFrame panel;
                panel.rect = QRect(QPoint(0, 0), size);
                panel.palette = QApplication::palette();
                panel.palette.setColor(QPalette::Base, base);
                panel.state = state | QStyle::State_Sunken;
                panel.lineWidth = 2;
                const QImage laid = drawn(panel, false);
                EXPECT_EQ(laid, drawn(panel, true));
                EXPECT_EQ(drawn(panel, false), laid);
                EXPECT_NE(laid, before);
                before = laid;
            }
}

// So is a group box's frame, for each size; its shade comes out the same over whatever lies inside it, and where the
// ground along the frame is not of one colour it is drawn in place.
TEST(Look, GroupBoxFramesComeOutAsDrawnInPlace) {
    apply_look();
    QGroupBox box("明细");
    const auto drawn = [&](QSize size, bool recorded, std::optional<QPoint> speck) {
        QImage image(size + QSize(20, 20), QImage::Format_RGB32);
        image.fill(look::window);
        if (speck)
            image.setPixel(*speck, qRgb(1, 2, 3));
        QStyleOption frame;
        frame.initFrom(&box);
        frame.rect = QRect(QPoint(0, 0), size);
        QPicture recording;
        QPainter into(&recording);
        QPainter onto(&image);
        QPainter& painter = recorded ? into : onto;
        painter.translate(7, 5);
        QApplication::style()->drawPrimitive(QStyle::PE_FrameGroupBox, &frame, &painter, &box);
        into.end();
        if (recorded)
            onto.drawPicture(0, 0, recording);
        return image;
    };
    for (const QSize size : {QSize(120, 80), QSize(400, 150)})
        for (const std::optional<QPoint> speck : {std::optional<QPoint>(), std::optional(QPoint(60, 50)),
                                                  std::optional(QPoint(8, 50)), std::optional(QPoint(50, 8))}) {
            SCOPED_TRACE(QString("%1 %2").arg(size.width()).arg(speck ? speck->x() : -1).toStdString());
            EXPECT_EQ(drawn(size, false, speck), drawn(size, true, speck));
            EXPECT_EQ(drawn(size, false, speck), drawn(size, true, speck));
        }
}

// A tab is laid down from a picture of it painted onto a copy of its ground, which is seldom of one colour; it comes
// out as painted in place in each of the ways it looks, with what it paints below itself, and anew where its ground
// changes.
TEST(Look, TabsComeOutAsPaintedInPlace) {
    apply_look();
    QTabBar bar;
    const auto drawn = [&](const QStyleOptionTab& tab, bool in_place, std::optional<QPoint> speck) {
        QImage image(160, 60, QImage::Format_RGB32);
        image.fill(look::window);
        // Never of one colour, as the ground of a bar's tabs.
        image.setPixel(30, 29, qRgb(200, 200, 210));
        if (speck)
            image.setPixel(*speck, qRgb(1, 2, 3));
        QPainter painter(&image);
        painter.translate(9, 4);
        painter.setFont(bar.font());
        // Under a clip of its own a tab is painted in place.
        if (in_place)
            painter.setClipRect(QRect(-9, -4, 160, 60));
        QApplication::style()->drawControl(QStyle::CE_TabBarTab, &tab, &painter, &bar);
        painter.end();
        return image;
    };
    for (const auto position :
         {QStyleOptionTab::Beginning, QStyleOptionTab::Middle, QStyleOptionTab::End, QStyleOptionTab::OnlyOneTab})
        for (const bool selected : {false, true})
            for (const std::optional<QPoint> speck :
                 {std::optional<QPoint>(), std::optional(QPoint(40, 20)), std::optional(QPoint(10, 36))}) {
                SCOPED_TRACE(
                    QString("%1 %2 %3").arg(position).arg(selected).arg(speck ? speck->x() : -1).toStdString());
                QStyleOptionTab tab;
                tab.initFrom(&bar);
                tab.rect = QRect(4, 2, 96, 31);
                tab.text = "大楼资料(&B)";
                tab.position = position;
                tab.shape = QTabBar::RoundedNorth;
                // As on a tab widget, whose pages' colour a selected tab takes.
                tab.features = QStyleOptionTab::HasFrame;
                tab.state = QStyle::State_Enabled | (selected ? QStyle::State_Selected : QStyle::State_None);
                EXPECT_EQ(drawn(tab, false, speck), drawn(tab, true, speck));
                EXPECT_EQ(drawn(tab, false, speck), drawn(tab, true, speck));
            }
}

} // namespace
