#pragma once

#include "platform/core/error.h"
#include "platform/datawindow/definition.h"

#include "platform/datawindow/yaml_tree.h"

// Whose text is read: the program's own definitions, compiled in, or any other.
enum class YamlSource { outside, program };

// What load_yaml throws for a text whose texts, with what its aliases stand for written out, hold more letters than it
// may: it is too large, as the same written out would be, rather than damaged.
class TooLargeWrittenOut : public Error {
public:
    using Error::Error;
};

// Both throw Error, saying in the operator's words what is wrong, and where. A text from outside whose aliases stand
// for more nodes than it has bytes, or that nests deeper than any definition, is refused as it is loaded, so that
// whatever it says, reading it takes work in proportion to its size. One whose texts, with what its aliases stand for
// written out, hold more than `most_letters` letters is refused so too, with TooLargeWrittenOut. The program's own are
// read as they stand, at every start.
yaml::Node load_yaml(const QByteArray& text, YamlSource source = YamlSource::outside,
                     qsizetype most_letters = std::numeric_limits<qsizetype>::max());
Definition read_definition(const QString& name, const yaml::Node& entry);
