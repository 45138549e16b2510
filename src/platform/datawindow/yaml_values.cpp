#include "platform/datawindow/yaml_values.h"

#include "platform/core/text.h"
#include "platform/core/work.h"

#include <QLocale>
#include <cmath>

namespace yaml {
namespace {

constexpr int max_merges = 32;
constexpr double max_number = 1e9;

void gather(const Node& map, std::vector<std::pair<Node, Node>>& all, int& merges) {
    if (map.IsNull())
        return;
    if (!map.IsMap())
        throw Error("应为“名称: 值”的形式");
    std::vector<std::pair<Node, Node>> merged;
    std::set<std::string> own;
    for (const auto& entry : map) {
        if (entry.first.Scalar() != "<<" || entry.first.Tag() != "?") {
            own.insert(std::string(entry.first.Scalar()));
            continue;
        }
        for (const Node& other : entry.second.IsSequence() ? items(entry.second) : std::vector<Node>{entry.second}) {
            if (++merges > max_merges)
                throw Error("合并的层次太多");
            gather(other, merged, merges);
        }
    }
    for (const auto& entry : merged) {
        if (own.insert(std::string(entry.first.Scalar())).second)
            all.push_back(entry);
    }
    for (const auto& entry : map) {
        if (entry.first.Scalar() != "<<" || entry.first.Tag() != "?")
            all.emplace_back(entry.first, entry.second);
    }
}

template <class Item, std::size_t count>
std::array<Item, count> exactly(const Node& sequence) {
    const std::vector<Node> nodes = items(sequence);
    if (nodes.size() != count)
        throw Error(QString("应有 %1 个值").arg(count));
    std::array<Item, count> all{};
    for (std::size_t i = 0; i < count; ++i)
        read(nodes[i], all[i]);
    return all;
}

} // namespace

std::vector<std::pair<Node, Node>> entries(const Node& map) {
    std::vector<std::pair<Node, Node>> all;
    int merges = 0;
    gather(map, all, merges);
    work::nodes_read.add(static_cast<std::int64_t>(all.size()) * 2);
    return all;
}

std::vector<Node> items(const Node& sequence) {
    if (!sequence.IsSequence() && !sequence.IsNull())
        throw Error("应为列表");
    std::vector<Node> all;
    for (const Node& item : sequence)
        all.push_back(item);
    work::nodes_read.add(static_cast<std::int64_t>(all.size()));
    return all;
}

QString text_of(const Node& scalar) {
    if (!scalar.IsScalar() && !scalar.IsNull())
        throw Error("应为单个值");
    const std::string_view text = scalar.Scalar();
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

int choice(const Node& scalar, const QStringList& words) {
    const qsizetype place = words.indexOf(text_of(scalar));
    if (place < 0)
        throw Error(QString("“%1”不是 %2 之一").arg(excerpt(text_of(scalar)), words.join("、")));
    return static_cast<int>(place);
}

void read(const Node& node, QString& text) {
    text = text_of(node);
}

void read(const Node& node, bool& flag) {
    flag = choice(node, {"false", "true"}) == 1;
}

void read(const Node& node, std::optional<bool>& flag) {
    read(node, flag.emplace());
}

void read(const Node& node, int& number) {
    double any = 0;
    read(node, any);
    number = static_cast<int>(any);
    if (number != any)
        throw Error(QString("“%1”不是整数").arg(excerpt(text_of(node))));
}

void read(const Node& node, double& number) {
    bool ok = false;
    number = text_of(node).toDouble(&ok);
    if (!ok || !(std::abs(number) <= max_number))
        throw Error(QString("“%1”不是有效的数字").arg(excerpt(text_of(node))));
}

// A bare scalar is a number only if that loses nothing: 001 stays a text.
void read(const Node& node, Value& value) {
    const QString text = text_of(node);
    const auto number = Decimal::parse(text);
    const bool bare = node.Tag() == "?";
    if (node.IsNull())
        value = null;
    else if (node.Tag() == "!date")
        value = DateTime::parse(text);
    else if (bare && (text == u"true" || text == u"false"))
        value = text == u"true";
    else
        value = bare && number && number->text() == text ? Value(*number) : Value(text);
}

void read(const Node& node, QStringList& texts) {
    texts.clear();
    for (const Node& item : node.IsScalar() ? std::vector{node} : items(node))
        texts << text_of(item);
}

void read(const Node& node, QSizeF& paper) {
    if (node.IsScalar()) {
        const QSizeF sizes[] = {{297, 420}, {210, 297}, {148, 210}, {250, 353}, {176, 250}, {215.9, 279.4}};
        paper = sizes[choice(node, {"A3", "A4", "A5", "B4", "B5", "Letter"})];
    } else {
        paper = std::make_from_tuple<QSizeF>(exactly<double, 2>(node));
    }
}

void read(const Node& node, QRectF& rectangle) {
    rectangle = std::make_from_tuple<QRectF>(exactly<double, 4>(node));
}

void read(const Node& node, QMarginsF& margins) {
    margins = std::make_from_tuple<QMarginsF>(exactly<double, 4>(node));
}

void read(const Node& node, Check& check) {
    if (node.IsSequence()) {
        const auto [on, off] = exactly<Value, 2>(node);
        check.emplace(on, off);
    } else {
        bool wanted = false;
        read(node, wanted);
        check = wanted ? Check({1, 0}) : std::nullopt;
    }
}

// A list holds words that are stored as they are shown.
void read(const Node& node, CodeTable& table) {
    table.clear();
    const auto add = [&](const Node& stored, const Node& shown) {
        read(stored, table.emplace_back(null, text_of(shown)).first);
    };
    if (node.IsSequence()) {
        for (const Node& word : node)
            add(word, word);
    } else {
        for (const auto& [stored, shown] : entries(node))
            add(stored, shown);
    }
}

QString write(const QString& text) {
    static const QRegularExpression word(R"(\A(?!(?i:null|true|false)\z)[A-Za-z_\p{Han}][\w\p{Han}]*\z)");
    if (word.match(text).hasMatch())
        return text;
    QString quoted = "\"";
    for (const QChar character : text) {
        if (character == u'"' || character == u'\\')
            quoted += QString(u'\\') + character;
        else if (character == u'\n')
            quoted += "\\n";
        else if (character.isPrint() || character.isSurrogate())
            quoted += character;
        else
            quoted += QString("\\u%1").arg(int{character.unicode()}, 4, 16, QChar(u'0'));
    }
    return quoted + u'"';
}

QString as_key(const QString& written, QStringView indent) {
    constexpr qsizetype longest_plain_key = 1000;
    if (written.toUtf8().size() <= longest_plain_key)
        return written + u':';
    return "? " + written + indent.toString() + u':';
}

QString write(bool flag) {
    return flag ? "true" : "false";
}

QString write(const std::optional<bool>& flag) {
    return write(flag.value_or(false));
}

QString write(int number) {
    return QString::number(number);
}

QString write(double number) {
    return QString::number(number, 'g', QLocale::FloatingPointShortest);
}

QString write(const Value& value) {
    switch (value.type()) {
    case Type::null: return "~";
    case Type::number: return value.text();
    case Type::datetime: return "!date " + write(value.text());
    case Type::text: break;
    }
    return write(value.text());
}

QString write(const QStringList& texts) {
    QStringList written;
    for (const QString& text : texts)
        written << write(text);
    return as_sequence(written);
}

QString write(const QSizeF& paper) {
    return as_sequence({write(paper.width()), write(paper.height())});
}

QString write(const QRectF& r) {
    return as_sequence({write(r.x()), write(r.y()), write(r.width()), write(r.height())});
}

QString write(const QMarginsF& m) {
    return as_sequence({write(m.left()), write(m.top()), write(m.right()), write(m.bottom())});
}

QString write(const Check& check) {
    return check ? as_sequence({write(check->first), write(check->second)}) : write(false);
}

QString write(const CodeTable& table) {
    QStringList written;
    for (const auto& [stored, shown] : table)
        written << as_key(write(stored)) + " " + write(shown);
    return as_map(written);
}

} // namespace yaml
