#pragma once

#include <memory>
#include <string>
#include <vector>

namespace velmora::round {

enum class BingoSquareType { EccentricPassenger = 0, PassengerItem = 1 };

/// A copy of one square of the bingo card.
struct BingoTarget {
    BingoSquareType type = BingoSquareType::EccentricPassenger;
    std::string name;  ///< The eccentric's id or the item's name.
    bool isMarked = false;

    bool operator==(const BingoTarget&) const = default;
};

struct BingoMarkedEvent {
    BingoTarget bingoTarget;
};

/// Tells the wave builder what to plant so that the card can be completed. Both lists are empty without an active card.
class IBingoWaveService {
public:
    virtual ~IBingoWaveService() = default;

    /// A few distinct unmarked squares for the next wave.
    virtual std::vector<BingoTarget> GetBingoTargets(bool isMultiplayer) = 0;
    /// The names of all item squares, marked or not.
    virtual std::vector<std::string> GetAllBingoItemsId(bool isMultiplayer) = 0;
};

/// The service of a game without bingo.
class FakeBingoWaveService final : public IBingoWaveService {
public:
    std::vector<BingoTarget> GetBingoTargets(bool) override { return {}; }
    std::vector<std::string> GetAllBingoItemsId(bool) override { return {}; }
};

/// Reports a passenger who leaves with a bingo target that was never scanned.
class SendBingoMissedScan {
public:
    void Execute(bool hasBingoItem, bool isEccentric, bool bingoMarked) const;
};

struct BingoWaveProvider {
    static std::shared_ptr<round::SendBingoMissedScan> SendBingoMissedScan();
};

}  // namespace velmora::round
