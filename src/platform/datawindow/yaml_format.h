#pragma once

#include "platform/datawindow/definition.h"

#include <yaml-cpp/yaml.h>

// Both throw Error.
YAML::Node load_yaml(const QByteArray& text);
Definition read_definition(const QString& name, const YAML::Node& entry);
