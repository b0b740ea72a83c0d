/*
 * Remembers on the device which tutorials are finished. The check and the completion share KeyOf,
 * so one reads what the other wrote, and the provider hands both out as services.
 */
#include <array>

#include "engine/device/preferences.h"
#include "foundation/locator/provider.h"
#include "round/api/tutorial.h"

namespace velmora::round {
namespace {

constexpr int Completed = 1;

std::string_view KeyOf(FtueType type) {
    // Indexed by the value of FtueType, so the order must match the enum. Changing a key makes a
    // finished tutorial count as unplayed.
    static constexpr std::array Keys{"Velmora.Vantrel.FTUECompleted", "Velmora.Vantrel.SentrovaFTUECompleted",
                                     "Velmora.Vantrel.BingoFTUECompleted"};
    return Keys.at(std::size_t(type));
}

struct CheckFTUECompleted final : ICheckFTUECompleted {
    // Any stored value other than 1 counts as not completed.
    bool Execute(FtueType type) const override { return Preferences::GetInt(KeyOf(type)) == Completed; }
};

struct CompleteFTUE final : ICompleteFTUE {
    void Execute(FtueType type) override { Preferences::SetInt(KeyOf(type), Completed); }
};

}  // namespace

std::shared_ptr<ICheckFTUECompleted> FTUEProvider::GetCheckFTUECompleted() {
    return Provider::Service<ICheckFTUECompleted, CheckFTUECompleted>("FTUEProvider.ICheckFTUECompleted");
}

std::shared_ptr<ICompleteFTUE> FTUEProvider::GetCompleteFTUE() {
    return Provider::Service<ICompleteFTUE, CompleteFTUE>("FTUEProvider.ICompleteFTUE");
}

}  // namespace velmora::round
