/*
 * Holds the longer bodies of the wave repositories: the tracking name of the mode, the tally of
 * verdicts and the filter for failed passengers.
 */
#include "waves/state/wave_repositories.h"

#include "engine/core/enum_names.h"

namespace velmora::waves {

std::string GameModeTrackingProperty::GetTrackingProperty() const {
    const GameMode mode = gameModes_->GetCurrentGameMode();
    // Skinned play is tracked under the current skin's name, other modes under their own.
    return mode == GameMode::Skinned ? skins_->GetCurrentSkin()->skinName : std::string(EnumName(mode));
}

void WaveResultRepository::AddDecision(bool isCorrect, bool isCriminal) {
    if (isCriminal) {
        // For a criminal the correct verdict is rejection; for anyone else it is approval.
        ++(isCorrect ? result_.totalCriminalsRejected : result_.totalCriminalsApproved);
    } else {
        ++(isCorrect ? result_.totalNotCriminalsApproved : result_.totalNotCriminalsRejected);
    }
}

WaveResult WaveResultRepository::GetWaveResult() const {
    WaveResult result = result_;
    // The total is read at the moment of asking and is not kept in result_.
    result.totalPassengers = totalPassengers_.Value();
    return result;
}

std::vector<PassengerFailedData> CriminalFailedRepository::FailedAmong(std::vector<PassengerFailedData> photos) const {
    // The photos arrive by value, so erasing leaves the stored lists whole.
    std::erase_if(photos, [this](const PassengerFailedData& photo) { return !failed_.contains(photo.passengerData); });
    return photos;
}

}  // namespace velmora::waves
