#include "platform/datawindow/yaml_format.h"

#include "platform/core/text.h"
#include "platform/core/work.h"
#include "platform/datawindow/yaml_values.h"
#include "platform/db/sql.h"

#include <unordered_map>
#include <yaml-cpp/depthguard.h>
#include <yaml-cpp/exceptions.h>

// The stored form of a definition. Each struct has one table of properties, which serves reading and writing.

namespace yaml {
namespace {

using yaml::read;
using yaml::write;

// One key of an Owner. `write` gives nothing where the key can be left out, and is missing for a mere shorthand.
template <class Owner>
struct Property {
    QString key;
    std::function<void(const Node&, Owner&)> read;
    std::function<QString(const Owner&)> write;
};
template <class Owner>
using Properties = std::vector<Property<Owner>>;

template <class Owner>
const Properties<Owner>& properties();

// The words for an enumeration, in its order.
QStringList words(Style) {
    return {"grid", "form", "report", "page", "crosstab", "graph"};
}
QStringList words(Align) {
    return {"automatic", "left", "centre", "right", "justified"};
}
QStringList words(Band) {
    return {"header", "detail", "summary", "footer"};
}
QStringList words(Type) {
    return {"null", "number", "text", "datetime"};
}
QStringList words(FormItem::Kind) {
    return {"field", "button", "text", "gap"};
}
QStringList words(PageObject::Kind) {
    return {"text", "column", "compute", "line", "box", "picture"};
}

template <class T>
concept Worded = std::is_enum_v<T>;
template <class T>
concept Tabled = std::is_aggregate_v<T>;
using BandHeights = decltype(Definition::bands);

void read(const Node& node, FormItem& item);
void read(const Node& node, FormRow& row);
void read(const Node& node, ColumnDef& column);
QString write(const FormRow& row);

// Puts `place` before the message of any Error from `work`.
void within(const QString& place, const std::function<void()>& work) {
    try {
        work();
    } catch (const Error& error) {
        throw Error(place + "：" + error.text());
    }
}

template <Worded Enum>
void read(const Node& node, Enum& value) {
    value = static_cast<Enum>(choice(node, words(value)));
}

template <Worded Enum>
QString write(Enum value) {
    return words(value).at(static_cast<int>(value));
}

// In the order of the table, whatever the order of the keys.
template <class Owner>
void read_properties(const Node& node, Owner& owner) {
    std::map<QString, Node> given;
    for (const auto& [key, value] : entries(node)) {
        if (std::ranges::count(properties<Owner>(), text_of(key), &Property<Owner>::key) == 0)
            throw Error("未知的属性 " + excerpt(text_of(key)));
        if (!given.emplace(text_of(key), value).second)
            throw Error("重复的属性 " + excerpt(text_of(key)));
    }
    for (const Property<Owner>& property : properties<Owner>()) {
        if (const auto found = given.find(property.key); found != given.end())
            within(property.key, [&] { property.read(found->second, owner); });
    }
}

template <class Owner>
QStringList write_properties(const Owner& owner) {
    QStringList written;
    for (const Property<Owner>& property : properties<Owner>()) {
        if (const QString value = property.write ? property.write(owner) : QString(); !value.isEmpty())
            written << property.key + (value.startsWith(u'\n') ? ":" : ": ") + value;
    }
    return written;
}

template <Tabled Owner>
void read(const Node& node, Owner& owner) {
    read_properties(node, owner);
}

template <Tabled Owner>
QString write(const Owner& owner) {
    return as_map(write_properties(owner));
}

template <class Item>
void read(const Node& node, std::vector<Item>& all) {
    all.clear();
    for (const Node& item : items(node))
        read(item, all.emplace_back());
}

template <class Item>
QString write(const std::vector<Item>& all) {
    QStringList written;
    for (const Item& item : all)
        written << write(item);
    return as_sequence(written);
}

void read(const Node& node, BandHeights& heights) {
    for (const auto& [band, height] : entries(node))
        read(height, heights.at(choice(band, words(Band()))));
}

QString write(const BandHeights& heights) {
    QStringList written;
    for (const double height : heights)
        written << words(Band()).at(written.size()) + ": " + write(height);
    return as_map(written);
}

template <class Owner, class Member>
Property<Owner> property(const char* key, Member Owner::*member) {
    return {key, [member](const Node& node, Owner& owner) { read(node, owner.*member); },
            [member](const Owner& owner) {
                static const Owner defaults{};
                return owner.*member == defaults.*member ? QString() : write(owner.*member);
            }};
}

// Columns and page objects: a map by name, which changes the inherited ones and adds the others.
template <class Item>
Property<Definition> by_name(const char* key, std::vector<Item> Definition::*member, Item (*make)(const QString&)) {
    return {key,
            [=](const Node& node, Definition& owner) {
                std::vector<Item>& all = owner.*member;
                const auto inherited = std::ssize(all);
                for (const auto& entry : entries(node)) {
                    const QString name = text_of(entry.first);
                    const auto found = std::ranges::find(all.begin(), all.begin() + inherited, name, &Item::name);
                    Item& item = found != all.begin() + inherited ? *found : all.emplace_back(make(name));
                    within(excerpt(name), [&] { read(entry.second, item); });
                }
            },
            [=](const Definition& owner) {
                QString lines;
                for (const Item& item : owner.*member)
                    lines += "\n    " + as_key(write(item.name), u"\n    ") + " " + write(item);
                return lines;
            }};
}

// "varchar(20)", "decimal(12,2)", "decimal(2)" for two places, "integer", "datetime".
void read_type(const Node& node, ColumnDef& column) {
    static const QRegularExpression form(R"(^(\w+) *(?:\( *(\d{1,5}) *(?:, *(\d{1,2}) *)?\))?$)");
    const auto match = form.match(text_of(node));
    const QString word = match.captured(1);
    const auto is = [&](const QStringList& any) { return any.contains(word); };
    column.length = match.captured(2).toInt();
    column.places = -1;
    if (is({"text", "char", "varchar", "string"})) {
        column.type = Type::text;
    } else if (is({"datetime", "date"})) {
        column.type = Type::datetime;
    } else if (is({"integer", "int", "long", "flag"})) {
        column.type = Type::number;
        column.places = 0;
    } else if (is({"number", "decimal", "numeric"})) {
        column.type = Type::number;
        if (match.hasCaptured(3))
            column.places = match.captured(3).toInt();
        else if (match.hasCaptured(2))
            column.places = std::exchange(column.length, 0);
    } else {
        throw Error("未知的类型 " + excerpt(text_of(node)));
    }
}

#define PROPERTY(member) property(#member, &Owner::member)

template <>
const Properties<ColumnDef>& properties() {
    using Owner = ColumnDef;
    static const Properties<Owner> table{
        PROPERTY(label),      {"type", read_type, PROPERTY(type).write},
        PROPERTY(length),     PROPERTY(places),
        PROPERTY(compute),    PROPERTY(initial),
        PROPERTY(required),   PROPERTY(if_blank),
        PROPERTY(lowest),     PROPERTY(highest),
        PROPERTY(update),     PROPERTY(over),
        PROPERTY(suffix),     PROPERTY(tag),
        PROPERTY(hidden),     PROPERTY(width),
        PROPERTY(align),      PROPERTY(mask),
        PROPERTY(total),      PROPERTY(suppress_repeats),
        PROPERTY(protect),    PROPERTY(visible),
        PROPERTY(colour),     PROPERTY(background),
        PROPERTY(border),     PROPERTY(bold),
        PROPERTY(mask_by),    PROPERTY(read_only),
        PROPERTY(tab_order),  PROPERTY(lines),
        PROPERTY(password),   PROPERTY(upper),
        PROPERTY(check),      PROPERTY(values),
        PROPERTY(radio),      PROPERTY(list),
        PROPERTY(list_code),  PROPERTY(list_display),
        PROPERTY(list_where), PROPERTY(free_text),
        PROPERTY(repeats_by),
    };
    return table;
}

// `button: pick` is short for `kind: button, name: pick`.
template <class Owner>
Property<Owner> shorthand(typename Owner::Kind kind, QString Owner::*member) {
    return {write(kind), [=](const Node& node, Owner& owner) {
                owner.kind = kind;
                read(node, owner.*member);
            }};
}

template <>
const Properties<FormItem>& properties() {
    using Owner = FormItem;
    static const Properties<Owner> table{
        {"text", shorthand(Owner::Kind::text, &Owner::text).read, PROPERTY(text).write},
        shorthand(Owner::Kind::field, &Owner::name),
        shorthand(Owner::Kind::button, &Owner::name),
        {"kind", PROPERTY(kind).read, [](const Owner& item) { return write(item.kind); }},
        PROPERTY(name),
        PROPERTY(visible),
        PROPERTY(span),
    };
    return table;
}

template <>
const Properties<FormRow>& properties() {
    using Owner = FormRow;
    static const Properties<Owner> table{PROPERTY(section), PROPERTY(items)};
    return table;
}

template <>
const Properties<GroupDef>& properties() {
    using Owner = GroupDef;
    static const Properties<Owner> table{PROPERTY(by), PROPERTY(header), PROPERTY(trailer), PROPERTY(new_page)};
    return table;
}

template <>
const Properties<Paper>& properties() {
    using Owner = Paper;
    static const Properties<Owner> table{PROPERTY(size), PROPERTY(landscape), PROPERTY(margins), PROPERTY(zoom)};
    return table;
}

// Until it says otherwise, an object shows the column that it is named after.
PageObject new_object(const QString& name) {
    return {.name = name, .kind = PageObject::Kind::column, .content = name};
}

template <>
const Properties<PageObject>& properties() {
    using Owner = PageObject;
    using Kind = Owner::Kind;
    static const Properties<Owner> table{
        shorthand(Kind::text, &Owner::content),
        shorthand(Kind::column, &Owner::content),
        shorthand(Kind::compute, &Owner::content),
        shorthand(Kind::picture, &Owner::content),
        {"kind",
         [](const Node& node, Owner& object) {
             const bool showed_column = object.kind == Kind::column;
             read(node, object.kind);
             if (showed_column && object.kind != Kind::column)
                 object.content.clear();
         },
         [](const Owner& object) { return object.kind == Kind::column ? QString() : write(object.kind); }},
        {"content", PROPERTY(content).read,
         [](const Owner& object) {
             const QString implied = object.kind == Kind::column ? object.name : QString();
             return object.content == implied ? QString() : write(object.content);
         }},
        PROPERTY(band),
        PROPERTY(at),
        PROPERTY(label),
        PROPERTY(mask),
        PROPERTY(font),
        PROPERTY(size),
        PROPERTY(bold),
        PROPERTY(italic),
        PROPERTY(underline),
        PROPERTY(strikeout),
        PROPERTY(align),
        PROPERTY(wrap),
        PROPERTY(leading),
        PROPERTY(blanks),
        PROPERTY(new_page),
        PROPERTY(with_next),
        PROPERTY(preprinted),
        PROPERTY(visible),
        PROPERTY(colour),
        PROPERTY(background),
        PROPERTY(border),
        PROPERTY(tag),
    };
    return table;
}

template <>
const Properties<CrosstabDef>& properties() {
    using Owner = CrosstabDef;
    static const Properties<Owner> table{PROPERTY(rows), PROPERTY(columns), PROPERTY(values)};
    return table;
}

template <>
const Properties<GraphDef>& properties() {
    using Owner = GraphDef;
    static const Properties<Owner> table{
        PROPERTY(type),           PROPERTY(category),    PROPERTY(value),       PROPERTY(series),
        PROPERTY(category_label), PROPERTY(value_label), PROPERTY(percentages), PROPERTY(spacing),
        PROPERTY(colour),         PROPERTY(background),  PROPERTY(fills),       PROPERTY(outlines),
    };
    return table;
}

template <>
const Properties<Definition>& properties() {
    using Owner = Definition;
    static const Properties<Owner> table{
        {"like", [](const Node& node, Owner& owner) { owner = definition(text_of(node)); }},
        PROPERTY(style),
        PROPERTY(title),
        PROPERTY(select),
        // One made `like` another reads only some of that one's rows: both conditions hold.
        {"where",
         [](const Node& node, Owner& owner) {
             QString own;
             read(node, own);
             owner.where =
                 owner.where.isEmpty() ? own : (Sql::from_source(owner.where) && Sql::from_source(own)).text();
         },
         PROPERTY(where).write},
        PROPERTY(order),
        PROPERTY(source),
        PROPERTY(rows),
        PROPERTY(value_order),
        PROPERTY(arguments),
        PROPERTY(keys),
        PROPERTY(update),
        PROPERTY(key),
        PROPERTY(sort),
        PROPERTY(filter),
        by_name<ColumnDef>("columns", &Owner::columns, [](const QString& name) { return ColumnDef{.name = name}; }),
        PROPERTY(code),
        PROPERTY(display),
        PROPERTY(offer),
        PROPERTY(layout),
        PROPERTY(across),
        PROPERTY(header),
        PROPERTY(footer),
        PROPERTY(groups),
        PROPERTY(trailer),
        PROPERTY(paper),
        PROPERTY(bands),
        by_name("objects", &Owner::objects, new_object),
        PROPERTY(overprint),
        PROPERTY(crosstab),
        PROPERTY(graph),
    };
    return table;
}

#undef PROPERTY

// A lone text is the label.
void read(const Node& node, ColumnDef& column) {
    if (node.IsScalar())
        column.label = text_of(node);
    else
        read_properties(node, column);
}

// "name", "name*2", or ~ for a gap.
void read(const Node& node, FormItem& item) {
    if (node.IsMap())
        return read_properties(node, item);
    const QStringList parts = text_of(node).split(u'*');
    if (parts.size() > 1)
        read(Node(parts[1].toStdString()), item.span);
    if (node.IsNull() || parts[0] == u"~")
        item.kind = FormItem::Kind::gap;
    else
        item.name = parts[0];
}

void read(const Node& node, FormRow& row) {
    if (node.IsScalar())
        row.section = text_of(node);
    else if (node.IsSequence())
        read(node, row.items);
    else
        read_properties(node, row);
}

QString write(const FormRow& row) {
    if (row.section.isEmpty())
        return write(row.items);
    return row.items.empty() ? write(row.section) : as_map(write_properties(row));
}

} // namespace
} // namespace yaml

