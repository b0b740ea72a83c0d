#pragma once

#include <memory>

#include "backend/json/json_convert.h"

// Typed, strict views on a JSON tree, for request bodies and answers. Views are cheap handles: copies, and views of
// what was added or nested, all see the same tree.
namespace velmora::backend {

using DuplicatedKeyInJsonObjectException = NamedException<"Velmora.Json.Errors.DuplicatedKeyInJsonObjectException">;
using ObjectNotFoundException = NamedException<"Velmora.Json.Errors.ObjectNotFoundException">;
using InvalidObjectTypeException = NamedException<"Velmora.Json.Errors.InvalidObjectTypeException">;

/// How a text is read.
struct JsonReaderSettings {
    bool allowComments = false;
};

/// What the views on objects and on arrays share.
class JsonView {
public:
    /// One node of the tree that views share.
    struct Node;
    using NodePtr = std::shared_ptr<Node>;

    /// A copy of what it views now.
    Json ToJson() const;
    /// Compact.
    std::string ToString() const { return ToJson().Dump(); }

protected:
    /// Throws InvalidCastException for a node of another kind.
    JsonView(NodePtr node, Json::Kind kind);

    static NodePtr Grow(const Json& value);
    static Json Flatten(const NodePtr& node);
    /// What goes under `parent`: the node itself, shared, unless `parent` lies within it, where sharing would make
    /// the tree a cycle. Then a copy of it as it stands.
    static NodePtr Adoptable(NodePtr node, const NodePtr& parent);

    template <class T>
    static NodePtr NodeOf(const T& value, DateFormat dates);
    template <class T>
    static T Read(const NodePtr& node, UnknownMembers unknown) {
        if constexpr (std::derived_from<T, JsonView>) {
            return T(node);
        } else {
            return ConvertJson<T>(Flatten(node), unknown);
        }
    }

    const NodePtr& Root() const { return node_; }
    /// An array's elements have no keys.
    std::vector<std::pair<std::string, NodePtr>>& Children() const { return ChildrenOf(node_); }
    static std::vector<std::pair<std::string, NodePtr>>& ChildrenOf(const NodePtr& node);

private:
    NodePtr node_;
};

/// What every view on an array is, whatever it makes of the elements.
class JsonArrayObject : public JsonView {
public:
    /// The array itself, not a copy.
    virtual NodePtr GetJArray() const = 0;

protected:
    using JsonView::JsonView;
    JsonArrayObject(const JsonArrayObject&) = default;
    JsonArrayObject& operator=(const JsonArrayObject&) = default;
    ~JsonArrayObject() = default;
};

/// Throws ArgumentException for an absent value.
template <class T>
JsonView::NodePtr JsonView::NodeOf(const T& value, DateFormat dates) {
    if constexpr (std::derived_from<T, JsonArrayObject>) {
        return value.GetJArray();
    } else if constexpr (std::derived_from<T, JsonView>) {
        return value.node_;
    } else {
        if constexpr (json::IsA<T, std::optional>) {
            if (!value) throw ArgumentException("An absent value cannot be added");
        }
        return Grow(backend::ToJson(value, dates));
    }
}

template <class T>
class JsonArray;

class JsonObject : public JsonView {
public:
    static JsonObject Create() { return CreateFrom(Json::Object()); }
    static JsonObject Create(const json::Record auto& record) { return CreateFrom(backend::ToJson(record)); }
    /// Views the object itself, not a copy.
    static JsonObject CreateFrom(NodePtr object) { return JsonObject(std::move(object)); }
    static JsonObject CreateFrom(const Json& object) { return JsonObject(Grow(object)); }
    static JsonObject FromJson(std::string_view text) { return CreateFrom(Json::Parse(text)); }
    /// Straight into a record, ignoring the members it lacks.
    template <class T>
    static T FromJson(std::string_view text) {
        return ConvertJson<T>(Json::Parse(text));
    }

    /// Throws DuplicatedKeyInJsonObjectException for a key it has, whatever the value, and then ArgumentException
    /// for a double: a member's numbers are 32-bit floats, written in their shortest form.
    template <class T>
    JsonObject Add(std::string_view key, const T& value) const {
        RefuseDuplicate(key);
        if constexpr (std::floating_point<T> && !std::same_as<T, float>) {
            throw ArgumentException("A double cannot be added to a JSON object under " + std::string(key));
        } else {
            return Insert(key, NodeOf(value, DateFormat::Shortest));
        }
    }
    JsonObject AddUnlessEmpty(std::string_view key, std::string_view text) const {
        return text.empty() ? *this : Add(key, text);
    }
    /// The object itself, not a copy.
    NodePtr GetJObject() const { return Root(); }
    bool ContainsKey(std::string_view key) const;
    void Remove(std::string_view key) const;

