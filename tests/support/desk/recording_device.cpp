#include "support/desk/recording_device.h"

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
}

void RecordingDevice::Engine::drawPixmap(const QRectF& place, const QPixmap& pixmap, const QRectF&) {
    pictures.push_back({place.toRect(), pixmap.cacheKey()});
}

void RecordingDevice::Engine::drawTextItem(const QPointF&, const QTextItem& item) {
    texts << item.text();
}