namespace {

// What reading a document may visit. An alias stands for its anchor's node wherever it is written, so that a text of
// a few aliases of aliases, or of one that holds itself, stands for more than any memory holds. Without aliases a text
// has at most a node for each of its bytes, and no definition nests deeper than a few levels. The parser itself goes as
// deep as the text nests, to a bound of its own of some hundred levels, which takes a few hundred kilobytes of stack.
constexpr qsizetype most_nodes_beyond_bytes = 1000;
constexpr int deepest_nesting = 32;

// Where a text nests too deep: the line, quoted from its first letter, past however deep an indent. The parser stands
// somewhere within the line or after it.
Error too_deep(const QByteArray& text, const YAML::Mark& at) {
    constexpr qsizetype quoted = 200;
    qsizetype start = 0;
    for (int line = 0; line < at.line; ++line) {
        const qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            break;
        start = end + 1;
    }
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t'))
        ++start;
    const QString line = QString::fromUtf8(text.mid(start, quoted)).section(u'\n', 0, 0);
    return Error(QString("第 %1 行格式有误：“%2”%3").arg(at.line + 1).arg(excerpt(line.trimmed()), nested_too_deep()));
}

// What the parser says of a text, in the operator's words. What follows the words of a message that ends with a
// colon is what the parser quotes of the text.
QString in_words(const std::string& message) {
    namespace said = YAML::ErrorMsg;
    static const std::pair<const char*, const char*> words[] = {
        {said::YAML_DIRECTIVE_ARGS, "%YAML 指令只能有一个参数"},
        {said::YAML_VERSION, "YAML 版本有误："},
        {said::YAML_MAJOR_VERSION, "YAML 的主版本太高"},
        {said::REPEATED_YAML_DIRECTIVE, "%YAML 指令重复"},
        {said::TAG_DIRECTIVE_ARGS, "%TAG 指令必须有两个参数"},
        {said::REPEATED_TAG_DIRECTIVE, "%TAG 指令重复"},
        {said::CHAR_IN_TAG_HANDLE, "标签的前缀中有不能用的字符"},
        {said::TAG_WITH_NO_SUFFIX, "标签的前缀后面缺少名称"},
        {said::END_OF_VERBATIM_TAG, "标签缺少结尾的“>”"},
        {said::END_OF_MAP, "映射没有结束"},
        {said::END_OF_MAP_FLOW, "“{”缺少对应的“}”"},
        {said::END_OF_SEQ, "列表没有结束"},
        {said::END_OF_SEQ_FLOW, "“[”缺少对应的“]”"},
        {said::MULTIPLE_TAGS, "一个值不能有多个标签"},
        {said::MULTIPLE_ANCHORS, "一个值不能有多个锚点"},
        {said::MULTIPLE_ALIASES, "一个值不能有多个别名"},
        {said::ALIAS_CONTENT, "别名不能有内容，也不能有标签"},
        {said::INVALID_HEX, "十六进制数中有不能用的字符"},
        {said::INVALID_UNICODE, "不是有效的 Unicode 字符："},
        {said::INVALID_ESCAPE, "未知的转义字符："},
        {said::UNKNOWN_TOKEN, "有无法识别的内容"},
        {said::DOC_IN_SCALAR, "文字中有文档的分隔符"},
        {said::EOF_IN_SCALAR, "文字没有结束"},
        {said::CHAR_IN_SCALAR, "文字中有不能用的字符"},
        {said::TAB_IN_INDENTATION, "缩进中不能有制表符"},
        {said::FLOW_END, "多出了“]”或“}”"},
        {said::BLOCK_ENTRY, "此处不能有列表项"},
        {said::MAP_KEY, "此处不能有键"},
        {said::MAP_VALUE, "此处不能有值"},
        {said::ALIAS_NOT_FOUND, "“*”后缺少别名"},
        {said::ANCHOR_NOT_FOUND, "“&”后缺少锚点"},
        {said::CHAR_IN_ALIAS, "别名中有不能用的字符"},
        {said::CHAR_IN_ANCHOR, "锚点中有不能用的字符"},
        {said::ZERO_INDENT_IN_BLOCK, "文字块的缩进不能为零"},
        {said::CHAR_IN_BLOCK, "文字块中有不能用的字符"},
        {said::AMBIGUOUS_ANCHOR, "一个别名不能指多个值"},
        {said::UNKNOWN_ANCHOR, "别名所指的锚点不存在"},
        {said::UNEXPECTED_END_SEQ, "列表的结尾不对"},
        {said::UNEXPECTED_END_MAP, "映射的结尾不对"},
        {said::SINGLE_QUOTED_CHAR, "单引号中的文字有不能用的字符"},
        {said::INVALID_ANCHOR, "锚点有误"},
        {said::INVALID_ALIAS, "别名有误"},
        {said::INVALID_TAG, "标签有误"},
        {yaml::too_many_tags, "标签的种类太多"},
    };
    const std::string_view said_here = message;
    for (const auto& [english, chinese] : words) {
        const std::string_view known = english;
        if (known.ends_with(": ") ? said_here.starts_with(known) : said_here == known)
            return chinese + excerpt(QString::fromStdString(message.substr(known.size())));
    }
    return "有无法识别的内容";
}

// Goes through a document as its aliases stand for it, and refuses it once that is more nodes than the text could
// hold written out, or nests deeper than any definition. An alias is its anchor's very node, so that a list or a map
// met again counts the nodes and the depth that it was found to hold the first time, and is not gone through again:
// the refusal comes after going through no more than the text's own nodes, however much its aliases stand for.
class Expansion {
public:
    Expansion(const QByteArray& text, qsizetype most_letters)
        : text_(text), room_(text.size() + most_nodes_beyond_bytes), letters_room_(most_letters) {}
    ~Expansion() { work::nodes_read.add(gone_through_); }
    Expansion(const Expansion&) = delete;
    Expansion& operator=(const Expansion&) = delete;

