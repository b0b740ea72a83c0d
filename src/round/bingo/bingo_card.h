#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/random/random_service.h"
#include "foundation/runtime/runtime.h"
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

/// How many targets each wave carries, by how many squares were marked since start-up.
struct BingoPercentagePerSquaresCompleted {
    int maxSquaresCompleted = 5;
    int minEccentric = 0;
    int maxAppearances = 1;
};
struct BingoWaveConfiguration {
    std::vector<BingoPercentagePerSquaresCompleted> config;
};

/// The card under the preference key "CURRENT_BINGO".
class IBingoRepository {
public:
    static constexpr auto CurrentBingoKey = "CURRENT_BINGO";

    virtual ~IBingoRepository() = default;
    /// None for a missing, unreadable or invalid card. Each call gives its own copy.
    virtual std::optional<Bingo> GetCurrentBingo() const = 0;
    /// None deletes it.
    virtual void SetCurrentBingo(const std::optional<Bingo>& bingo) = 0;
};

/// The card, while bingo is enabled.
class GetBingo {
public:
    std::optional<Bingo> Execute() const;
};

/// Draws a new card of distinct eccentric passengers and white-listed items, and stores it.
class CreateBingo {
public:
    /// Too few items for the card gives a warning and no card.
    std::optional<Bingo> Execute(int width, int height, int eccentricCharactersCount);

private:
    foundation::RandomService random_;
};

/// What a mark brought.
struct MarkResult {
    bool isCompleted = false;
    /// Coins granted, or points sent to the leaderboard, the completion's included.
    int rewardAmount = 0;
    bool isCoinsReward = false;
};

/// Marks a square of the stored card, pays for it and tells the passengers.
class MarkSquare {
public:
    MarkResult Execute(int row, int column) const;
};

/// Picks a few unmarked squares for the next wave to carry.
class BingoWaveService final : public IBingoWaveService {
public:
    explicit BingoWaveService(BingoWaveConfiguration configuration) : configuration_(std::move(configuration)) {}

    std::vector<BingoTarget> GetBingoTargets(bool isMultiplayer) override;
    std::vector<std::string> GetAllBingoItemsId(bool isMultiplayer) override;

private:
    std::optional<Bingo> ActiveCard(bool isMultiplayer) const;

    BingoWaveConfiguration configuration_;
    foundation::RandomService random_;
    /// The marks when the service first looked, so that the count is of those made since start-up.
    int startingMarks_ = -1;
};

struct BingoProvider {
    static std::shared_ptr<round::CreateBingo> CreateBingoAction();
    static std::shared_ptr<round::GetBingo> GetBingoAction();
    static std::shared_ptr<round::MarkSquare> MarkSquareAction();
    static std::shared_ptr<IBingoRepository> BingoRepository();
    static std::shared_ptr<IBingoWaveService> BingoWaveService();
    /// Before the card or the wave service is first asked for.
    static void InitBingoProvider(BingoWaveConfiguration configuration, std::vector<std::string> whiteList);
};

/// Keeps or draws the card at start-up, and hands the wave service to the wave builder.
class BingoInitializerRuntimeBehavior final : public foundation::VRRuntimeBehaviour {
public:
    int bingoWidth = 4;
    int bingoHeight = 3;
    int eccentricCharactersPerBingo = 3;
    BingoWaveConfiguration bingoWaveConfigurationData;
    std::vector<std::string> bingoWhiteList;

    Observable<Unit> Initialize() override;
};

}  // namespace velmora::round
