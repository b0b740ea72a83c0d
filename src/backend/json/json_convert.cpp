/*
 * Holds the non-template half of the JSON conversion: naming rules, the writing of dates and
 * durations, and the readers that ConvertJson picks by member type. Dates and durations are read
 * by a TimeReader, which consumes the text from the left, so its calls must follow the order of
 * the text. Each malformed part ends in Reject, and thus in an InvalidCastException.
 */
#include "backend/json/json_convert.h"

#include <cctype>
#include <cmath>

#include "engine/core/text.h"

namespace velmora::backend {
namespace {

using namespace std::chrono;

/// Fractions of a second are written in ten-millionths.
constexpr std::int64_t TicksPerMillisecond = 10'000;

bool IsUpper(char letter) { return letter >= 'A' && letter <= 'Z'; }

[[noreturn]] void Reject(std::string_view expected) { throw InvalidCastException(fmt::format("Not {}", expected)); }

// Expects a time from zero up to a day. 250 ms become 2500000 ticks, ".2500000", which the
// shortest format trims to ".25"; with no milliseconds the point goes too.
std::string TimeOfDay(TimeSpan time, DateFormat format) {
    const hh_mm_ss clock(time);
    auto fraction = fmt::format(".{:07}", clock.subseconds().count() * TicksPerMillisecond);
    if (format == DateFormat::Shortest) fraction.erase(fraction.find_last_not_of(".0") + 1);
    return fmt::format("{:02}:{:02}:{:02}{}", clock.hours().count(), clock.minutes().count(), clock.seconds().count(),
                       fraction);
}

/// Takes a date or a duration apart from left to right.
class TimeReader {
public:
    explicit TimeReader(const Json& value) : rest_(value.AsString()) {}

    bool Takes(char mark) {
        if (!rest_.starts_with(mark)) return false;
        rest_.remove_prefix(1);
        return true;
    }
    int Number(int limit) {
        // Without a digit at the front there is nothing to parse, and Require throws.
        const auto number = text::Parse<int>(Digits());
        Require(number && *number <= limit);
        return *number;
    }
    int NumberAfter(char mark, int limit) {
        Require(Takes(mark));
        return Number(limit);
    }
    /// What follows the hour: ":mm:ss", and perhaps a fraction.
    TimeSpan RestOfHour() {
        TimeSpan time = minutes(NumberAfter(':', 59));
        time += seconds(NumberAfter(':', 59));
        // Padding and cutting to three digits gives milliseconds: "5" becomes 500, and "1234567"
        // becomes 123 without rounding.
        if (Takes('.')) time += milliseconds(std::stoi((std::string(Digits()) + "000").substr(0, 3)));
        return time;
    }
    /// A date without a zone reads as UTC.
    minutes ZoneOffset() {
        const int sign = Takes('+') ? 1 : Takes('-') ? -1 : 0;
        if (sign == 0) {
            // The result is ignored because the Z is optional.
            Takes('Z');
            return {};
        }
        const hours wholeHours(Number(23));
        return sign * (wholeHours + minutes(NumberAfter(':', 59)));
    }
    void Require(bool holds) const {
        if (!holds) Reject("a date or a time");
    }
    bool IsAtEnd() const { return rest_.empty(); }

private:
    std::string_view Digits() {
        const auto digits = rest_.substr(0, rest_.find_first_not_of("0123456789"));
        rest_.remove_prefix(digits.size());
        return digits;
    }

