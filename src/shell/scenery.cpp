#include "shell/scenery.h"

#include "platform/runtime/look.h"
#include "platform/runtime/pictures.h"

#include <QLabel>
#include <QPainter>
#include <random>

namespace {

// One row of towers along the bottom of `area`. The same seed always draws the same row.
void draw_towers(QPainter& painter, const QRect& area, const QColor& wall, bool with_windows, unsigned seed) {
    constexpr int bay = 8, storey = 10;
    std::minstd_rand random(seed);
    for (int x = area.left(); x < area.right();) {
        const int bays = 3 + random() % 4;
        const int height = area.height() * (40 + random() % 61) / 100;
        const QRect tower(x, area.bottom() + 1 - height, bays * bay + 6, height);
        look::fill_in_bands(painter, tower, wall);
        if (random() % 2)
            painter.fillRect(tower.x() + bay, tower.y() - 4, tower.width() - 2 * bay, 4, wall);
        for (int y = tower.top() + 7; with_windows && y < tower.bottom() - 6; y += storey)
            for (int i = 0; i < bays; ++i)
                painter.fillRect(x + 5 + i * bay, y, 4, 5,
                                 random() % 6 == 0 ? QColor(255, 216, 140, 220) : QColor(255, 255, 255, 30));
        x += tower.width() + 2 + random() % 9;
    }
}

} // namespace

Scenery::Scenery(const QString& file_name, Skyline skyline)
    : own_picture_(picture_file(file_name)), skyline_(skyline) {}

QLabel* Scenery::caption(const QString& text, int pixel_size, CaptionLetters letters) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPixelSize(pixel_size);
    font.setBold(letters.bold);
    label->setFont(font);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, letters.white ? QColor(Qt::white) : look::selection);
    label->setPalette(colours);
    return label;
}

void Scenery::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!own_picture_.isNull()) {
        painter.drawPixmap(0, 0, own_picture_.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
        return;
    }
    // Across the whole picture, whichever band it fills.
    QLinearGradient sky(0, 0, 0.4, 1);
    sky.setColorAt(0, look::accent.darker(190));
    sky.setColorAt(1, look::accent.lighter(118));
    QBrush whole_sky(sky);
    whole_sky.setTransform(QTransform::fromScale(width(), height()));
    // The logo is the first thing that the program paints: filled whole, its sky and pale towers started six of Qt's
    // threads, each with its stack, malloc arena and event loop, and waited for them some twenty times. In bands, the
    // logo paints sooner (`start_time` in docs/speed.md).
    look::fill_in_bands(painter, rect(), whole_sky);

    const int left = qRound(width() * skyline_.from), right = qRound(width() * skyline_.to);
    const auto row = [&](qreal share) {
        const int tallest = qRound(height() * skyline_.height * share);
        return QRect(left, height() - tallest, right - left, tallest);
    };
    draw_towers(painter, row(1).translated(-14, 0), QColor(255, 255, 255, 28), false, 2024);
    draw_towers(painter, row(0.78), look::accent.darker(205), true, 4711);
}
