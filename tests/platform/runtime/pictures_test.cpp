#include "platform/runtime/pictures.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileSystemModel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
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

} // namespace
