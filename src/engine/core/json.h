#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace velmora {

/// A JSON value whose objects keep their order.
/// `Json::Object{{"name", "Ada"}, {"scores", Json::Array{1, 2}}}`
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;
    enum class Kind { Null, Bool, Integer, Real, String, Array, Object };

    Json();
    Json(std::nullptr_t) : Json() {}
    Json(bool value);
    Json(std::int64_t value);
    Json(std::integral auto value) : Json(static_cast<std::int64_t>(value)) {}
    Json(double value);
    /// Keeps the float's shortest spelling: 0.05f is written 0.05.
    Json(float value);
    Json(std::string value);
    Json(std::string_view value) : Json(std::string(value)) {}
    Json(const char* value) : Json(std::string(value)) {}
    Json(Array items);
    Json(Object fields);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Throws FormatException, also for a text nested too deeply to be honest.
    static Json Parse(std::string_view text, bool allowComments = false);
    static std::optional<Json> TryParse(std::string_view text);
    /// Compact unless an indent is given. Malformed UTF-8 is replaced.
    std::string Dump(int indent = -1) const;

    Kind GetKind() const { return Kind(value_.index()); }
    bool Is(Kind kind) const { return GetKind() == kind; }
    bool IsNumber() const { return Is(Kind::Integer) || Is(Kind::Real); }

    // Each throws InvalidCastException for a value of another kind. An integer also reads as a real.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsReal() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Object& AsObject() const;
    Object& AsObject();

    /// Null when there is no such field, or this is no object.
    const Json* Find(std::string_view key) const;
    /// Throws KeyNotFoundException.
    const Json& At(std::string_view key) const;
    /// Replaces the field in place or adds it at the end. A null value first becomes an object.
    Json& Set(std::string_view key, Json value);
    bool Remove(std::string_view key);

    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value_;
};

}  // namespace velmora
