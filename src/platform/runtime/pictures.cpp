#include "platform/runtime/pictures.h"

#include <QApplication>
#include <QBuffer>
#include <QDirIterator>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <optional>

#include "platform/core/error.h"
#include "platform/files/file.h"
#include "platform/runtime/look.h"
#include "platform/runtime/workpath.h"

namespace {

QString bare_name(QString file_name) {
    return file_name.replace('\\', '/').section('/', -1).trimmed().toLower();
}

// An icon of the theme and the colour for its outline.
struct ThemeIcon {
    QString name;
    QString colour;
};

QHash<QString, ThemeIcon> read_table() {
    QFile file(":/platform/runtime/pictures.txt");
    file.open(QIODevice::ReadOnly | QIODevice::Text);
    QHash<QString, QString> colours;
    QHash<QString, ThemeIcon> table;
    while (!file.atEnd()) {
        const QStringList words = QString::fromUtf8(file.readLine()).simplified().split(' ');
        if (words.size() < 3 || words[0].startsWith('#'))
            continue;
        if (words[1] == "=")
            colours[words[0]] = words[2];
        else
            for (const QString& picture : words.mid(2))
                table[picture] = {words[0], colours.value(words[1])};
    }
    return table;
}

QString theme_folder() {
    const QString beside_program = QApplication::applicationDirPath() + "/icons/breeze";
    for (const QString& folder :
         {beside_program,
          QStandardPaths::locate(QStandardPaths::GenericDataLocation, "icons/breeze", QStandardPaths::LocateDirectory)})
        if (QFile::exists(folder + "/index.theme"))
            return folder;
    return "/usr/share/icons/breeze";
}

const QHash<QString, ThemeIcon>& theme_icons() {
    static const QHash<QString, ThemeIcon> table = read_table();
    return table;
}

// The theme's icon for a picture of that bare name, or its icon for any picture.
ThemeIcon theme_icon(const QString& picture) {
    return theme_icons().value(picture, theme_icons().value("*"));
}

// Draws a theme icon from the drawing made for the nearest size. The theme is read directly, because Qt finds one
// only where a desktop names it; and its table only once an icon is drawn, not as the program starts.
class ThemeIconEngine final : public QIconEngine {
public:
    explicit ThemeIconEngine(QString picture) : picture_(std::move(picture)) {}

    QIconEngine* clone() const override { return new ThemeIconEngine(picture_); }

