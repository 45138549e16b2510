#include "support/desk/recording_device.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPixmap>

RecordingDevice::RecordingDevice(QSize size) : like_(size, QImage::Format_ARGB32_Premultiplied) {}

std::vector<qint64> RecordingDevice::picture_keys() const {
    std::vector<qint64> keys;
    for (const Picture& picture : engine_.pictures)
        keys.push_back(picture.key);
    return keys;
}

int RecordingDevice::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth: return like_.width();
    case PdmHeight: return like_.height();
    case PdmWidthMM: return like_.widthMM();
    case PdmHeightMM: return like_.heightMM();
    case PdmNumColors: return like_.colorCount();
    case PdmDepth: return like_.depth();
    case PdmDpiX: return like_.logicalDpiX();
    case PdmDpiY: return like_.logicalDpiY();
    case PdmPhysicalDpiX: return like_.physicalDpiX();
    case PdmPhysicalDpiY: return like_.physicalDpiY();
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
    default: return QPaintDevice::metric(metric);
    }
}

void RecordingDevice::Engine::updateState(const QPaintEngineState& state) {
    if (state.state() & DirtyPen)
        pen = state.pen().style() != Qt::NoPen;
    if (state.state() & DirtyTransform)
        transform = state.transform();
}

void RecordingDevice::Engine::drawRects(const QRect* rects, int count) {
    (pen ? stroked : filled) += count;
    for (int i = 0; i < count; ++i)
        ink(rects[i]);
}

void RecordingDevice::Engine::drawRects(const QRectF* rects, int count) {
    (pen ? stroked : filled) += count;
    for (int i = 0; i < count; ++i)
        ink(rects[i]);
}

void RecordingDevice::Engine::drawLines(const QLine* lines, int count) {
    stroked += count;
    for (int i = 0; i < count; ++i)
        ink(QRectF(lines[i].p1(), lines[i].p2()));
}

void RecordingDevice::Engine::drawLines(const QLineF* lines, int count) {
    stroked += count;
    for (int i = 0; i < count; ++i)
        ink(QRectF(lines[i].p1(), lines[i].p2()));
}

void RecordingDevice::Engine::drawPath(const QPainterPath& path) {
    ++stroked;
    ink(path.boundingRect());
}

void RecordingDevice::Engine::drawPolygon(const QPointF* points, int count, PolygonDrawMode) {
    ++stroked;
    ink(QPolygonF(QList<QPointF>(points, points + count)).boundingRect());
}

void RecordingDevice::Engine::drawPolygon(const QPoint* points, int count, PolygonDrawMode) {
    ++stroked;
    ink(QPolygon(QList<QPoint>(points, points + count)).boundingRect());
}

void RecordingDevice::Engine::drawPixmap(const QRectF& place, const QPixmap& pixmap, const QRectF&) {
    pictures.push_back({place.toRect(), pixmap.cacheKey()});
    ink(place);
}

void RecordingDevice::Engine::drawTextItem(const QPointF& at, const QTextItem& item) {
    texts << item.text();
    if (item.text().trimmed().isEmpty()) {
        placed.push_back({item.text(), transform.mapRect(QRectF(at, QSizeF()))});
        return;
    }
    ink(QFontMetricsF(item.font()).tightBoundingRect(item.text()).translated(at));
    placed.push_back({item.text(), inked.back()});
}
