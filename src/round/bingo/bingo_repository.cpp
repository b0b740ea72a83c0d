#include "round/bingo/bingo_repository.h"

#include "engine/device/preferences.h"

namespace velmora::round {

std::optional<Bingo> BingoRepository::GetCurrentBingo() const {
    if (!Preferences::HasKey(CurrentBingoKey)) return std::nullopt;
    const std::string stored = Preferences::GetString(CurrentBingoKey);
    Log::Info("Loading bingo: {}", stored);
    try {
        auto bingo = Bingo::FromJson(stored);
        if (bingo && bingo->IsValid()) return bingo;
    } catch (const FormatException& error) {
        Log::Warning("{}", error.what());
    }
    return std::nullopt;
}

void BingoRepository::SetCurrentBingo(const std::optional<Bingo>& bingo) {
    if (!bingo) return Preferences::DeleteKey(CurrentBingoKey);
    const std::string json = bingo->ToJson();
    Log::Info("Saving bingo: {}", json);
    Preferences::SetString(CurrentBingoKey, json);
    Preferences::Save();
}

}  // namespace velmora::round
