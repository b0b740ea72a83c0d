#include "server/rest/exchange.h"

#include "engine/core/text.h"

namespace velmora::server {
namespace {

[[noreturn]] void Refuse(std::string_view name, std::string_view requirement) {
    throw Refusal(Status::BadRequest, fmt::format("\"{}\" must be {}", name, requirement));
}

bool Holds(Range range, std::int64_t value) { return value >= range.min && value <= range.max; }

}  // namespace

Fields::Fields(Json object) : object_(std::move(object)) {
    if (!object_.Is(Json::Kind::Object)) throw Refusal(Status::BadRequest, "A JSON object is expected");
}

bool Fields::Has(std::string_view name) const { return object_.Find(name) != nullptr; }

std::string Fields::Text(std::string_view name, Range length) const {
    const Json& member = Member(name);
    if (!member.Is(Json::Kind::String) || !Holds(length, std::ssize(member.AsString()))) {
        Refuse(name, fmt::format("a text of {} to {} bytes", length.min, length.max));
    }
    return member.AsString();
}

std::int64_t Fields::Integer(std::string_view name, Range range) const {
    const Json& member = Member(name);
    std::optional<std::int64_t> value;
    if (member.Is(Json::Kind::Integer)) value = member.AsInteger();
    if (member.Is(Json::Kind::String)) value = text::Parse<std::int64_t>(member.AsString());
    if (!value || !Holds(range, *value)) Refuse(name, fmt::format("an integer from {} to {}", range.min, range.max));
    return *value;
}

Fields Fields::Object(std::string_view name) const {
    if (!Member(name).Is(Json::Kind::Object)) Refuse(name, "an object");
    return Fields(Member(name));
}

const Json& Fields::Member(std::string_view name) const {
    if (!Has(name)) Refuse(name, "present");
    return object_.At(name);
}

Json Request::ParseBody() const {
    auto parsed = Json::TryParse(body);
    if (!parsed) throw Refusal(Status::BadRequest, "The body must be JSON");
    return std::move(*parsed);
}

Response Response::Of(const Refusal& refusal) {
    return {refusal.status, Json(Json::Object{{"message", refusal.what()}}).Dump()};
}

}  // namespace velmora::server
