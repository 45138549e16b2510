#pragma once

#include "platform/datawindow/definition.h"

#include <yaml-cpp/yaml.h>

// Both throw Error. A text whose aliases stand for more nodes than it has bytes, or that nests deeper than any
// definition, is refused as it is loaded, so that whatever it says, reading it takes work in proportion to its size.
YAML::Node load_yaml(const QByteArray& text);
Definition read_definition(const QString& name, const YAML::Node& entry);