    void check(const yaml::Node& document) { go_through(document, 0); }

private:
    // What a node stands for: itself and all below it, the letters of their texts, and how many levels go below it.
    struct Extent {
        qsizetype nodes = 1, letters = 0;
        int below = 0;
    };
    struct Counted {
        yaml::Node node;
        Extent extent;
    };

    Extent go_through(const yaml::Node& node, int depth) {
        ++gone_through_;
        const bool collection = node.IsSequence() || node.IsMap();
        // One met again where it would nest too deep is gone through again, to name the line where it does.
        if (const Counted* counted = collection ? counted_before(node) : nullptr;
            counted && depth + counted->extent.below <= deepest_nesting) {
            take(counted->extent);
            return counted->extent;
        }
        Extent extent{.letters = node.IsScalar() ? utf16_length(node.Scalar()) : 0};
        take(extent);
        if (depth > deepest_nesting)
            throw too_deep(text_, node.Mark());
        const auto add = [&](const yaml::Node& inner) {
            const Extent its = go_through(inner, depth + 1);
            extent.nodes += its.nodes;
            extent.letters += its.letters;
            extent.below = std::max(extent.below, its.below + 1);
        };
        if (node.IsSequence()) {
            for (const yaml::Node& item : node)
                add(item);
        } else if (node.IsMap()) {
            for (const auto& entry : node) {
                add(entry.first);
                add(entry.second);
            }
        }
        if (collection)
            counted_.emplace(node.Mark().pos, Counted{node, extent});
        return extent;
    }

