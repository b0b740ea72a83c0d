/*
 * Keeps the card as JSON text under one preference key, and checks it on the way in rather than on
 * the way out.
 */
#include "round/bingo/bingo_repository.h"

namespace velmora::round {

std::optional<Bingo> BingoRepository::GetCurrentBingo() const {
    if (!prefs_->HasKey(CurrentBingoKey)) return std::nullopt;
    const std::string stored = prefs_->GetString(CurrentBingoKey);
    Log::Info("Loading bingo: {}", stored);
    try {
        auto bingo = Bingo::FromJson(stored);
        // Text can parse and still be no usable card, for instance 11 squares for a 4 by 3 size;
        // it then counts as none.
        if (bingo && bingo->IsValid()) return bingo;
    } catch (const FormatException& error) {
        Log::Warning("{}", error.what());
    }
    return std::nullopt;
}

void BingoRepository::SetCurrentBingo(const std::optional<Bingo>& bingo) {
    if (!bingo) return prefs_->DeleteKey(CurrentBingoKey);
    const std::string json = bingo->ToJson();
    Log::Info("Saving bingo: {}", json);
    prefs_->SetString(CurrentBingoKey, json);
    prefs_->Save();
}

}  // namespace velmora::round
