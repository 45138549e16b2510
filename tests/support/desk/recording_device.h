#pragma once

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QRect>
#include <QStringList>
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
        void drawRects(const QRect*, int count) override { (pen ? stroked : filled) += count; }
        void drawRects(const QRectF*, int count) override { (pen ? stroked : filled) += count; }
        void drawLines(const QLine*, int count) override { stroked += count; }
        void drawLines(const QLineF*, int count) override { stroked += count; }
        void drawPath(const QPainterPath&) override { ++stroked; }
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override { ++stroked; }
        void drawPolygon(const QPoint*, int, PolygonDrawMode) override { ++stroked; }
        void drawPixmap(const QRectF& place, const QPixmap& pixmap, const QRectF&) override;
        void drawTextItem(const QPointF&, const QTextItem& item) override;
        Type type() const override { return User; }

        bool pen = false;
        int stroked = 0, filled = 0;
        QStringList texts;
        std::vector<RecordingDevice::Picture> pictures;
    };

    QImage like_;
    mutable Engine engine_;
};
