#include "platform/runtime/kept.h"

#include "platform/runtime/look.h"
#include "platform/runtime/memo.h"

#include <QPainter>

#include <atomic>

namespace {

// The pictures themselves, whose cost is their bytes.
kept::Memo<kept::Key, QPixmap>& pictures() {
    static kept::Memo<kept::Key, QPixmap> all(kept::budget);
    return all;
}

qsizetype bytes_of(const QPixmap& picture) {
    return qsizetype(picture.width()) * picture.height() * picture.depth() / 8;
}

} // namespace

kept::Kind::Kind(const char* name) : name_(name) {
    static std::atomic<int> kinds = 0;
    id_ = ++kinds;
}

kept::Look::Look(const Kind& kind, std::initializer_list<Number> numbers, std::initializer_list<QString> texts)
    : kind(kind.id()), texts(texts) {
    for (const Number number : numbers)
        this->numbers.append(number.bits);
}

size_t kept::qHash(const Look& look, size_t seed) {
    seed = qHashRange(look.numbers.begin(), look.numbers.end(), qHashMulti(seed, look.kind, look.numbers.size()));
    return look.texts.isEmpty() ? seed : qHashMulti(seed, look.texts.size(), look.texts.front());
}

size_t kept::qHash(const Key& key, size_t seed) {
    return qHashMulti(seed, key.look, key.size.width(), key.size.height(), key.ground, key.pen);
}

const QPixmap* kept::find(const Key& key) {
    return pictures().find(key);
}

QPixmap kept::keep(const Key& key, const QPixmap& picture) {
    return pictures().keep(key, picture, bytes_of(picture));
}

qsizetype kept::held() {
    return pictures().cost();
}

void kept::forget() {
    pictures().clear();
}

void kept::paint(QPainter& painter, const QRect& area, const QColor& ground, Look look,
                 const std::function<void(QPainter&)>& paint) {
    if (!look::moves_by_whole_pixels(painter) || ground.alpha() != 255 || area.isEmpty() || painter.opacity() != 1 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return paint(painter);
    const QPen& pen = painter.pen();
    // The picture is made at a ratio of 1, as it is laid down only where the painter does not scale.
    const Key key{std::move(look), area.size(),     1, ground.rgba(), painter.font(), pen.color().rgba(),
                  pen.widthF(),    int(pen.style())};
    if (const QPixmap* found = find(key))
        return painter.drawPixmap(area.topLeft(), *found);
    QPixmap picture(area.size());
    picture.fill(ground);
    QPainter onto(&picture);
    onto.setFont(painter.font());
    onto.setPen(pen);
    onto.translate(-area.topLeft());
    paint(onto);
    onto.end();
    painter.drawPixmap(area.topLeft(), keep(key, picture));
}
