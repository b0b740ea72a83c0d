/*
 * Runs the training wave as a chain of four states that ends in the closing of boarding. Teach, in
 * the base class, shows the step's board and moves on when the passenger's evaluation finishes.
 * Stamps, scanner and wanted pictures are switched by events, and a setting made in one state
 * carries over into the next, so the order of the states matters.
 */
#include "round/tutorial/tutorial_states.h"

#include "items/api/scanner.h"
#include "passengers/api/line.h"
#include "passengers/api/passenger_events.h"
#include "passengers/api/stamp.h"
#include "passengers/api/wanted_pictures.h"
#include "round/api/tutorial.h"
#include "round/screens/screen_names.h"
#include "round/states/core_states.h"

namespace velmora::round {

using namespace passengers;
using items::ScannerProvider;

Observable<Unit> FTUEPassengerState::OnPassengerEvaluated() {
    return PassengersLineEventsProvider::OnFinishPassengerEvaluationEvent().AsUnit();
}

void FTUEFirstPassengerState::OnEnter() {
    Teach<FTUESecondPassengerState>(ScreenNames::FTUEStep1);
    // Stays in force through the second and third passengers; the fourth state enables the stamp
    // again.
    StampEventsProvider::OnDisableStamp().OnNext({StampType::Approve});
    FaceIdentificationProvider::OnToggleWantedPictures().OnNext({.enabled = false});
}

// The wand's lesson is over; the third state switches the scanner back on.
void FTUEFirstPassengerState::OnExit() { ScannerProvider::OnToggleScannerEvent().OnNext({.isOn = false}); }

void FTUESecondPassengerState::OnEnter() { Teach<FTUEThirdPassengerState>(ScreenNames::FTUEStep2); }

void FTUEThirdPassengerState::OnEnter() {
    Teach<FTUEFourthPassengerState>(ScreenNames::FTUEStep3);
    // The stamp comes before the evaluation finishes, so the fourth board appears while the third
    // passenger is still there and this state is still running.
    StampEventsProvider::OnStampEvent().Subscribe(Visit(), [this] {
        TurnScreenOn(ScreenNames::FTUEStep4);
        ScannerProvider::OnToggleScannerEvent().OnNext({.isOn = true});
    });
    FaceIdentificationProvider::OnToggleWantedPictures().OnNext({.enabled = true});
}

void FTUEFourthPassengerState::OnEnter() {
    Teach<BoardingCloseState>(ScreenNames::FTUEStep5);
    // Swaps the stamps, so that this passenger can only be approved.
    StampEventsProvider::OnDisableStamp().OnNext({StampType::Deny});
    StampEventsProvider::OnEnableStamp().OnNext({StampType::Approve});
}

void FTUEFourthPassengerState::OnExit() {
    // Lifts the last restriction, so the waves that follow start with both stamps.
    StampEventsProvider::OnEnableStamp().OnNext({StampType::Deny});
    // Stored only as the last lesson ends, so a tutorial broken off earlier is not marked as
    // completed.
    FTUEProvider::GetCompleteFTUE()->Execute(FtueType::BasicMechanics);
    // The first real wave puts the last lesson to use.
    PassengerProvider::ForceStubborn()->Execute();
}

}  // namespace velmora::round
