#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;

// The backgrounds and edges of the painted buttons, apart from any widget. Each face's paint() returns the cache key of
// the picture of its plate where it laid one down that hides whatever lies beneath the area's solid part, and 0 where
// it painted in place or its fill lets the ground show through.

// The part of a face's area that lies clear of its rounded corners and its blended rim.
QRect solid_part(const QRect& area);

// What the operator is doing to a button.
struct FaceState {
    bool hovered = false;
    bool pressed = false;
    bool is_default = false;
    bool enabled = true;
};

// The edge of a flat or gradient button at rest.
struct FaceEdge {
    bool border = true;
    bool frameborder = false; // a frame in `bordercolor` instead of the edge
    QColor bordercolor{0, 128, 192};

    bool operator==(const FaceEdge&) const = default;
};

enum GradientType { style_hgradient, style_vgradient, style_vheadergradient, style_vedgegradient, style_solid };

// The face of the standard button.
struct GradientFace : FaceEdge {
    GradientType gradienttype = style_vgradient;
    QColor colorfrom{255, 255, 255};
    QColor colorto{168, 204, 216};
    // Under the pointer the face runs the other way round: from `moveincolorto` to `moveincolorfrom`.
    QColor moveincolorfrom{160, 190, 190};
    QColor moveincolorto{255, 255, 255};
    bool pushdowninvertgradient = true;

    qint64 paint(QPainter& painter, const QRect& area, FaceState state) const;
    bool operator==(const GradientFace&) const = default;
};

// A face of one colour, or tiled with a picture.
struct FlatFace : FaceEdge {
    bool custombk = false;
    QColor color_custombk{128, 128, 128};
    QColor color_bk_in{242, 238, 230};
    QColor color_bk_down{242, 238, 230};
    QString bkbmpname;

    qint64 paint(QPainter& painter, const QRect& area, FaceState state) const;
    bool operator==(const FlatFace&) const = default;
};

// A pale face in a dark blue outline, lined in orange under the pointer and in blue on the default button.
struct XpFace {
    qint64 paint(QPainter& painter, const QRect& area, FaceState state) const;
};
