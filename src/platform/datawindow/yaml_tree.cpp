#include "platform/datawindow/yaml_tree.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <sstream>
#include <stack>
#include <unordered_map>

namespace yaml {

struct Node::Item {
    Kind kind = Kind::null;
    // In `Document::tags`.
    std::uint16_t tag = 0;
    YAML::Mark mark;
    // A scalar's text in `Document::texts`; a collection's children in `Document::children`, a map's keys and values
    // in turn.
    std::uint32_t first = 0, count = 0;
};

struct Node::Document {
    std::vector<Item> items;
    std::vector<std::uint32_t> children;
    std::string texts;
    // The first for a null node, which has none.
    std::vector<std::string> tags{"", "?", "!"};
};

namespace {

const std::string no_tag;

} // namespace

// Makes a document of the parser's events, as the parser's own tree is made of them.
class Builder final : public YAML::EventHandler {
public:
    explicit Builder(Node::Document& document) : document_(document) {
        for (std::size_t place = 1; place < document_.tags.size(); ++place)
            tags_.emplace(document_.tags[place], static_cast<std::uint16_t>(place));
    }

    std::optional<std::uint32_t> root() const { return root_; }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { add({.mark = mark}, anchor, {}); }
    void OnAlias(const YAML::Mark&, YAML::anchor_t anchor) override { attach(anchors_.at(anchor - 1)); }
    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& value) override {
        Node::Item item{.kind = Node::Kind::scalar,
                        .mark = mark,
                        .first = static_cast<std::uint32_t>(document_.texts.size()),
                        .count = static_cast<std::uint32_t>(value.size())};
        document_.texts += value;
        add(item, anchor, tag);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open(add({.kind = Node::Kind::sequence, .mark = mark}, anchor, tag));
    }
    void OnSequenceEnd() override { close(); }
    void OnMapStart(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open(add({.kind = Node::Kind::map, .mark = mark}, anchor, tag));
    }
    void OnMapEnd() override { close(); }

private:
    std::uint32_t add(Node::Item item, YAML::anchor_t anchor, const std::string& tag) {
        if (!tag.empty()) {
            auto known = tags_.find(tag);
            if (known == tags_.end()) {
                if (document_.tags.size() > std::numeric_limits<std::uint16_t>::max())
                    throw YAML::ParserException(item.mark, too_many_tags);
                known = tags_.emplace(tag, static_cast<std::uint16_t>(document_.tags.size())).first;
                document_.tags.push_back(tag);
            }
            item.tag = known->second;
        }
        const auto at = static_cast<std::uint32_t>(document_.items.size());
        document_.items.push_back(item);
        if (anchor != YAML::NullAnchor) {
            anchors_.resize(std::max<std::size_t>(anchors_.size(), anchor));
            anchors_[anchor - 1] = at;
        }
        attach(at);
        return at;
    }

    void attach(std::uint32_t at) {
        if (open_.empty())
            root_ = at;
        else
            open_.top().second.push_back(at);
    }

    void open(std::uint32_t at) { open_.emplace(at, std::vector<std::uint32_t>()); }

    void close() {
        auto& [at, children] = open_.top();
        Node::Item& item = document_.items[at];
        item.first = static_cast<std::uint32_t>(document_.children.size());
        item.count = static_cast<std::uint32_t>(children.size());
        document_.children.insert(document_.children.end(), children.begin(), children.end());
        open_.pop();
    }

    Node::Document& document_;
    // The place of each tag in the document's.
    std::unordered_map<std::string, std::uint16_t> tags_;
    std::vector<std::uint32_t> anchors_;
    std::stack<std::pair<std::uint32_t, std::vector<std::uint32_t>>> open_;
    std::optional<std::uint32_t> root_;
};

Node::Node(const std::string& scalar)
    : document_(std::make_shared<Document>(
          Document{.items = {{.kind = Kind::scalar, .tag = 1, .count = static_cast<std::uint32_t>(scalar.size())}},
                   .texts = scalar})) {}

const Node::Item* Node::item() const {
    return document_ ? &document_->items[at_] : nullptr;
}

Node::Kind Node::kind() const {
    return document_ ? document_->items[at_].kind : Kind::null;
}

std::string_view Node::Scalar() const {
    if (!IsScalar())
        return {};
    return std::string_view(document_->texts).substr(item()->first, item()->count);
}

const std::string& Node::Tag() const {
    return document_ ? document_->tags[item()->tag] : no_tag;
}

YAML::Mark Node::Mark() const {
    return document_ ? item()->mark : YAML::Mark::null_mark();
}

std::size_t Node::size() const {
    if (!IsSequence() && !IsMap())
        return 0;
    return IsMap() ? item()->count / 2 : item()->count;
}

Node Node::child(std::size_t place) const {
    return {document_, document_->children[item()->first + place]};
}

Node Node::operator[](std::string_view key) const {
    if (!IsMap())
        return {};
    for (std::size_t place = 0; place + 1 < item()->count; place += 2) {
        if (const Node found = child(place); found.IsScalar() && found.Scalar() == key)
            return child(place + 1);
    }
    return {};
}

Node::Iterator Node::begin() const {
    return {*this, 0};
}

Node::Iterator Node::end() const {
    return {*this, IsSequence() || IsMap() ? item()->count : 0};
}

Node::Entry Node::Iterator::operator*() const {
    if (node_.IsMap())
        return {{}, node_.child(place_), node_.child(place_ + 1)};
    return {node_.child(place_), {}, {}};
}

Node load(const std::string& text) {
    auto document = std::make_shared<Node::Document>();
    std::stringstream stream(text);
    YAML::Parser parser(stream);
    Builder builder(*document);
    if (!parser.HandleNextDocument(builder) || !builder.root())
        return {};
    document->items.shrink_to_fit();
    document->children.shrink_to_fit();
    document->texts.shrink_to_fit();
    return {std::move(document), *builder.root()};
}

} // namespace yaml
