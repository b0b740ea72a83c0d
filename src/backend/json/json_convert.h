#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/json.h"
#include "engine/core/time.h"

// Values and records to JSON and back. A record names its members once, for both directions:
//
//     void Members(auto&& member) {
//         member("id", id);
//         member("quantity", quantity);
//     }
namespace velmora::backend {

using TimeSpan = std::chrono::milliseconds;

/// The date of something that has none. It is written without a zone.
constexpr DateTime MinimumDate = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

/// How a record's member names and a map's keys are written.
using NamingRule = std::string (*)(std::string_view name);

/// IsNew becomes isNew, ID becomes id, URLPath becomes urlPath.
std::string CamelCase(std::string_view name);
/// The whole name in lower case: IsNew becomes isnew.
std::string LowercaseContractResolver(std::string_view name);

enum class DateFormat { Shortest, SevenFractionDigits };
std::string FormatDate(DateTime date, DateFormat format = DateFormat::Shortest);
std::string FormatTimeSpan(TimeSpan span);

/// The text of a value as a person would write it: texts without quotes, "True" and "False", nothing for null, and
/// objects and arrays indented.
std::string PlainText(const Json& value);

namespace json {

template <class T>
concept Record = requires(T record) { record.Members([](std::string_view, auto&) {}); };

template <class T, template <class...> class Template>
constexpr bool IsA = false;
template <template <class...> class Template, class... Arguments>
constexpr bool IsA<Template<Arguments...>, Template> = true;

// A number may come as its digits, and a text as a number. Anything else throws InvalidCastException.
bool ReadBool(const Json& value);
std::int64_t ReadInteger(const Json& value);
double ReadReal(const Json& value);
std::string ReadText(const Json& value);
char ReadChar(const Json& value);
DateTime ReadDate(const Json& value);
TimeSpan ReadTimeSpan(const Json& value);
bool IsSameName(std::string_view a, std::string_view b);

}  // namespace json

/// Member names and map keys are written by the naming rule, camel case unless another is given, and an absent value
/// as null.
template <class T>
Json ToJson(const T& value, DateFormat dates = DateFormat::Shortest, NamingRule naming = CamelCase) {
    if constexpr (json::Record<T>) {
        Json object = Json::Object();
        T(value).Members(
            [&](std::string_view name, auto& member) { object.Set(naming(name), ToJson(member, dates, naming)); });
        return object;
    } else if constexpr (json::IsA<T, std::map>) {
        Json object = Json::Object();
        for (const auto& [key, element] : value) object.Set(naming(key), ToJson(element, dates, naming));
        return object;
    } else if constexpr (json::IsA<T, std::vector>) {
        Json::Array array;
        for (const auto& element : value) array.push_back(ToJson(element, dates, naming));
        return array;
    } else if constexpr (json::IsA<T, std::optional>) {
        return value ? ToJson(*value, dates, naming) : Json();
    } else if constexpr (std::same_as<T, DateTime>) {
        return FormatDate(value, dates);
    } else if constexpr (std::same_as<T, TimeSpan>) {
        return FormatTimeSpan(value);
    } else if constexpr (std::same_as<T, char>) {
        return std::string(1, value);
    } else {
        return Json(value);
    }
}

enum class UnknownMembers { Ignore, Reject };

/// Member names match whatever their case, and a missing member keeps its default. Throws InvalidCastException.
template <class T>
T ConvertJson(const Json& value, UnknownMembers unknown = UnknownMembers::Ignore) {
    T result{};
    if constexpr (json::Record<T>) {
        if (value.Is(Json::Kind::Null)) return result;
        for (const auto& field : value.AsObject()) {
            bool isKnown = false;
            result.Members([&]<class Member>(std::string_view name, Member& member) {
                if (!json::IsSameName(name, field.first)) return;
                member = ConvertJson<Member>(field.second, unknown);
                isKnown = true;
            });
            if (!isKnown && unknown == UnknownMembers::Reject) throw InvalidCastException("Unknown member");
        }
    } else if constexpr (json::IsA<T, std::map>) {
        for (const auto& [key, element] : value.AsObject()) {
            result[key] = ConvertJson<typename T::mapped_type>(element, unknown);
        }
    } else if constexpr (json::IsA<T, std::vector>) {
        if (value.Is(Json::Kind::Null)) return result;
        for (const Json& element : value.AsArray()) {
            result.push_back(ConvertJson<typename T::value_type>(element, unknown));
        }
    } else if constexpr (json::IsA<T, std::optional>) {
        if (!value.Is(Json::Kind::Null)) result = ConvertJson<typename T::value_type>(value, unknown);
    } else if constexpr (std::same_as<T, Json>) {
        result = value;
    } else if constexpr (std::same_as<T, std::string>) {
        result = json::ReadText(value);
    } else if constexpr (std::same_as<T, DateTime>) {
        result = json::ReadDate(value);
    } else if constexpr (std::same_as<T, TimeSpan>) {
        result = json::ReadTimeSpan(value);
    } else if constexpr (std::same_as<T, bool>) {
        result = json::ReadBool(value);
    } else if constexpr (std::same_as<T, char>) {
        result = json::ReadChar(value);
    } else if constexpr (std::integral<T>) {
        result = static_cast<T>(json::ReadInteger(value));
    } else {
        result = static_cast<T>(json::ReadReal(value));
    }
    return result;
}

}  // namespace velmora::backend
