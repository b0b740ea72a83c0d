#pragma once

#include <optional>
#include <string>
#include <vector>

#include "round/api/bingo.h"

namespace velmora::round {

/// One square of the card: an eccentric passenger by id, or a catalogue item by name.
struct BingoSquare {
    BingoSquareType type = BingoSquareType::EccentricPassenger;
    std::string name;
    bool isMarked = false;

    bool operator==(const BingoSquare&) const = default;
};

/// The long-lived card, in rows of `width` squares.
struct Bingo {
    std::vector<BingoSquare> squares;
    int width = 0;
    int height = 0;

    int TotalSquares() const { return width * height; }
    int TotalMarks() const;
    /// Only when every square is marked; a card without squares never is.
    bool IsCompleted() const { return TotalSquares() > 0 && TotalMarks() / TotalSquares() > 0; }
    const BingoSquare& GetSquare(int row, int column) const { return squares.at(std::size_t(column + row * width)); }
    std::vector<BingoSquare> GetUnmarkedSquares() const;
    /// Squares to fill its size, each with its own non-empty name.
    bool IsValid() const;

    /// The stored form: the squares, the size, and the derived values, which reading ignores.
    std::string ToJson() const;
    /// Member names in any case. Throws FormatException for a text that is no JSON.
    static std::optional<Bingo> FromJson(std::string_view text);

    bool operator==(const Bingo& other) const { return squares == other.squares; }
};

struct BingoConstants {
    static inline int BingoDefaultWidth = 4;
    static inline int BingoDefaultHeight = 3;
    static inline int EccentricCharactersPerBingo = 3;
};

}  // namespace velmora::round
