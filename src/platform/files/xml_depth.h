#pragma once

#include <QXmlStreamReader>

// How many elements are open as a reader goes through a part of a workbook or a document. An office suite's parts nest
// a few dozen deep at most, while the reader keeps each element that is open and a letter is written again as it nests:
// a part of some kilobytes that nested some hundred thousand deep would take a hundred megabytes, and make a letter
// that a word processor cannot open.
class ElementDepth {
public:
    static constexpr int deepest = 256;

    // Takes the token that `xml` has just read; false once more elements are open than `deepest`.
    bool follow(const QXmlStreamReader& xml) {
        if (xml.isStartElement())
            return ++open_ <= deepest;
        if (xml.isEndElement())
            --open_;
        return true;
    }

private:
    int open_ = 0;
};
