#include "platform/runtime/menu_paint.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <cmath>
#include <cstdlib>

#include "platform/runtime/look.h"
#include "platform/runtime/pictures.h"

namespace menu_paint {

QColor colour(long value) {
    const Channels c = split(value);
    return QColor(c.r & 0xFF, c.g & 0xFF, c.b & 0xFF);
}

long value(const QColor& colour) {
    return rgb(colour.red(), colour.green(), colour.blue());
}

bool contains_bit(long source, long mask) {
    const auto quotient = static_cast<long>(std::trunc(static_cast<double>(source) / static_cast<double>(mask)));
    return quotient % 2 == 1;
}

Channels split(long colour) {
    Channels c;
    c.b = static_cast<int>(std::trunc(static_cast<double>(colour) / 65536.0));
    c.g = static_cast<int>(std::trunc(static_cast<double>(colour - c.b * 65536L) / 256.0));
    c.r = static_cast<int>(colour - c.g * 256L - c.b * 65536L);
    return c;
}

QRect Edges::rect() const {
    const int x1 = std::min(left, right), x2 = std::max(left, right);
    const int y1 = std::min(top, bottom), y2 = std::max(top, bottom);
    if (x1 == x2 || y1 == y2)
        return {};
    return {x1, y1, x2 - x1, y2 - y1};
}

namespace {

// The largest whole number not above a / b, for b > 0: a band's channel lies between two channels, never below 0.
long floor_div(long a, long b) {
    const long q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

// The colour `done` of `steps` of the way from `base` to `other`, each channel cut toward zero.
long partway(const Channels& base, const Channels& other, long done, long steps) {
    const auto step = [&](int from, int to) { return from + floor_div(static_cast<long>(to - from) * done, steps); };
    return rgb(step(base.r, other.r), step(base.g, other.g), step(base.b, other.b));
}

} // namespace

std::vector<Band> super_gradient(const Edges& rect, long from, long to, int code) {
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    const Channels f = split(from), t = split(to);
    std::vector<Band> bands;
    const auto row = [&](int li) { return Edges{rect.left, rect.top + li - 1, rect.right, rect.top + li}; };
    switch (code) {
    case 1:
        for (int li = 0; li < width; ++li)
            bands.push_back({{rect.left + li, rect.top, rect.left + li + 1, rect.bottom}, partway(f, t, li, width)});
        break;
    case 2:
        for (int li = 1; li <= height; ++li)
            bands.push_back({row(li), partway(f, t, li, height)});
        break;
    case 3:
    case 4: {
        const int steps = height / 2;
        if (steps == 0)
            break;
        for (int li = 1; li <= steps; ++li) {
            const long c = partway(t, f, li, steps);
            bands.push_back({row(li), c});
            if (code == 4)
                bands.push_back({{rect.left, rect.bottom - (li - 1), rect.right, rect.top + li - 1}, c});
        }
        if (code == 3)
            bands.push_back({{rect.left, rect.top + std::max(steps, 0), rect.right, rect.bottom}, from});
        break;
    }
    default: bands.push_back({rect, from});
    }
    return bands;
}

std::vector<Band> start_gradient(const Edges& rect, long from, long to, int code) {
    const int height = rect.bottom - rect.top, width = rect.right - rect.left;
    const bool down = code == 4 || code == 5 || code == 6;
    const int steps = code == 4 ? 19 : down ? 10 : 29;
    const int thickness = code == 4 ? height / 19 : down ? (height / 2) / 10 : width / 29;
    const Channels base = split(code == 5 || code == 6 ? to : from);
    const Channels other = split(code == 5 || code == 6 ? from : to);
    const auto step = [&](int b, int o) {
        const int size = std::abs(b - o) / steps;
        return o < b ? -size : size;
    };
    const int vr = step(base.r, other.r), vg = step(base.g, other.g), vb = step(base.b, other.b);
    std::vector<Band> bands;
    long last = 0;
    for (int li = 1; li <= steps; ++li) {
        last = rgb(li * vr + base.r, li * vg + base.g, li * vb + base.b);
        const int start = (li - 1) * thickness;
        if (!down) {
            bands.push_back({{rect.left + start, rect.top, rect.left + start + thickness, rect.bottom}, last});
            continue;
        }
        bands.push_back({{rect.left, rect.top + start, rect.right, rect.top + start + thickness}, last});
        if (code == 6)
            bands.push_back({{rect.left, rect.bottom - start, rect.right, rect.top + start}, last});
    }
    if (code == 6)
        return bands;
    if (down)
        bands.push_back({{rect.left, rect.top + steps * thickness, rect.right, rect.bottom}, last});
    else
        bands.push_back({{rect.left + steps * thickness, rect.top, rect.right, rect.bottom}, last});
    return bands;
}

QColor system(SystemColour index, const QPalette& palette) {
    switch (index) {
    case desktop: return look::accent;
    case active_caption: return palette.color(QPalette::Active, QPalette::Highlight);
    case inactive_caption: return palette.color(QPalette::Midlight);
    case menu:
    case menu_bar: return palette.color(QPalette::Window);
    case menu_text: return palette.color(QPalette::Active, QPalette::WindowText);
    case highlight: return palette.color(QPalette::Active, QPalette::Highlight);
    case highlight_text: return palette.color(QPalette::Active, QPalette::HighlightedText);
    case button_face: return palette.color(QPalette::Button);
    case button_shadow: return palette.color(QPalette::Dark);
    case button_highlight: return palette.color(QPalette::Light);
    case info_background: return palette.color(QPalette::ToolTipBase);
    }
    return palette.color(QPalette::Window);
}

Canvas::Canvas(QPainter& painter, const QPalette& palette, const QFont& font)
    : painter_(painter), palette_(palette), text_colour_(system(menu_text)) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setFont(font);
}

void Canvas::fill(const Edges& edges, const QColor& colour) {
    const QRect area = edges.rect();
    if (!area.isNull())
        painter_.fillRect(area, colour);
}

void Canvas::fill(const std::vector<Band>& bands) {
    for (const Band& band : bands)
        fill(band.edges, colour(band.colour));
}

void Canvas::line(int x1, int y1, int x2, int y2, const QColor& colour) {
    if (y1 == y2)
        fill({std::min(x1, x2), y1, std::max(x1, x2), y1 + 1}, colour);
    else
        fill({x1, std::min(y1, y2), x1 + 1, std::max(y1, y2)}, colour);
}

void Canvas::framed(const Edges& edges, const QColor& pen, const QColor& brush) {
    fill(edges, pen);
    fill({edges.left + 1, edges.top + 1, edges.right - 1, edges.bottom - 1}, brush);
}

void Canvas::rounded(const Edges& edges, const QColor& pen) {
    painter_.save();
    painter_.setPen(pen);
    painter_.setBrush(Qt::white);
    painter_.drawRoundedRect(QRect(edges.left, edges.top, edges.right - edges.left - 1, edges.bottom - edges.top - 1),
                             2, 2);
    painter_.restore();
}

void Canvas::raised(const Edges& edges) {
    const QColor light = system(button_highlight), dark = system(button_shadow);
    line(edges.left, edges.top, edges.right, edges.top, light);
    line(edges.left, edges.top, edges.left, edges.bottom, light);
    line(edges.left, edges.bottom - 1, edges.right, edges.bottom - 1, dark);
    line(edges.right - 1, edges.top, edges.right - 1, edges.bottom, dark);
}

void Canvas::text(const QString& text, const Edges& edges, int flags) {
    if (text.isEmpty() || edges.right <= edges.left || edges.bottom <= edges.top)
        return;
    int alignment = (flags & centred) ? Qt::AlignHCenter : (flags & right_top) ? Qt::AlignRight : Qt::AlignLeft;
    // Only a single line is centred or set at the bottom; otherwise the text starts at the top.
    if (flags & one_line)
        alignment |= (flags & middle) ? Qt::AlignVCenter : (flags & bottom) ? Qt::AlignBottom : Qt::AlignTop;
    else
        alignment |= Qt::AlignTop;
    alignment |= Qt::TextSingleLine | ((flags & hide_marks) ? Qt::TextHideMnemonic : Qt::TextShowMnemonic);
    painter_.setPen(text_colour_);
    painter_.drawText(QRect(edges.left, edges.top, edges.right - edges.left, edges.bottom - edges.top), alignment,
                      text);
}

void Canvas::etched(const QString& text, const Edges& edges, int flags) {
    set_text_colour(system(button_highlight));
    this->text(text, {edges.left + 1, edges.top + 1, edges.right, edges.bottom}, flags);
    set_text_colour(system(button_shadow));
    this->text(text, edges, flags);
}

void Canvas::icon(const QIcon& icon, int x, int y, int size, bool disabled) {
    if (icon.isNull())
        return;
    const QPixmap pixmap = icon.pixmap(QSize(size, size), 1.0, disabled ? QIcon::Disabled : QIcon::Normal);
    painter_.drawPixmap(QRect(x, y, size, size), pixmap);
}

void Canvas::shadow(const QIcon& icon, int x, int y, int size, const QColor& colour) {
    if (icon.isNull())
        return;
    QImage shape = icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter fill(&shape);
    fill.setCompositionMode(QPainter::CompositionMode_SourceIn);
    fill.fillRect(shape.rect(), colour);
    fill.end();
    painter_.drawImage(QRect(x, y, size, size), shape);
}

void draw_check(Canvas& canvas, const Edges& item, int menu_line) {
    const int left = item.left + 8;
    const int top = item.top + static_cast<int>(std::trunc((menu_line + 2 - 6) * 0.5 - 1.0));
    const Edges square{left, top, left + 6, top + 6};
    canvas.rounded({square.left - 2, square.top - 2, square.right + 2, square.bottom + 2},
                   canvas.system(active_caption));
    canvas.fill(square, canvas.system(highlight));
}

void draw_texts(Canvas& canvas, const QString& text, const QString& shortcut, Edges edges, bool enabled) {
    edges.right -= 12;
    if (enabled) {
        canvas.set_text_colour(canvas.system(menu_text));
        canvas.text(text, edges, left_top);
        canvas.text(shortcut, edges, right_top);
        return;
    }
    canvas.set_text_colour(canvas.system(button_highlight));
    const Edges etched{edges.left + 1, edges.top + 1, edges.right, edges.bottom};
    canvas.text(text, etched, middle);
    canvas.text(shortcut, etched, right_top);
    canvas.set_text_colour(canvas.system(button_shadow));
    canvas.text(text, edges, middle);
    canvas.text(shortcut, edges, right_top);
}

int menu_line(const QFont& font) {
    return std::max(19, QFontMetrics(font).height() + 4);
}

std::pair<QString, QString> split_at_tab(const QString& text) {
    const qsizetype tab = text.indexOf('\t');
    if (tab < 0)
        return {text, {}};
    return {text.left(tab), text.mid(tab + 1)};
}

void draw_submenu_arrow(const QStyle& style, const QStyleOptionMenuItem& item, QPainter& painter,
                        const QWidget* widget) {
    QStyleOption arrow(item);
    const int size = 8;
    arrow.rect = QRect(item.rect.right() - size - 4, item.rect.center().y() - size / 2, size, size);
    arrow.state = item.state & QStyle::State_Enabled;
    style.proxy()->drawPrimitive(QStyle::PE_IndicatorArrowRight, &arrow, &painter, widget);
}

QIcon menu_icon(const QString& name) {
    const QString lower = name.toLower();
    if (lower.contains(".bmp") && !lower.contains(".ico")) {
        const QString file = picture_file(name);
        QImage bitmap = file.isEmpty() ? QImage() : QImage(file);
        if (!bitmap.isNull()) {
            bitmap = bitmap.scaled(16, 16, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                         .convertToFormat(QImage::Format_ARGB32);
            const QRgb mask = bitmap.pixel(0, 0);
            for (int y = 0; y < bitmap.height(); ++y)
                for (int x = 0; x < bitmap.width(); ++x)
                    if (bitmap.pixel(x, y) == mask)
                        bitmap.setPixel(x, y, qRgba(0, 0, 0, 0));
            return QIcon(QPixmap::fromImage(bitmap));
        }
    }
    return icon(name);
}

MenuLook::MenuLook(QObject* owner) {
    setParent(owner);
    const QPalette palette = QApplication::palette();
    color_start = value(system(highlight, palette));
    color_end = value(system(menu, palette));
}

MenuLook::~MenuLook() {
    for (const QPointer<QWidget>& widget : taken_)
        if (widget && widget->style() == this)
            widget->setStyle(nullptr);
}

void MenuLook::take(QWidget* widget) {
    if (widget->style() == this)
        return;
    widget->setStyle(this);
    taken_.append(widget);
}

int MenuLook::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    // Items reach the menu's edges, so that their places are the measures the painters work from.
    if (widget && widget->style() == this &&
        (metric == PM_MenuPanelWidth || metric == PM_MenuHMargin || metric == PM_MenuVMargin))
        return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QString whole_text(const QAction& action) {
    QString text = action.text();
    if (!text.contains('\t') && !action.shortcut().isEmpty())
        text += '\t' + action.shortcut().toString(QKeySequence::NativeText);
    return text;
}

} // namespace menu_paint