    void take(const Extent& extent) {
        room_ -= extent.nodes;
        letters_room_ -= extent.letters;
        if (room_ < 0)
            throw Error("别名展开后的内容太多");
        if (letters_room_ < 0)
            throw TooLargeWrittenOut("内容太多");
    }

    // The letters that a text of UTF-8 takes in UTF-16: one for each byte that starts a letter, two for one of four.
    static qsizetype utf16_length(std::string_view text) {
        return std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }) +
               std::ranges::count_if(text, [](char byte) { return (byte & 0xF8) == 0xF0; });
    }

    const Counted* counted_before(const yaml::Node& node) const {
        const auto [first, last] = counted_.equal_range(node.Mark().pos);
        const auto found = std::find_if(first, last, [&](const auto& each) { return each.second.node.is(node); });
        return found == last ? nullptr : &found->second;
    }

    const QByteArray& text_;
    qsizetype room_, letters_room_;
    std::int64_t gone_through_ = 0;
    // Each list and map gone through whole, by where it begins in the text: those nested in one another may begin at
    // the same place.
    std::unordered_multimap<int, Counted> counted_;
};

} // namespace

yaml::Node load_yaml(const QByteArray& text, YamlSource source, qsizetype most_letters) {
    yaml::Node document;
    try {
        document = yaml::load(text.toStdString());
    } catch (const YAML::DeepRecursion& error) {
        throw too_deep(text, error.mark);
    } catch (const YAML::Exception& error) {
        if (error.mark.is_null())
            throw Error("格式有误：" + in_words(error.msg));
        throw Error(QString("第 %1 行格式有误：%2").arg(error.mark.line + 1).arg(in_words(error.msg)));
    }
    if (source == YamlSource::outside)
        Expansion(text, most_letters).check(document);
    return document;
}

Definition read_definition(const QString& name, const yaml::Node& entry) {
    Definition read;
    yaml::within("数据窗口 " + excerpt(name), [&] {
        yaml::read_properties(entry, read);
        for (const ColumnDef& column : read.columns) {
            if (read.column(column.name) != &column)
                throw Error("重复的列 " + excerpt(column.name));
        }
    });
    read.name = name;
    return read;
}

QString Definition::text() const {
    return (QStringList(yaml::as_key(yaml::write(name), u"\n")) + yaml::write_properties(*this)).join("\n  ") + "\n";
}

Definition Definition::parse(const QString& text, qsizetype most_letters) {
    const yaml::Node document = load_yaml(text.toUtf8(), YamlSource::outside, most_letters);
    if (!document.IsMap() || document.size() != 1)
        throw Error("这不是一个数据窗口的定义。");
    const auto entry = *document.begin();
    Definition parsed = read_definition(yaml::text_of(entry.first), entry.second);
    parsed.untrusted = true;
    return parsed;
}
