/*
 * Stores JSON values in a variant and leaves the reading and writing of text to nlohmann's
 * library. Parse builds a library document and copies it into Json values, and Dump goes the
 * opposite way, both by recursion through arrays and objects. The accessors work on the variant
 * alone, and a mismatch of kind ends in Expect, which throws.
 */
#include "engine/core/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/enum_names.h"
#include "engine/core/error.h"
#include "engine/core/text.h"

namespace velmora {
namespace {

using Document = nlohmann::ordered_json;

constexpr int DeepestNesting = 64;

Json FromDocument(const Document& value) {
    if (value.is_boolean()) return value.get<bool>();
    // Must come before the signed case, which also accepts unsigned numbers: 18446744073709551615
    // does not fit an int64 and becomes a real of about 1.8e19, at the cost of its last digits.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > INT64_MAX) return value.get<double>();
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return value.get<std::string>();
    if (value.is_array()) {
        Json::Array items;
        for (const auto& item : value) items.push_back(FromDocument(item));
        return items;
    }
    if (value.is_object()) {
        Json::Object fields;
        for (const auto& field : value.items()) fields.emplace_back(field.key(), FromDocument(field.value()));
        return fields;
    }
    return {};
}

Document ToDocument(const Json& value) {
    Document document;
    switch (value.GetKind()) {
        case Json::Kind::Null: break;
        case Json::Kind::Bool: return value.AsBool();
        case Json::Kind::Integer: return value.AsInteger();
        case Json::Kind::Real: return value.AsReal();
        case Json::Kind::String: return value.AsString();
        case Json::Kind::Array:
            // Set explicitly so that an empty array is written as [] and not as null; the same
            // goes for objects below.
            document = Document::array();
            for (const auto& item : value.AsArray()) document.push_back(ToDocument(item));
            break;
        case Json::Kind::Object:
            document = Document::object();
            // An Object is a plain vector and can hold a key twice. Assigning by key merges the
            // two: a = 1 followed by a = 2 is written once, as 2.
            for (const auto& [key, field] : value.AsObject()) document[key] = ToDocument(field);
            break;
    }
    return document;
}

// Uses the kind's number as the variant index, so the order of Json::Kind must match the order of
// the alternatives in value_. The deduced types let one body serve const and mutable access.
template <Json::Kind Wanted>
auto& Expect(auto& value) {
    if (auto* held = std::get_if<std::size_t(Wanted)>(&value)) return *held;
    throw InvalidCastException(
        fmt::format("Expected a JSON {}, found {}", EnumName(Wanted), EnumName(Json::Kind(value.index()))));
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : value_(value) {}
Json::Json(std::int64_t value) : value_(value) {}
Json::Json(double value) : value_(value) {}
// Widening 0.05f directly would give 0.05000000074505806. Printing the float's shortest text and
// parsing that as a double gives 0.05; if the text does not parse, the widened value is used.
Json::Json(float value) : value_(text::Parse<double>(fmt::to_string(value)).value_or(value)) {}
Json::Json(std::string value) : value_(std::move(value)) {}
Json::Json(Array items) : value_(std::move(items)) {}
Json::Json(Object fields) : value_(std::move(fields)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Parse(std::string_view text, bool allowComments) {
    // Runs while the library parses, so a text that is too deep is refused before FromDocument
    // recurses into it. The FormatException is not a library exception and passes the catch below
    // untouched.
    const auto limitDepth = [](int depth, Document::parse_event_t, Document&) {
        if (depth > DeepestNesting) throw FormatException("The JSON text is nested too deeply");
        return true;
    };
    try {
        return FromDocument(Document::parse(text, limitDepth, true, allowComments));
    } catch (const Document::exception& error) {
        // The parser quotes what it last read, and that may be a secret.
        const std::string_view reason = error.what();
        // When the marker is absent, find returns npos and the whole reason is kept.
        throw FormatException(std::string(reason.substr(0, reason.find("; last read"))));
    }
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const FormatException&) {
        return std::nullopt;
    }
}

std::string Json::Dump(int indent) const {
    // The default handler would throw on malformed UTF-8. Infinite and NaN reals are written as
    // null, as JSON has no spelling for them.
    return ToDocument(*this).dump(indent, ' ', false, Document::error_handler_t::replace);
}

bool Json::AsBool() const { return Expect<Kind::Bool>(value_); }
std::int64_t Json::AsInteger() const { return Expect<Kind::Integer>(value_); }
// Works in this direction only: 3 reads as 3.0, but AsInteger throws for a stored 3.0.
double Json::AsReal() const { return Is(Kind::Integer) ? double(AsInteger()) : Expect<Kind::Real>(value_); }
const std::string& Json::AsString() const { return Expect<Kind::String>(value_); }
const Json::Array& Json::AsArray() const { return Expect<Kind::Array>(value_); }
Json::Array& Json::AsArray() { return Expect<Kind::Array>(value_); }
const Json::Object& Json::AsObject() const { return Expect<Kind::Object>(value_); }
Json::Object& Json::AsObject() { return Expect<Kind::Object>(value_); }

// Searches from the front and returns the first match. The pointer leads into the object's vector,
// so adding or removing fields can invalidate it.
const Json* Json::Find(std::string_view key) const {
    if (!Is(Kind::Object)) return nullptr;
    const auto field = std::ranges::find(AsObject(), key, &Object::value_type::first);
    return field == AsObject().end() ? nullptr : &field->second;
}

const Json& Json::At(std::string_view key) const {
    if (const Json* field = Find(key)) return *field;
    throw KeyNotFoundException(fmt::format("The JSON object has no field \"{}\"", key));
}

Json& Json::Set(std::string_view key, Json value) {
    if (Is(Kind::Null)) value_ = Object();
    // Throws InvalidCastException when this holds neither null nor an object, leaving the value
    // unchanged.
    auto& fields = AsObject();
    const auto field = std::ranges::find(fields, key, &Object::value_type::first);
    if (field == fields.end()) {
        fields.emplace_back(key, std::move(value));
    } else {
        field->second = std::move(value);
    }
    return *this;
}

bool Json::Remove(std::string_view key) {
    // Removes each field with that key, should there be several, and answers false when there was
    // none.
    return Is(Kind::Object) && std::erase_if(AsObject(), [&](const auto& field) { return field.first == key; }) > 0;
}

// Compares kind before content, so the integer 1 differs from the real 1.0, and objects with the
// same fields in another order are unequal.
bool Json::operator==(const Json& other) const { return value_ == other.value_; }

}  // namespace velmora
