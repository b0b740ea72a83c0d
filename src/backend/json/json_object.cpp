/*
 * Lets several views edit one JSON tree by keeping it as shared nodes. Grow turns a Json into such
 * nodes and Flatten turns them back into a separate Json. Views of the same node see each other's
 * changes. The tree must stay free of cycles, which Adoptable ensures on insertion, since both
 * Flatten and Reaches recurse through all children.
 */
#include "backend/json/json_object.h"

namespace velmora::backend {

/// A Json holds its children by value. Views share theirs, so here they hang beside it.
struct JsonView::Node {
    Json shell;  ///< A plain value, or the empty object or array.
    std::vector<std::pair<std::string, NodePtr>> children;
};

JsonView::JsonView(NodePtr node, Json::Kind kind) : node_(std::move(node)) {
    // The node must not be null, as its kind is checked at once.
    if (node_->shell.Is(kind)) return;
    throw InvalidCastException(kind == Json::Kind::Object ? "Not a JSON object" : "Not a JSON array");
}

Json JsonView::ToJson() const { return Flatten(node_); }

std::vector<std::pair<std::string, JsonView::NodePtr>>& JsonView::ChildrenOf(const NodePtr& node) {
    return node->children;
}

JsonView::NodePtr JsonView::Grow(const Json& value) {
    auto node = std::make_shared<Node>();
    if (value.Is(Json::Kind::Object)) {
        node->shell = Json::Object();
        for (const auto& [key, member] : value.AsObject()) node->children.emplace_back(key, Grow(member));
    } else if (value.Is(Json::Kind::Array)) {
        node->shell = Json::Array();
        // Elements have no name; the empty key is a filler that Flatten ignores.
        for (const Json& element : value.AsArray()) node->children.emplace_back("", Grow(element));
    } else {
        node->shell = value;
    }
    return node;
}

Json JsonView::Flatten(const NodePtr& node) {
    // Works on a copy of the shell, so the node's own shell stays empty.
    Json value = node->shell;
    for (const auto& [key, child] : node->children) {
        if (value.Is(Json::Kind::Object)) {
            value.AsObject().emplace_back(key, Flatten(child));
        } else {
            value.AsArray().push_back(Flatten(child));
        }
    }
    return value;
}

namespace {

// Compares addresses, not contents: equal but separate nodes do not count.
bool Reaches(const JsonView::Node& from, const JsonView::Node& target) {
    return &from == &target ||
           std::ranges::any_of(from.children, [&](const auto& child) { return Reaches(*child.second, target); });
}

}  // namespace

JsonView::NodePtr JsonView::Adoptable(NodePtr node, const NodePtr& parent) {
    // If a holds b and a is added to b, sharing would close a loop, so b gets a copy of a as it is
    // now. Otherwise the node itself is shared, and later edits show in both places.
    return Reaches(*node, *parent) ? Grow(Flatten(node)) : node;
}

bool JsonObject::ContainsKey(std::string_view key) const {
    return std::ranges::any_of(Children(), [&](const auto& member) { return member.first == key; });
}

void JsonObject::Remove(std::string_view key) const {
    std::erase_if(Children(), [&](const auto& member) { return member.first == key; });
}

void JsonObject::RefuseDuplicate(std::string_view key) const {
    if (ContainsKey(key)) {
        throw DuplicatedKeyInJsonObjectException(fmt::format("Key: {} already present in JsonObject", key));
    }
}

JsonObject JsonObject::Insert(std::string_view key, NodePtr value) const {
    // Does not look for the key itself; RefuseDuplicate is the separate check.
    Children().emplace_back(key, Adoptable(std::move(value), Root()));
    return *this;
}

// The reference points into the child list, so it must not be kept across an insertion or removal.
const JsonView::NodePtr& JsonObject::Member(std::string_view key) const {
    for (const auto& [name, member] : Children()) {
        if (name == key) return member;
    }
    throw ObjectNotFoundException(fmt::format("Object for key: {} was not found", key));
}

}  // namespace velmora::backend
