#include "platform/runtime/pictures.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QBuffer>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileSystemModel>
#include <QImageReader>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTest>
#include <gmock/gmock.h>

#include "platform/core/error.h"
#include "platform/files/file.h"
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

// A picture file that the operator chooses, in a folder of the test's own.
class ChosenPictures {
public:
    QString file(const QString& name, const QByteArray& bytes) const {
        write_atomically(folder_.filePath(name), bytes);
        return folder_.filePath(name);
    }

    static std::string refusal(const QString& path) {
        try {
            read_picture(path);
            return "accepted";
        } catch (const Refusal& refused) {
            return refused.text().toStdString();
        }
    }

    static QByteArray saved(const QImage& image, const char* format) {
        QByteArray bytes;
        QBuffer device(&bytes);
        device.open(QIODevice::WriteOnly);
        image.save(&device, format);
        return bytes;
    }

    // A plan of 120 × 90 pixels in many colours.
    static QImage plan() {
        QImage plan(120, 90, QImage::Format_RGB32);
        for (int y = 0; y < plan.height(); ++y)
            for (int x = 0; x < plan.width(); ++x)
                plan.setPixel(x, y, qRgb(x * 2, y * 3, (x * y) % 256));
        return plan;
    }

private:
    QTemporaryDir folder_;
};

// A chosen picture is kept only when it shows whole: not one cut short, which the decoders would fill with grey, and
// not a file larger than they decode, which is refused before it is read.
TEST(Pictures, AChosenPictureIsReadOnlyWhenItShowsWhole) {
    const ChosenPictures chosen;
    const auto file = [&](const QString& name, const QByteArray& bytes) { return chosen.file(name, bytes); };
    const auto refusal = &ChosenPictures::refusal;
    const auto saved = [plan = ChosenPictures::plan()](const char* format) {
        return ChosenPictures::saved(plan, format);
    };
    const std::vector<std::pair<const char*, QByteArray>> pictures{
        {"plan.jpg", saved("jpg")},
        {"plan.png", saved("png")},
        {"plan.bmp", saved("bmp")},
        {"plan.gif", read_file(":/platform/runtime/plan.gif")},
        {"plan.svg",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="3"><rect width="4" height="3"/></svg>)"},
    };
    for (const auto& [name, bytes] : pictures) {
        EXPECT_EQ(read_picture(file(name, bytes)), bytes) << name;
        EXPECT_THAT(refusal(file(name, bytes.left(bytes.size() / 2))),
                    testing::AnyOf(testing::HasSubstr("不完整"), testing::HasSubstr("不是可以显示的图片")))
            << name;
    }
    EXPECT_EQ(refusal(file("half.jpg", pictures[0].second.left(pictures[0].second.size() / 2))),
              "该图片不完整，文件可能已经损坏。");
    EXPECT_EQ(refusal(file("plan.txt", "不是图片")), "该文件无法读取，或者不是可以显示的图片。");
    // A bitmap whose header puts its rows past the end of the file: its decoder shows whatever its memory held.
    const QByteArray stray =
        QByteArray::fromHex("424d2e000000000004ed3600400028000000001000000c0000000100180000000000404002000000"
                            "00004040020000000000404002000000000040400200000000004040020000000000404002000000"
                            "000040400200000000004040020000610f003232320000000000000000fb00000000");
    EXPECT_EQ(refusal(file("stray.bmp", stray)), "该图片不完整，文件可能已经损坏。");
    // A header of 21,559 × 240 pixels and nothing after it, whose rows lie past any bytes that follow.
    EXPECT_EQ(refusal(file("header.bmp", QByteArray::fromHex("424d3684030000000000360000002800000037540000f00000000100"
                                                             "180000000000ed"))),
              "该图片不完整，文件可能已经损坏。");

    // Its bytes past the picture are never read: the file is mostly a hole on the disk.
    QFile large(file("large.jpg", pictures[0].second));
    ASSERT_TRUE(large.resize(QImageReader::allocationLimit() * 1024LL * 1024 + 1));
    EXPECT_THAT(refusal(large.fileName()), testing::AllOf(testing::HasSubstr("太大"), testing::HasSubstr("large.jpg")));
}

