#pragma once

#include <QWidget>

// How the letters of a caption on the scenery look: light blue unless white.
struct CaptionLetters {
    bool white = false, bold = false;
};

// The product's picture, a skyline at dusk, behind whatever is laid out on it. The office's own picture of that file
// name takes its place.
class Scenery : public QWidget {
public:
    // The towers stand between `from` and `to`, as shares of the width, and rise to `height` of the height.
    struct Skyline {
        qreal from = 0, to = 1, height = 0.5;
    };

    Scenery(const QString& file_name, Skyline skyline);

    // A line of light text to stand on it.
    static class QLabel* caption(const QString& text, int pixel_size, CaptionLetters letters = {});

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap own_picture_;
    Skyline skyline_;
};
