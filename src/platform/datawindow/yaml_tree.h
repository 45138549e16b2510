#pragma once

#include <yaml-cpp/mark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace yaml {

// A node of a YAML document read whole. The document is held in a few arrays, some tens of bytes a node, where the
// parser's own tree takes some hundreds; a node is a place in it, and keeps it. An alias is its anchor's very node.
// A node made empty, or looked up where there is none, is null.
class Node {
public:
    Node() = default;
    // A plain scalar of its own.
    explicit Node(const std::string& scalar);

    bool IsNull() const { return kind() == Kind::null; }
    bool IsScalar() const { return kind() == Kind::scalar; }
    bool IsSequence() const { return kind() == Kind::sequence; }
    bool IsMap() const { return kind() == Kind::map; }
    // Empty unless a scalar.
    std::string_view Scalar() const;
    // "?" for a plain scalar or collection, "!" for a quoted scalar, else as the text gives it.
    const std::string& Tag() const;
    YAML::Mark Mark() const;
    // Items of a sequence, entries of a map.
    std::size_t size() const;
    bool is(const Node& other) const { return document_ == other.document_ && at_ == other.at_; }
    // The value of the first entry of a map whose key is that scalar.
    Node operator[](std::string_view key) const;

    // What going through a node gives: the item of a sequence, or the key and value of a map's entry.
    struct Entry;
    class Iterator;
    Iterator begin() const;
    Iterator end() const;

private:
    enum class Kind : std::uint8_t { null, scalar, sequence, map };
    struct Item;
    struct Document;
    friend class Builder;
    friend Node load(const std::string& text);

    Node(std::shared_ptr<const Document> document, std::uint32_t at) : document_(std::move(document)), at_(at) {}
    const Item* item() const;
    Kind kind() const;
    Node child(std::size_t place) const;

    std::shared_ptr<const Document> document_;
    std::uint32_t at_ = 0;
};

struct Node::Entry : Node {
    Node first, second;
};

class Node::Iterator {
public:
    Iterator(Node node, std::size_t place) : node_(std::move(node)), place_(place) {}
    Entry operator*() const;
    Iterator& operator++() {
        place_ += node_.IsMap() ? 2 : 1;
        return *this;
    }
    bool operator==(const Iterator& other) const { return place_ == other.place_; }

private:
    Node node_;
    std::size_t place_;
};

// What a document of more distinct tags than a node can name is refused for.
inline constexpr const char* too_many_tags = "too many distinct tags";

// The first document of the text, or null where it holds none. Throws what the parser throws, and so refuses a
// document of more than 65,535 distinct tags.
Node load(const std::string& text);

} // namespace yaml
