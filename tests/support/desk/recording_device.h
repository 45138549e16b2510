#pragma once

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QRect>
#include <QStringList>
#include <QTransform>
#include <vector>

// A paint device that keeps nothing of a painting but what it lays down: the texts that it draws as text, the pictures
// by where they go and what they hold, and how many shapes it strokes with a pen and fills without one. So a test
// tells what is painted afresh from what is laid down from a picture kept of it. It measures as an image of its size.
class RecordingDevice final : public QPaintDevice {
public:
    struct Picture {
        QRect place;
        qint64 key;
        bool operator==(const Picture&) const = default;
    };

    explicit RecordingDevice(QSize size = {1200, 600});

    QPaintEngine* paintEngine() const override { return &engine_; }

    const QStringList& texts() const { return engine_.texts; }
    struct Placed {
        QString text;
        QRectF place;
    };
    // Each text with where its letters went, as inked() has them; a blank at the point where it went.
    const std::vector<Placed>& placed() const { return engine_.placed; }
    // Where the letters of each text, and each picture, stroke and fill went, in the painter's units, as its painter
    // had them; by the middle of each line that is stroked.
    const std::vector<QRectF>& inked() const { return engine_.inked; }
    const std::vector<Picture>& pictures() const { return engine_.pictures; }
    // What the pictures hold, in the order laid down.
    std::vector<qint64> picture_keys() const;
    int stroked() const { return engine_.stroked; }
    int filled() const { return engine_.filled; }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    struct Engine final : QPaintEngine {
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override;
        void drawRects(const QRect* rects, int count) override;
        void drawRects(const QRectF* rects, int count) override;
        void drawLines(const QLine* lines, int count) override;
        void drawLines(const QLineF* lines, int count) override;
        void drawPath(const QPainterPath& path) override;
        void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override;
        void drawPolygon(const QPoint* points, int count, PolygonDrawMode) override;
        void drawPixmap(const QRectF& place, const QPixmap& pixmap, const QRectF&) override;
        void drawTextItem(const QPointF&, const QTextItem& item) override;
        Type type() const override { return User; }

        void ink(const QRectF& place) { inked.push_back(transform.mapRect(place.normalized())); }

        bool pen = false;
        QTransform transform;
        int stroked = 0, filled = 0;
        QStringList texts;
        std::vector<RecordingDevice::Placed> placed;
        std::vector<QRectF> inked;
        std::vector<RecordingDevice::Picture> pictures;
    };

    QImage like_;
    mutable Engine engine_;
};