    void paint(QPainter* painter, const QRect& area, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(area, pixmap(area.size() * painter->device()->devicePixelRatio(), mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        return QSize(1, 1).scaled(size, Qt::KeepAspectRatio);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const int edge = std::min(size.width(), size.height());
        if (edge <= 0)
            return {};
        if (!icon_)
            icon_ = theme_icon(picture_);
        const QString key = QString("theme %1 %2 %3 %4").arg(icon_->name, icon_->colour).arg(edge).arg(int(mode));
        QPixmap drawn;
        if (!QPixmapCache::find(key, &drawn)) {
            drawn = draw(edge, mode);
            QPixmapCache::insert(key, drawn);
        }
        return drawn;
    }

private:
    QByteArray drawing(int edge) const {
        static const QString theme = theme_folder();
        std::array sizes{16, 22, 32, 48, 64};
        std::ranges::stable_sort(sizes, {}, [edge](int size) { return std::abs(size - edge); });
        for (int size : sizes)
            for (const char* group : {"actions", "places", "status", "devices", "mimetypes", "apps", "preferences"}) {
                QFile file(QString("%1/%2/%3/%4.svg").arg(theme, group).arg(size).arg(icon_->name));
                if (file.open(QIODevice::ReadOnly))
                    return file.readAll();
            }
        return {};
    }

    QPixmap draw(int edge, QIcon::Mode mode) const {
        QByteArray svg = drawing(edge);
        if (svg.isEmpty())
            return QApplication::style()->standardIcon(QStyle::SP_FileIcon).pixmap(QSize(edge, edge), 1, mode);
        constexpr const char* theme_outline = "#232629";
        svg.replace(theme_outline, icon_->colour.toLatin1());

        QPixmap result(edge, edge);
        result.fill(Qt::transparent);
        QPainter painter(&result);
        // A selection is dark while its list has the cursor and pale otherwise; on this ground it shows in both.
        if (mode == QIcon::Selected)
            painter.fillRect(result.rect(), look::selection);
        QSvgRenderer(svg).render(&painter);
        if (mode == QIcon::Disabled) {
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(result.rect(), look::faint_text.lighter(115));
        }
        return result;
    }

    QString picture_;
    std::optional<ThemeIcon> icon_;
};

QIcon make_icon(const QString& file_name) {
    const QString name = bare_name(file_name);
    if (name.isEmpty())
        return {};
    if (const QString file = picture_file(file_name); !file.isEmpty() && !QPixmap(file).isNull())
        return QIcon(file);
    return QIcon(new ThemeIconEngine(name));
}

QImage decoded(const QByteArray& file) {
    QBuffer bytes;
    bytes.setData(file);
    bytes.open(QIODevice::ReadOnly);
    return QImageReader(&bytes).read();
}

quint32 big_endian(QByteArrayView bytes, qsizetype at, int count) {
    quint32 number = 0;
    for (int i = 0; i < count; ++i)
        number = number << 8 | quint8(bytes[at + i]);
    return number;
}

// Where the picture that a file begins with ends by its format's own marks; -1 where it does not say, or the marks
// run past the file. Each mark is stepped over once, so the work is in proportion to the file.
qsizetype jpeg_end(QByteArrayView file) {
    qsizetype at = 2;
    while (at + 2 <= file.size() && quint8(file[at]) == 0xFF) {
        const quint8 marker = quint8(file[at + 1]);
        if (marker == 0xD9)
            return at + 2;
        // Fill, and the marks that carry no length.
        if (marker == 0xFF || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += marker == 0xFF ? 1 : 2;
            continue;
        }
        if (at + 4 > file.size())
            return -1;
        at += 2 + big_endian(file, at + 2, 2);
        // A scan's coded data runs to the next mark that is neither a zero stuffed after 0xFF nor a restart.
        if (marker == 0xDA)
            while (at + 1 < file.size() && !(quint8(file[at]) == 0xFF && quint8(file[at + 1]) != 0 &&
                                             (quint8(file[at + 1]) < 0xD0 || quint8(file[at + 1]) > 0xD7)))
                ++at;
    }
    return -1;
}

qsizetype png_end(QByteArrayView file) {
    for (qsizetype at = 8; at + 12 <= file.size();) {
        const qsizetype end = at + 12 + big_endian(file, at, 4);
        if (file.sliced(at + 4, 4) == "IEND")
            return end <= file.size() ? end : -1;
        at = end;
    }
    return -1;
}

// Its blocks of data, each led by its length, run to one of none.
qsizetype after_gif_blocks(QByteArrayView file, qsizetype at) {
    while (at < file.size() && file[at] != 0)
        at += 1 + quint8(file[at]);
    return at + 1;
}

qsizetype gif_end(QByteArrayView file) {
    const auto colour_table = [&](qsizetype flags_at) {
        const quint8 flags = quint8(file[flags_at]);
        return flags & 0x80 ? 3 << ((flags & 7) + 1) : 0;
    };
    if (file.size() < 13)
        return -1;
    qsizetype at = 13 + colour_table(10);
    while (at < file.size()) {
        const quint8 block = quint8(file[at]);
        if (block == 0x3B)
            return at + 1;
        if (block == 0x21 && at + 2 <= file.size())
            at = after_gif_blocks(file, at + 2);
        else if (block == 0x2C && at + 11 <= file.size())
            at = after_gif_blocks(file, at + 11 + colour_table(at + 9));
        else
            return -1;
    }
    return -1;
}

qsizetype bmp_end(QByteArrayView file) {
    if (file.size() < 6)
        return -1;
    const qsizetype size =
        quint8(file[2]) | quint8(file[3]) << 8 | quint8(file[4]) << 16 | qsizetype(quint8(file[5])) << 24;
    return size >= 26 ? size : -1;
}

// Whether a bitmap's rows start where its file has ended, by its header: the decoder then shows whatever its memory
// held, which differs from one reading to the next.
bool bmp_rows_past_end(QByteArrayView file) {
    if (file.size() < 14)
        return false;
    const quint32 rows =
        quint8(file[10]) | quint8(file[11]) << 8 | quint8(file[12]) << 16 | quint32(quint8(file[13])) << 24;
    return rows >= quint32(file.size());
}

// The picture's own bytes, without whatever follows it in the file.
QByteArray own_bytes(const QByteArray& file, const QByteArray& format) {
    const qsizetype end = format == "jpeg"  ? jpeg_end(file)
                          : format == "png" ? png_end(file)
                          : format == "gif" ? gif_end(file)
                          : format == "bmp" ? bmp_end(file)
                                            : -1;
    return end > 0 && end < file.size() ? file.first(end) : file;
}

// Pixels in 万, as a picture's are told.
qint64 tens_of_thousands(double pixels) {
    return qRound64(pixels / 10'000);
}

} // namespace

QString picture_file(const QString& file_name) {
    // Each folder is listed once: a window asks for dozens of pictures, and the folder may lie on a server.
    static QHash<QString, QMultiHash<QString, QString>> listings;
    const QString folder = work_file("\\bmp");
    if (!listings.contains(folder)) {
        auto& listing = listings[folder];
        for (QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            const QString path = files.next();
            listing.insert(bare_name(path), path);
        }
    }
    const QStringList namesakes = listings[folder].values(bare_name(file_name));
    const QString tail = QString(file_name).replace('\\', '/').section('/', -2).trimmed();
    for (const QString& path : namesakes)
        if (path.endsWith(tail, Qt::CaseInsensitive))
            return path;
    return namesakes.value(0);
}

bool has_picture(const QString& file_name) {
    const QString name = bare_name(file_name);
    return !name.isEmpty() && name != "*" && (theme_icons().contains(name) || !picture_file(file_name).isEmpty());
}

qint64 largest_picture_file() {
    // The decoders refuse a picture that would take more memory than this, and a picture's file is smaller than it.
    const qint64 limit = QImageReader::allocationLimit();
    return limit > 0 ? limit * 1024 * 1024 : largest_file;
}

QByteArray read_picture(const QString& path) {
    const QByteArray file = read_file(path, largest_picture_file());
    // A decoder of pixels shows what it has of a picture cut short, and makes up the rest from whatever follows. A
    // drawing is read whole or not at all.
    QBuffer bytes;
    bytes.setData(file);
    bytes.open(QIODevice::ReadOnly);
    QImageReader reader(&bytes);
    const QByteArray format = reader.format();
    const bool drawing = format.startsWith("svg");
    const QImage picture = decoded(drawing ? file : file + QByteArray(4096, '\0'));
    if (picture.isNull()) {
        // Four bytes a pixel, as the decoders count them.
        const qint64 limit = QImageReader::allocationLimit() * qint64(1024 * 1024);
        const QSize size = reader.size();
        if (const double pixels = double(size.width()) * size.height(); limit > 0 && pixels * 4 > double(limit))
            throw Refusal(
                QString("该图片太大，无法显示：它有 %1 × %2 像素，共 %3 万像素，是可以显示的 %4 万像素的 %5 倍。")
                    .arg(size.width())
                    .arg(size.height())
                    .arg(tens_of_thousands(pixels))
                    .arg(tens_of_thousands(double(limit) / 4))
                    .arg(pixels * 4 / double(limit), 0, 'f', 1));
        throw Refusal("该文件无法读取，或者不是可以显示的图片。");
    }
    // One whose rows lie past what follows is made up of nothing but that, and its file alone shows no picture.
    if (!drawing && (picture != decoded(file + QByteArray(4096, '\xFF')) || decoded(file).isNull() ||
                     (format == "bmp" && bmp_rows_past_end(file))))
        throw Refusal("该图片不完整，文件可能已经损坏。");
    QByteArray own = drawing ? file : own_bytes(file, format);
    // What the bytes alone show is what a window shows of them.
    if (own.size() < file.size() && (decoded(own + QByteArray(4096, '\0')) != picture || decoded(own).isNull()))
        own = file;
    if (own.size() > largest_picture && !drawing) {
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        picture.save(&png, "png");
        if (png.data().size() < own.size())
            own = png.data();
    }
    if (own.size() > largest_picture)
        throw Refusal(QString("该图片有 %1 MB，太大，无法保存：图片最多 %2 MB。")
                          .arg(double(own.size()) / 1024 / 1024, 0, 'f', 1)
                          .arg(largest_picture / 1024 / 1024));
    return own;
}

QIcon icon(const QString& file_name) {
    // A tree asks for the same few for thousands of nodes.
    static QHash<std::pair<QString, QString>, QIcon> made;
    QIcon& known = made[{gs_workpath, file_name}];
    if (known.isNull())
        known = make_icon(file_name);
    return known;
}

QPixmap picture(const QString& file_name, QSize size) {
    if (const QPixmap own(picture_file(file_name)); !own.isNull())
        return own.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return icon(file_name).pixmap(size);
}

Banner::Banner(const QString& title, const QString& file_name, QWidget* parent) : QWidget(parent), title_(title) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    set_picture(file_name);
}

QString Banner::title() const {
    QString title = title_;
    for (const QWidget* around = parentWidget(); around && title.isEmpty(); around = around->parentWidget())
        title = around->windowTitle();
    return title;
}

void Banner::set_title(const QString& title) {
    title_ = title;
    updateGeometry();
    update();
}

void Banner::set_picture(const QString& file_name) {
    own_picture_ = file_name.isEmpty() ? QPixmap() : QPixmap(picture_file(file_name));
    update();
}

QFont Banner::title_font() const {
    QFont large = font();
    large.setPixelSize(fontInfo().pixelSize() * 5 / 4);
    large.setBold(true);
    return large;
}

QSize Banner::sizeHint() const {
    const QFontMetrics metrics(title_font());
    return {metrics.horizontalAdvance(title()) + 36, metrics.height() + 12};
}

void Banner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QLinearGradient wash(0, 0, width(), 0);
    wash.setColorAt(0, look::heading);
    wash.setColorAt(1, look::stripe);
    painter.fillRect(rect(), wash);
    painter.fillRect(0, height() - 1, width(), 1, look::line);
    if (!own_picture_.isNull()) {
        painter.drawPixmap(0, 0, own_picture_.scaledToHeight(height(), Qt::SmoothTransformation));
        return;
    }
    const int mark = title_font().pixelSize();
    painter.fillRect(10, (height() - mark) / 2, 4, mark, look::accent);
    painter.setFont(title_font());
    painter.setPen(look::accent.darker(135));
    painter.drawText(rect().adjusted(22, 0, 0, -1), Qt::AlignVCenter, title());
}
