/*
 * Turns a card into its stored JSON and back, and tells which squares are still open. Reading has
 * two stages: FromJson refuses text whose structure or square types it does not know, but lets bad
 * sizes and names through as zeros and empty strings, which IsValid then refuses. Code that loads
 * a card needs both.
 */
#include "round/bingo/bingo_card.h"

#include <algorithm>
#include <set>

#include "engine/core/json.h"
#include "engine/core/text.h"

namespace velmora::round {
namespace {

/// Case-blind, as the stored form allows.
const Json* Member(const Json& object, std::string_view name) {
    if (!object.Is(Json::Kind::Object)) return nullptr;
    for (const auto& [key, value] : object.AsObject()) {
        // The first match wins when two stored names differ only in case.
        if (text::ToLower(key) == text::ToLower(name)) return &value;
    }
    return nullptr;
}

// A missing member and one of another kind both read as 0, so a width stored as a string becomes 0
// and the card later fails IsValid.
std::int64_t IntegerOf(const Json& object, std::string_view name) {
    const Json* value = Member(object, name);
    return value && value->Is(Json::Kind::Integer) ? value->AsInteger() : 0;
}

bool BoolOf(const Json& object, std::string_view name) {
    const Json* value = Member(object, name);
    return value && value->Is(Json::Kind::Bool) && value->AsBool();
}

}  // namespace

// IsCompleted divides this count by TotalSquares in whole numbers: 11 of 12 gives 0, 12 of 12
// gives 1.
int Bingo::TotalMarks() const {
    return int(std::ranges::count_if(squares, [](const BingoSquare& square) { return square.isMarked; }));
}

std::vector<BingoSquare> Bingo::GetUnmarkedSquares() const {
    std::vector<BingoSquare> unmarked;
    std::ranges::copy_if(squares, std::back_inserter(unmarked), [](const BingoSquare& s) { return !s.isMarked; });
    return unmarked;
}

bool Bingo::IsValid() const {
    // A 4 by 3 card must hold exactly 12 squares, because GetSquare indexes by column + row *
    // width.
    if (squares.empty() || width <= 0 || height <= 0 || TotalSquares() != int(squares.size())) return false;
    std::set<std::string> names;
    for (const auto& square : squares) {
        // Names must differ across the whole card, even between a passenger and an item.
        if (square.name.empty() || !names.insert(square.name).second) return false;
    }
    return true;
}

std::string Bingo::ToJson() const {
    Json::Array stored;
    for (const auto& square : squares) {
        stored.emplace_back(
            Json::Object{{"Type", int(square.type)}, {"Name", square.name}, {"IsMarked", square.isMarked}});
    }
    return Json(Json::Object{{"Squares", std::move(stored)},
                             {"Width", width},
                             {"Height", height},
                             {"TotalMarks", TotalMarks()},
                             {"TotalSquares", TotalSquares()},
                             {"IsCompleted", IsCompleted()}})
        .Dump();
}

std::optional<Bingo> Bingo::FromJson(std::string_view text) {
    const Json json = Json::Parse(text);
    if (!json.Is(Json::Kind::Object)) return std::nullopt;
    Bingo bingo{.width = int(IntegerOf(json, "Width")), .height = int(IntegerOf(json, "Height"))};
    const Json* squares = Member(json, "Squares");
    if (!squares || !squares->Is(Json::Kind::Array)) return std::nullopt;
    for (const Json& square : squares->AsArray()) {
        // A type that the game does not know is no card at all.
        const auto type = IntegerOf(square, "Type");
        if (type != int(BingoSquareType::EccentricPassenger) && type != int(BingoSquareType::PassengerItem)) {
            return std::nullopt;
        }
        // A missing name becomes empty here and is left for IsValid to refuse.
        const Json* name = Member(square, "Name");
        bingo.squares.push_back({.type = BingoSquareType(type),
                                 .name = name && name->Is(Json::Kind::String) ? name->AsString() : "",
                                 .isMarked = BoolOf(square, "IsMarked")});
    }
    return bingo;
}

}  // namespace velmora::round
