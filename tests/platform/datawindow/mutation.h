#pragma once

#include <QRandomGenerator>
#include <QString>

// `text` with a few pieces dropped, repeated or replaced by troublesome characters.
inline QString mutated(QString text, QRandomGenerator& random) {
    static const QString troublesome = "()[]{}'\"*&!:,-~#?|%^\\\n 09e.张";
    for (int changes = random.bounded(1, 4); changes > 0 && !text.isEmpty(); --changes) {
        const auto anywhere = [&] { return random.bounded(text.size()); };
        const qsizetype place = anywhere();
        const int length = random.bounded(1, 12);
        switch (random.bounded(3)) {
        case 0: text.remove(place, length); break;
        case 1: text.insert(place, text.mid(anywhere(), length)); break;
        default: text[place] = troublesome[random.bounded(troublesome.size())];
        }
    }
    return text;
}
