#include "platform/runtime/look.h"

#include "platform/runtime/kept.h"
#include "platform/runtime/layout.h"
#include "platform/runtime/office_style.h"
#include "platform/runtime/qt_texts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QThreadPool>
#include <QToolTip>
#include <QTranslator>

#include <algorithm>
#include <cmath>

namespace {

QPalette light_palette() {
    QPalette palette(QColor(244, 247, 251), look::window);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText}) {
        palette.setColor(role, look::text);
        palette.setColor(QPalette::Disabled, role, look::faint_text);
    }
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, look::read_only);
    palette.setColor(QPalette::AlternateBase, look::stripe);
    palette.setColor(QPalette::Highlight, look::accent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    // A window that goes behind another repaints whatever looks otherwise when it is inactive; only lists and trees
    // (below) show their selection paler then, so that the rest keeps still.
    palette.setColor(QPalette::Disabled, QPalette::Highlight, look::selection);
    palette.setColor(QPalette::Disabled, QPalette::HighlightedText, look::text);
    palette.setColor(QPalette::Link, look::accent);
    palette.setColor(QPalette::PlaceholderText, look::faint_text);
    palette.setColor(QPalette::Mid, look::line);
    palette.setColor(QPalette::Dark, look::line.darker(115));
    palette.setColor(QPalette::ToolTipBase, Qt::white);
    palette.setColor(QPalette::ToolTipText, look::text);
    return palette;
}

void speak_chinese() {
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QLocale::setDefault(chinese);
    auto* translator = new QTranslator(qApp);
    if (translator->load(chinese, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    supply_missing_qt_texts();
}

} // namespace

void apply_look() {
    QApplication::setStyle(make_office_style());
    // What Qt keeps of its own pictures, the style's and the icons', beside those that windows keep (kept.h).
    QPixmapCache::setCacheLimit(int(kept::qt_budget / 1024));
    // Qt's raster engine hands a blend of 96 rows or more to the threads of its pool in pieces, and waits for them: at
    // the size of a window's widgets waking a thread for each piece costs more than the blend, so one thread takes
    // them all, woken once (docs/speed.md). The program sends no work of its own there.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    QApplication::setPalette(light_palette());
    // All lists and trees share the one palette that shows their selection paler behind another window.
    QPalette views = light_palette();
    views.setColor(QPalette::Inactive, QPalette::Highlight, look::selection);
    views.setColor(QPalette::Inactive, QPalette::HighlightedText, look::text);
    QApplication::setPalette(views, "QAbstractItemView");
    QToolTip::setPalette(light_palette());

    // The office's face, else the one that Windows has for Chinese. Only one is named: Qt has fontconfig sort the
    // fallbacks of each further family for every size of letters, which delays the logo (`start_time` in
    // docs/speed.md).
    constexpr const char* office_face = "Noto Sans CJK SC";
    QFont font(QFontDatabase::hasFamily(office_face) ? office_face : "Microsoft YaHei UI");
    font.setPixelSize(13);
    QApplication::setFont(font);
    speak_chinese();
    lay_out_before_painting();
}

bool look::moves_by_whole_pixels(const QPainter& painter) {
    const QTransform& place = painter.deviceTransform();
    return place.type() <= QTransform::TxTranslate && place.dx() == std::trunc(place.dx()) &&
           place.dy() == std::trunc(place.dy());
}

QColor look::blend(const QColor& from, const QColor& to, qreal share) {
    const auto between = [share](int a, int b) { return qRound(a + (b - a) * share); };
    return {between(from.red(), to.red()), between(from.green(), to.green()), between(from.blue(), to.blue())};
}

void look::paint_in_bands(QPainter& painter, const QRect& area, const std::function<void()>& paint) {
    // A row of a rounded frame makes at most six spans.
    constexpr int band = 12;
    const bool clipped = painter.hasClipping();
    const QRegion clip = painter.clipRegion();
    for (int top = area.top(); top <= area.bottom(); top += band) {
        painter.setClipRect(QRect(area.left(), top, area.width(), std::min(band, area.bottom() + 1 - top)));
        if (clipped)
            painter.setClipRegion(clip, Qt::IntersectClip);
        paint();
    }
    painter.setClipRegion(clip);
    painter.setClipping(clipped);
}

void look::fill_in_bands(QPainter& painter, const QRect& area, const QBrush& brush) {
    const auto fill = [&](const QRect& piece) {
        constexpr int band = 64;
        for (int top = piece.top(); top <= piece.bottom(); top += band)
            painter.fillRect(QRect(piece.left(), top, piece.width(), std::min(band, piece.bottom() + 1 - top)), brush);
    };
    // Where the widget is painted around others that cover it, its rows are cut into several pieces each, which the
    // engine counts as rows: each piece within its clip is filled apart.
    const QPaintEngine* engine = painter.paintEngine();
    const QRegion& system_clip = engine ? engine->systemClip() : QRegion();
    if (system_clip.rectCount() <= 1 || painter.hasClipping() || !moves_by_whole_pixels(painter))
        return fill(area);
    const QPoint shift(int(painter.deviceTransform().dx()), int(painter.deviceTransform().dy()));
    for (const QRect& piece : QRegion(area.translated(shift)) & system_clip)
        fill(piece.translated(-shift));
}