    /// The key must be present. A record must have every member that the JSON has.
    template <class T>
    T GetObject(std::string_view key) const {
        try {
            return Read<T>(Member(key), UnknownMembers::Reject);
        } catch (const InvalidCastException&) {
            throw InvalidObjectTypeException("Object type is different for key: " + std::string(key));
        }
    }
    /// Null reads as absent here, and as the empty text in GetText.
    std::optional<std::string> GetString(std::string_view key) const {
        return GetObject<std::optional<std::string>>(key);
    }
    std::string GetText(std::string_view key) const { return GetObject<std::string>(key); }
    std::optional<std::string> GetUri(std::string_view key) const { return GetString(key); }
    bool GetBool(std::string_view key) const { return GetObject<bool>(key); }
    char GetChar(std::string_view key) const { return GetObject<char>(key); }
    /// The low 32 bits.
    int GetInt(std::string_view key) const { return GetObject<int>(key); }
    std::int64_t GetLong(std::string_view key) const { return GetObject<std::int64_t>(key); }
    float GetFloat(std::string_view key) const { return GetObject<float>(key); }
    DateTime GetDateTime(std::string_view key) const { return GetObject<DateTime>(key); }
    TimeSpan GetTimeSpan(std::string_view key) const { return GetObject<TimeSpan>(key); }
    JsonObject GetJsonObject(std::string_view key) const { return GetObject<JsonObject>(key); }
    template <class T = JsonObject>
    JsonArray<T> GetJsonArray(std::string_view key) const {
        return GetObject<JsonArray<T>>(key);
    }

    /// The members in order, as plain values.
    Json::Object ToDictionary() const { return ToJson().AsObject(); }

private:
    friend class JsonView;
    explicit JsonObject(NodePtr node) : JsonView(std::move(node), Json::Kind::Object) {}

    void RefuseDuplicate(std::string_view key) const;
    JsonObject Insert(std::string_view key, NodePtr value) const;
    const NodePtr& Member(std::string_view key) const;
};

template <class T>
class JsonArray final : public JsonArrayObject {
public:
    /// Converts each element when it is reached.
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        T operator*() const { return Element(array_, index_); }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++index_;
            return before;
        }
        bool operator==(const Iterator&) const = default;

    private:
        friend class JsonArray;
        Iterator(NodePtr array, std::size_t index) : array_(std::move(array)), index_(index) {}

        NodePtr array_;
        std::size_t index_ = 0;
    };

    /// Views the array itself. Throws InvalidCastException for a node of another kind.
    explicit JsonArray(NodePtr array) : JsonArrayObject(std::move(array), Json::Kind::Array) {}

    static JsonArray Create() { return CreateFrom(Json::Array()); }
    /// Views the array itself.
    static JsonArray CreateFrom(NodePtr array) { return JsonArray(std::move(array)); }
    /// Views a copy of a plain value.
    static JsonArray CreateFrom(const Json& array) { return JsonArray(Grow(array)); }
    static JsonArray FromJson(std::string_view text, JsonReaderSettings settings = {}) {
        return CreateFrom(Json::Parse(text, settings.allowComments));
    }

    NodePtr GetJArray() const override { return Root(); }

    JsonArray Add(const T& value) const {
        Children().emplace_back("", Adoptable(NodeOf(value, DateFormat::SevenFractionDigits), Root()));
        return *this;
    }

    std::size_t Count() const { return Children().size(); }
    T operator[](std::size_t index) const {
        if (index >= Count()) throw OutOfRangeException("The array has no element " + std::to_string(index));
        return Element(Root(), index);
    }
    Iterator begin() const { return {Root(), 0}; }
    Iterator end() const { return {Root(), Count()}; }

    /// What `select` makes of each element, in order.
    template <class F = std::identity>
    auto ToList(F select = {}) const {
        std::vector<std::decay_t<std::invoke_result_t<F&, T>>> list;
        for (const T& element : *this) list.push_back(select(element));
        return list;
    }

    /// A view by identity, a date by its day, anything else by its text.
    bool Contains(const T& value) const {
        const auto wanted = NodeOf(value, DateFormat::SevenFractionDigits);
        return std::ranges::any_of(Children(), [&](const auto& child) {
            if constexpr (std::derived_from<T, JsonView>) {
                return child.second == wanted;
            } else if constexpr (std::same_as<T, DateTime>) {
                using std::chrono::days;
                return floor<days>(json::ReadDate(Flatten(child.second))) == floor<days>(value);
            } else {
                return PlainText(Flatten(child.second)) == PlainText(Flatten(wanted));
            }
        });
    }

private:
    static T Element(const NodePtr& array, std::size_t index) {
        return Read<T>(ChildrenOf(array)[index].second, UnknownMembers::Ignore);
    }
};

template <class T>
JsonArray<T> ToJsonArray(const std::vector<T>& elements) {
    const auto array = JsonArray<T>::Create();
    for (const T& element : elements) array.Add(element);
    return array;
}

template <class T>
JsonObject ToJsonObject(const std::vector<std::pair<std::string, T>>& members) {
    const auto object = JsonObject::Create();
    for (const auto& [key, value] : members) object.Add(key, value);
    return object;
}

}  // namespace velmora::backend