    std::string_view rest_;
};

template <class Number>
Number ParseNumber(const Json& value) {
    const auto number = text::Parse<Number>(text::Trim(value.AsString()));
    if (!number) Reject("a number");
    return *number;
}

}  // namespace

std::string CamelCase(std::string_view name) {
    std::string result(name);
    for (std::size_t i = 0; i < name.size() && IsUpper(name[i]); ++i) {
        // A capital followed by a small letter starts the next word and stays, like the P in
        // URLPath. The test for a space lets "ID card" become "id card" and not "iD card".
        const bool beginsNextWord = i > 0 && i + 1 < name.size() && !IsUpper(name[i + 1]) && name[i + 1] != ' ';
        if (beginsNextWord) break;
        result[i] = static_cast<char>(name[i] - 'A' + 'a');
    }
    return result;
}

std::string LowercaseContractResolver(std::string_view name) { return text::ToLower(name); }

std::string FormatDate(DateTime date, DateFormat format) {
    // Rounds down, not towards zero, so that a date before 1970 also gets its own day and a time
    // of day that is not negative.
    const auto midnight = floor<days>(date);
    const year_month_day day(midnight);
    return fmt::format("{:04}-{:02}-{:02}T{}{}", int(day.year()), unsigned(day.month()), unsigned(day.day()),
                       TimeOfDay(date - midnight, format), date == MinimumDate ? "" : "Z");
}

std::string FormatTimeSpan(TimeSpan span) {
    // The sign is taken off first, because the split into days and time below needs a positive
    // span.
    if (span < 0ms) return "-" + FormatTimeSpan(-span);
    const auto wholeDays = floor<days>(span);
    // Whole seconds have no fraction, others have all seven digits: 26 hours give "1.02:00:00",
    // 1.5 seconds "00:00:01.5000000".
    const auto format = span % 1s == 0ms ? DateFormat::Shortest : DateFormat::SevenFractionDigits;
    return (wholeDays.count() ? fmt::format("{}.", wholeDays.count()) : "") + TimeOfDay(span - wholeDays, format);
}

std::string PlainText(const Json& value) {
    constexpr int Indent = 2;
    switch (value.GetKind()) {
        case Json::Kind::Null: return "";
        case Json::Kind::Bool: return value.AsBool() ? "True" : "False";
        case Json::Kind::Real: return fmt::format("{}", value.AsReal());
        case Json::Kind::String: return value.AsString();
        default: return value.Dump(Indent);
    }
}

bool json::ReadBool(const Json& value) { return value.AsBool(); }

std::int64_t json::ReadInteger(const Json& value) {
    if (value.Is(Json::Kind::String)) return ParseNumber<std::int64_t>(value);
    if (!value.Is(Json::Kind::Real)) return value.AsInteger();
    // Written as a negation so that NaN is refused as well. The bound keeps llrint within 64 bits.
    if (!(std::abs(value.AsReal()) < 0x1p63)) Reject("a 64-bit integer");
    // Rounds to the nearest integer, by default with halves to the even one: 2.5 gives 2 and 3.5
    // gives 4.
    return std::llrint(value.AsReal());
}

double json::ReadReal(const Json& value) {
    return value.Is(Json::Kind::String) ? ParseNumber<double>(value) : value.AsReal();
}

std::string json::ReadText(const Json& value) {
    // PlainText would write these out as indented JSON, so they are refused first.
    if (value.Is(Json::Kind::Object) || value.Is(Json::Kind::Array)) Reject("a text");
    return PlainText(value);
}

char json::ReadChar(const Json& value) {
    // Counts bytes, so a character that takes several in UTF-8 is refused.
    if (value.AsString().size() != 1) Reject("one character");
    return value.AsString().front();
}

DateTime json::ReadDate(const Json& value) {
    // The braces matter: they guarantee that year, month and day are read from left to right.
    TimeReader reader(value);
    const year_month_day date{year(reader.Number(9999)), month(reader.NumberAfter('-', 12)),
                              day(reader.NumberAfter('-', 31))};
    DateTime result = sys_days(date);
    if (reader.Takes('T')) {
        result += hours(reader.Number(23));
        result += reader.RestOfHour();
        // Subtracting the offset leads to UTC: 10:00+02:00 is stored as 08:00.
        result -= reader.ZoneOffset();
    }
    // The limits above let 2023-02-30 through; date.ok() catches it. Text left over is refused
    // too.
    reader.Require(date.ok() && reader.IsAtEnd());
    return result;
}

TimeSpan json::ReadTimeSpan(const Json& value) {
    TimeReader reader(value);
    const int sign = reader.Takes('-') ? -1 : 1;
    const int first = reader.Number(std::numeric_limits<int>::max());
    // A point after the first number makes it days. Otherwise it is hours, which may exceed 23:
    // "26:00:00" equals "1.02:00:00".
    TimeSpan span = reader.Takes('.') ? days(first) + hours(reader.Number(23)) : hours(first);
    span += reader.RestOfHour();
    reader.Require(reader.IsAtEnd());
    return sign * span;
}

bool json::IsSameName(std::string_view a, std::string_view b) { return text::ToLower(a) == text::ToLower(b); }

}  // namespace velmora::backend
