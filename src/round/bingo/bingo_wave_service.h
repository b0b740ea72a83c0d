#pragma once

#include <optional>

#include "foundation/random/random_service.h"
#include "round/bingo/bingo_card.h"

namespace velmora::round {

/// How many targets each wave carries, by how many squares were marked since start-up.
struct BingoPercentagePerSquaresCompleted {
    int maxSquaresCompleted = 5;
    int minEccentric = 0;
    int maxAppearances = 1;
};
struct BingoWaveConfiguration {
    std::vector<BingoPercentagePerSquaresCompleted> config;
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

}  // namespace velmora::round
