#pragma once

#include "foundation/utils/player_prefs.h"
#include "round/bingo/bingo_card.h"

namespace velmora::round {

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

/// The card in the player's preferences.
class BingoRepository final : public IBingoRepository {
public:
    std::optional<Bingo> GetCurrentBingo() const override;
    void SetCurrentBingo(const std::optional<Bingo>& bingo) override;

private:
    std::unique_ptr<foundation::IPlayerPrefs> prefs_ = std::make_unique<foundation::PlayerPrefsWrapper>();
};

}  // namespace velmora::round
