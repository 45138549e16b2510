#pragma once

#include "platform/core/error.h"
#include "platform/core/value.h"

#include "platform/datawindow/yaml_tree.h"
#include <QMarginsF>
#include <QRectF>

#include <QStringList>

// Plain values from YAML nodes, and back as YAML of one line. Reading throws Error.
namespace yaml {

using Check = std::optional<std::pair<Value, Value>>;
using CodeTable = std::vector<std::pair<Value, QString>>;

// The entries of a map in their order, with "<<" merged in.
std::vector<std::pair<Node, Node>> entries(const Node& map);
std::vector<Node> items(const Node& sequence);
QString text_of(const Node& scalar);
// The place of the scalar among `words`.
int choice(const Node& scalar, const QStringList& words);

void read(const Node& node, QString& text);
void read(const Node& node, bool& flag);
void read(const Node& node, std::optional<bool>& flag);
void read(const Node& node, int& number);
void read(const Node& node, double& number);
void read(const Node& node, Value& value);
void read(const Node& node, QStringList& texts);
void read(const Node& node, QSizeF& paper);
void read(const Node& node, QRectF& rectangle);
void read(const Node& node, QMarginsF& margins);
void read(const Node& node, Check& check);
void read(const Node& node, CodeTable& table);

QString write(const QString& text);
QString write(bool flag);
QString write(const std::optional<bool>& flag);
QString write(int number);
QString write(double number);
QString write(const Value& value);
QString write(const QStringList& texts);
QString write(const QSizeF& paper);
QString write(const QRectF& rectangle);
QString write(const QMarginsF& margins);
QString write(const Check& check);
QString write(const CodeTable& table);

// `written` and the colon after it, as a map's key on a line that goes on at `indent`. A reader takes a key of one line
// to be at most 1,024 bytes long, so a longer one is marked "?" and its colon starts the next line.
QString as_key(const QString& written, QStringView indent = u" ");

inline QString as_sequence(const QStringList& written) {
    return "[" + written.join(", ") + "]";
}

inline QString as_map(const QStringList& written) {
    return "{" + written.join(", ") + "}";
}

} // namespace yaml
