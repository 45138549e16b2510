#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QRect>
#include <QString>
#include <vector>

class QAction;
class QIcon;
class QPainter;
class QStyle;
class QStyleOptionMenuItem;
class QWidget;

// What the two menu looks (super_menu.h, start_menu.h) paint with. Colours are colour values, red in the low byte:
// rgb(r, g, b) = r + 256 g + 65536 b. Rectangles hold their right and bottom edges outside, and every length that
// comes out of a half, a third or a colour step is cut toward zero.
namespace menu_paint {

constexpr long rgb(int r, int g, int b) {
    return r + 256L * g + 65536L * b;
}
QColor colour(long value);
long value(const QColor& colour);

// Whether the bit `mask` is set in `source`: the quotient, cut toward zero, is odd and positive.
bool contains_bit(long source, long mask);

struct Channels {
    int r = 0, g = 0, b = 0;
    bool operator==(const Channels&) const = default;
};
// The low, middle and high byte of a colour value from 0 to 0xFFFFFF; outside it the high part goes on growing.
Channels split(long colour);

// Left, top, right and bottom; right and bottom lie just outside. Top may exceed bottom: then it covers the rows in
// between.
struct Edges {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Edges&) const = default;
    QRect rect() const; // the rows and columns covered, whichever way round the edges are
};

// One solid band of a gradient; a later band paints over an earlier one.
struct Band {
    Edges edges;
    long colour = 0;
    bool operator==(const Band&) const = default;
};

// The styles of a look's highlighted item, the values of its `menustyle`, named once for both looks. The two looks
// number them differently, and a value is read by the look that holds it: each style carries its number in the super
// menu and in the start menu, `absent` where that look lacks the style.
struct HighlightStyle {
    short super_menu, start_menu;
};
constexpr short absent = -1;
constexpr HighlightStyle style_normal{0, 1}, style_hgradient{1, absent}, style_background{absent, 2},
    style_gradient{absent, 3}, style_vgradient{2, 4}, style_vheadergradient{3, 5}, style_vedgegradient{4, 6},
    style_officexp{5, 7}, style_officexp2{6, 8}, style_terminal_xp{7, 9}, style_acrobat_xp{8, absent},
    style_gradient_xp{9, absent}, style_color_infobk{10, 10};

// The styles of the other items, the values of a look's `menubkstyle`: the same numbers in both looks, and the blue
// band in the super menu alone. In the start menu only the white style changes anything: it sets a blank before
// every text.
enum BackgroundStyle : short {
    style_bknormal = 0,
    style_bkwhite = 1,
    style_bkgray = 2,
    style_bkgray_xp = 3,
    style_bkamb = 4,
    style_bkblueband = 5,
};

// The highlight styles of the super menu's gradients: columns left to right, rows top to bottom, rows over the top
// half then one band, and rows over the top half mirrored toward the bottom. Any other code fills in `from`.
enum class SuperGradient { across = 1, down = 2, header = 3, edges = 4 };
// One band per pixel row or column. A rectangle too small to hold a band gets none.
std::vector<Band> super_gradient(const Edges& rect, long from, long to, int code);

// The start menu's gradients: 19 bands down (4), 10 bands over the top half then one band (5), 10 bands mirrored
// (6), and 29 bands across for any other code. The band thickness is cut, so the last band falls short.
std::vector<Band> start_gradient(const Edges& rect, long from, long to, int code);

// The system colours that the menus name, taken from the palette of the menu being painted.
enum SystemColour {
    desktop = 1,
    active_caption = 2,
    inactive_caption = 3,
    menu = 4,
    menu_text = 7,
    highlight = 13,
    highlight_text = 14,
    button_face = 15,
    button_shadow = 16,
    button_highlight = 20,
    info_background = 24,
    menu_bar = 30,
};
QColor system(SystemColour index, const QPalette& palette);

// Text placements, as flags of the same values as the menus name them.
enum TextFlags {
    left_top = 0,
    centred = 1,
    right_top = 2,
    middle = 4,
    bottom = 8,
    one_line = 32,
    hide_marks = 0x100000,
};

// Paints on a QPainter as the menus' measures are given: fills, 1-pixel lines without their end point, framed
// rectangles, texts whose "&" marks a letter, icons at a size. It keeps a text colour, as a device would, that a
// text is drawn in until it is set again.
class Canvas {
public:
    Canvas(QPainter& painter, const QPalette& palette, const QFont& font);

    QColor system(SystemColour index) const { return menu_paint::system(index, palette_); }
    void fill(const Edges& edges, const QColor& colour);
    void fill(const std::vector<Band>& bands);
    void line(int x1, int y1, int x2, int y2, const QColor& colour); // horizontal or vertical
    // A 1-pixel frame in `pen` around the inside filled with `brush`.
    void framed(const Edges& edges, const QColor& pen, const QColor& brush);
    // The same with corners rounded off, filled white as a menu's device is.
    void rounded(const Edges& edges, const QColor& pen);
    // The inner raised edge: light on the left and top, shadow on the right and bottom.
    void raised(const Edges& edges);
    void set_text_colour(const QColor& colour) { text_colour_ = colour; }
    QColor text_colour() const { return text_colour_; }
    void text(const QString& text, const Edges& edges, int flags);
    // A disabled text: a light copy a pixel right of and below the text in the shadow colour, which stays set.
    void etched(const QString& text, const Edges& edges, int flags);
    void icon(const QIcon& icon, int x, int y, int size, bool disabled = false);
    // The icon's shape filled in `colour`.
    void shadow(const QIcon& icon, int x, int y, int size, const QColor& colour);
    QPainter& painter() { return painter_; }

private:
    QPainter& painter_;
    QPalette palette_;
    QColor text_colour_;
};

// A 6 x 6 square in the highlight colour inside a rounded frame, placed by the item's left and top and the menu
// line's height.
void draw_check(Canvas& canvas, const Edges& item, int menu_line);
// The item text at the top left, the shortcut at the top right 12 pixels in; a disabled one etched.
void draw_texts(Canvas& canvas, const QString& text, const QString& shortcut, Edges edges, bool enabled);

// The height of one menu-bar line in the font of the menus, and the width of the default check mark.
int menu_line(const QFont& font);
inline constexpr int check_width = 13;

// The text and the shortcut of a menu item's whole text, split at its first tab.
std::pair<QString, QString> split_at_tab(const QString& text);
// The arrow at the right end of an item that opens a submenu, as the menus of the program's other windows show it.
void draw_submenu_arrow(const QStyle& style, const QStyleOptionMenuItem& item, QPainter& painter,
                        const QWidget* widget);
// A menu item's whole text as its menu shows it: the text, and after a tab the shortcut unless the text has a tab.
QString whole_text(const QAction& action);
// The picture of that name as a menu shows it: found as the program's other pictures are, except that an office's own
// bitmap is stretched to 16 x 16 and the colour of its top-left pixel becomes transparent.
QIcon menu_icon(const QString& name);
// The name of the picture that an action shows on a toolbar, kept in this property of the action.
inline constexpr char picture_property[] = "toolbaritemname";

// What the two menu looks share: the colours of their gradients, which start from the highlight and menu colours,
// and the menus they were given, whose items reach their edges and which take back their own look when it goes.
class MenuLook : public QProxyStyle {
public:
    ~MenuLook() override;

    long color_start = 0; // colour values, red in the low byte
    long color_end = 0;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;

protected:
    explicit MenuLook(QObject* owner);
    void take(QWidget* widget);

private:
    QList<QPointer<QWidget>> taken_;
};

} // namespace menu_paint
