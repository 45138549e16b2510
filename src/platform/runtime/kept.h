#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QVarLengthArray>

#include <bit>
#include <concepts>
#include <functional>

class QPainter;
class QRect;

// The pictures kept of what has been painted while the program runs. Laying down letters is most of what painting a
// text costs, and windows paint the same captions, nodes, buttons and cells each time they open, so those that stand on
// a ground of one opaque colour are painted once and laid down again as copies (`window_open` and `chart_open` in
// docs/speed.md). Each is found by all that it looks like, and all of them together keep within a budget, the least
// recently used going first.
namespace kept {

// What the pictures kept here may come to, in bytes, and what Qt may keep of its own pictures, the style's and the
// icons': 64 MB together. The windows of the menus keep some 19 MB, and the chart of a building of 2,000 units 27 MB
// once it has been scrolled through (docs/speed.md).
inline constexpr qsizetype budget = 56 << 20;
inline constexpr qsizetype qt_budget = 8 << 20;

// One sort of thing that is kept, told apart from every other sort that paints through here: each is a constant of
// its own, made once, such as `const kept::Kind grid_heading("grid heading")`.
class Kind {
public:
    explicit Kind(const char* name);
    int id() const { return id_; }
    const char* name() const { return name_; }

private:
    int id_;
    const char* name_;
};

// A number that a look depends on, whole or not, kept bit for bit.
struct Number {
    template <std::integral Whole>
    Number(Whole whole) : bits(qint64(whole)) {}
    template <class Named>
    requires std::is_enum_v<Named> Number(Named named) : bits(qint64(named)) {}
    template <class Named>
    Number(QFlags<Named> flags) : bits(qint64(flags.toInt())) {}
    Number(double fraction) : bits(std::bit_cast<qint64>(fraction)) {}
    qint64 bits;
};

// What a thing looks like as far as the caller paints it: its kind, and the numbers and texts that it names, each in
// its own place.
struct Look {
    Look(const Kind& kind, std::initializer_list<Number> numbers = {}, std::initializer_list<QString> texts = {});
    Look& operator<<(Number number) {
        numbers.append(number.bits);
        return *this;
    }

    int kind;
    QVarLengthArray<qint64, 12> numbers;
    // The one that sets most looks of its kind apart first.
    QVarLengthArray<QString, 4> texts;
    bool operator==(const Look&) const = default;
};

// What a kept picture looks like: all that its painting depends on.
struct Key {
    Look look;
    QSize size;
    qreal ratio = 1;
    QRgb ground = 0;
    QFont font;
    QRgb pen = 0;
    qreal pen_width = 0;
    int pen_style = Qt::NoPen;
    bool operator==(const Key&) const = default;
};
// By what most often sets looks apart, which is quicker than by all of it: the font, the fractions and all texts but
// the first are left to the comparison.
size_t qHash(const Look& look, size_t seed = 0);
size_t qHash(const Key& key, size_t seed = 0);

// The picture kept of that look, if any.
const QPixmap* find(const Key& key);
// Keeps `picture` for `key`, within the budget, and gives it back.
QPixmap keep(const Key& key, const QPixmap& picture);
// The bytes that the kept pictures take.
qsizetype held();
// Lets go of every kept picture.
void forget();

// Paints what `paint` draws within `area`, onto a ground of one opaque colour, as a picture that is kept and laid down
// again wherever the same look is painted. `look` names all that `paint` draws beyond the painter's font and pen, the
// area's size and the ground. The picture's painter takes only the font and the pen: it starts with no brush and with
// a painter's own render hints and layout direction, so `paint` sets whatever else it paints with. The area must hold
// the ground and nothing else as it is painted, as the picture covers it whole; where the painter does not set
// pictures down pixel for pixel, or the ground shows through, or the painter blends what it paints otherwise than
// opaquely over what is there, `paint` paints in place.
void paint(QPainter& painter, const QRect& area, const QColor& ground, Look look,
           const std::function<void(QPainter&)>& paint);

} // namespace kept