// What is kept of a chosen picture is the picture's own bytes, without what follows it in its file, within the bound
// of a kept picture, or the picture as PNG where that is smaller; one of more pixels than are decoded says how many
// more.
TEST(Pictures, AChosenPictureKeepsOnlyItsOwnBytesWithinTheBound) {
    const ChosenPictures chosen;
    const auto file = [&](const QString& name, const QByteArray& bytes) { return chosen.file(name, bytes); };
    const auto refusal = &ChosenPictures::refusal;
    const auto saved = &ChosenPictures::saved;
    const QImage plan = ChosenPictures::plan();
    const std::vector<std::pair<const char*, QByteArray>> pictures{
        {"plan.jpg", saved(plan, "jpg")},
        {"plan.png", saved(plan, "png")},
        {"plan.bmp", saved(plan, "bmp")},
        {"plan.gif", read_file(":/platform/runtime/plan.gif")},
    };
    for (const auto& [name, bytes] : pictures)
        for (const char filler : {'\0', '\xFF', 'x'}) {
            const QByteArray kept = read_picture(file(name, bytes + QByteArray(1024 * 1024, filler)));
            EXPECT_TRUE(kept == bytes) << name << " keeps " << kept.size() << " of " << bytes.size();
        }

    // A picture of its own too large to keep is kept as PNG, where that is smaller, and else refused.
    QImage plain(2600, 2400, QImage::Format_RGB32);
    plain.fill(Qt::white);
    const QByteArray bitmap = saved(plain, "bmp");
    ASSERT_GT(bitmap.size(), largest_picture);
    const QByteArray kept = read_picture(file("plain.bmp", bitmap));
    EXPECT_LT(kept.size(), largest_picture);
    EXPECT_EQ(QImage::fromData(kept).convertToFormat(QImage::Format_RGB32), plain);
    const QByteArray drawing = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="3"><!--)" +
                               QByteArray(17 * 1024 * 1024, 'x') + "--><rect width=\"4\" height=\"3\"/></svg>";
    EXPECT_EQ(refusal(file("plan.svg", drawing)), "该图片有 17.0 MB，太大，无法保存：图片最多 16 MB。");

    // 12,000 × 12,000 pixels, as its header says.
    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(128);
    QByteArray huge = pictures[2].second;
    for (const int at : {18, 22})
        for (int place = 0; place < 4; ++place)
            huge[at + place] = char(12'000 >> (8 * place));
    EXPECT_EQ(refusal(file("huge.bmp", huge)),
              "该图片太大，无法显示：它有 12000 × 12000 像素，共 14400 万像素，是可以显示的 3355 万像素的 4.3 倍。");
    QImageReader::setAllocationLimit(limit);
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

// A field's frame is laid down from a picture of its look: it comes out as Fusion strokes it, but for the blending of
// its corners (1 in 255), in each size and state, the second time as the first.
TEST(Look, FieldFramesComeOutAsFusionStrokesThem) {
    apply_look();
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    const auto drawn_by = [](const QStyle& style, const QStyleOptionFrame& frame) {
        QImage image(frame.rect.size() + QSize(20, 20), QImage::Format_RGB32);
        image.fill(look::window);
        QPainter painter(&image);
        painter.translate(7, 5);
        style.drawPrimitive(QStyle::PE_FrameLineEdit, &frame, &painter, nullptr);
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
    for (const QSize size : {QSize(120, 25), QSize(300, 60)})
        for (const QStyle::State state :
             {QStyle::State(QStyle::State_Enabled), QStyle::State_Enabled | QStyle::State_HasFocus,
              QStyle::State(QStyle::State_None)}) {
            SCOPED_TRACE(QString("%1 %2").arg(size.width()).arg(int(state)).toStdString());
            QStyleOptionFrame frame;
            frame.rect = QRect(QPoint(0, 0), size);
            frame.palette = QApplication::palette();
            frame.state = state | QStyle::State_Sunken;
            frame.lineWidth = 1;
            const QImage laid = drawn_by(*QApplication::style(), frame);
            EXPECT_LE(farthest(laid, drawn_by(*fusion, frame)), 1);
            EXPECT_EQ(drawn_by(*QApplication::style(), frame), laid);
            EXPECT_NE(laid, before);
            before = laid;
        }
}

} // namespace
