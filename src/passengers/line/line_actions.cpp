/*
 * Keeps the records of a wave in shared repositories and announces each change. A wave is begun
 * once, then passengers are called and judged in turn, and an error while seeing one off ends the
 * wave. The functions hold no state, so their order matters: a verdict is entered for whoever was
 * called last.
 */
#include "passengers/line/line_actions.h"

#include "app_services/api/analytics.h"
#include "app_services/api/event_names.h"
#include "engine/core/enum_names.h"
#include "passengers/api/line.h"
#include "round/api/bomb.h"
#include "waves/api/waves_provider.h"

namespace velmora::passengers {
namespace {

using app_services::EventCategories;
using waves::PassengerData;
using waves::WavesProvider;

void TagStartRound(const waves::WaveData& wave) {
    const auto hasBomb = [](const PassengerPtr& each) {
        return each->HasItemCategory(items::PassengerItemCategory::Bomb);
    };
    // Bomb carriers are left out, since they are counted as terrorists. The traits overlap: one
    // criminal with a wanted face and illegal luggage adds one to both counts. Passing isCriminal
    // itself gives the plain total.
    const auto criminalsWith = [&](bool PassengerData::* trait) {
        return int(std::ranges::count_if(wave.passengersData, [&](const PassengerPtr& each) {
            return each->isCriminal && !hasBomb(each) && (*each).*trait;
        }));
    };
    app_services::TagEvent(EventCategories::Gameplay, "start_round",
                           {{"round_session_number", wave.waveNumber},
                            {"passengers_in_queue", int(wave.passengersData.size())},
                            {"terrorists_in_queue", int(std::ranges::count_if(wave.passengersData, hasBomb))},
                            {"criminals_in_queue", criminalsWith(&PassengerData::isCriminal)},
                            {"criminals_with_wanted_face", criminalsWith(&PassengerData::hasIllegalFace)},
                            {"criminals_with_illegal_luggage", criminalsWith(&PassengerData::hasIllegalLuggage)},
                            {"criminals_with_illegal_wear_item", criminalsWith(&PassengerData::hasIllegalItem)},
                            {"wave_type", EnumName(wave.waveType)},
                            {"game_mode", WavesProvider::GameModeTrackingProperty()->GetTrackingProperty()}});
}

}  // namespace

void BeginWave(const waves::WaveData& wave) {
    // Whoever was left over from a wave that was cut short has no body any more.
    PassengersLineProvider::PassengersInLineRepository()->Clear();
    WavesProvider::WaveTotalPassengers().Set(int(wave.passengersData.size()));
    WavesProvider::PassengersEvaluated().Set(0);
    TagStartRound(wave);
}

bool TryAssignNewPassenger() {
    const auto queue = PassengersLineProvider::PassengersInLineRepository();
    // Leaving here keeps the previous passenger in the repositories and announces nobody.
    if (!queue->HasPassengersWaiting()) return false;

    const PassengerPtr passenger = queue->DequeuePassenger();
    PassengersLineProvider::PassengerBeingInspectedRepository()->Set(passenger);
    PassengersLineIsCriminalProvider::Repository()->Set(passenger->isCriminal);
    round::SentrovaProvider::PassengerSentrovaRepository()->SetBombCarried(passenger->IsCarryItemABomb());
    // Announced last, so that listeners find the passenger, the criminal flag and the bomb flag
    // already updated.
    PassengersLineEventsProvider::OnNewPassengerBeingInspectedEvent().OnNext({passenger});
    return true;
}

void RecordDecision(bool isAccepted) {
    // Takes the passenger from the repository, so this must run before TryAssignNewPassenger puts
    // the next one there.
    const OnFinishPassengerEvaluationEvent verdict{PassengersLineProvider::PassengerBeingInspectedRepository()->Get(),
                                                   isAccepted};
    const auto failures = WavesProvider::CriminalFailedRepository();

    WavesProvider::WaveScoreRepository()->AddDecision(verdict.IsCorrect(), verdict.IsCriminal());
    if (!verdict.IsCorrect()) failures->SetAsFailed(verdict.passengerData);
    // Depends on acceptance alone, not on whether the verdict was correct. A rejected passenger's
    // items are not entered.
    if (isAccepted) {
        for (const auto& item : verdict.passengerData->GetIllegalItems()) failures->AddApprovedIllegalItem(item);
    }
    // Listeners run before the count goes up: during the third verdict of a wave they still read
    // 2.
    PassengersLineEventsProvider::OnFinishPassengerEvaluationEvent().OnNext(verdict);

    const auto evaluated = WavesProvider::PassengersEvaluated();
    evaluated.Set(evaluated.Value() + 1);
}

void RestoreGameOnLeaveActionError(const Error& error) {
    app_services::TagEvent(EventCategories::Technical, app_services::TechnicalEvents::Error,
                           {{"type", EnumName(LogType::Exception)},
                            {"message", "RestoreGameOnLeaveActionError: " + error.Message()},
                            {"stacktrace", error.TypeName()}});
    // PassengersLinePresenter answers this by cancelling what runs for the wave and clearing the
    // passengers. The event carries no remaining time, unlike the one sent when the line runs
    // empty.
    WavesProvider::OnFinishWaveEvent().OnNext({});
}

}  // namespace velmora::passengers
