/*
 * Gives publishers and subscribers a common meeting point for events about passengers, the line,
 * stamps, voices and wanted pictures. Each accessor asks the provider for a shared subject of its
 * event type, in some cases under a text key as well. Nothing is stored here, so both sides need
 * only call the same accessor.
 */
#include "passengers/api/passenger_events.h"

#include "foundation/locator/provider.h"
#include "passengers/api/line.h"
#include "passengers/api/stamp.h"
#include "passengers/api/voice.h"
#include "passengers/api/wanted_pictures.h"

namespace velmora::passengers {

// The method bears the name of its event type, so the type is written with its namespace; in the
// body the bare name would mean the method.
Subject<passengers::OnPassengerReachInspectionEvent> PassengerProvider::OnPassengerReachInspectionEvent() {
    return Provider::Shared<Subject<passengers::OnPassengerReachInspectionEvent>>();
}

Subject<OnPassengerLeaveEvent> PassengerProvider::OnPassengerLeaves() {
    // The key is plain text that the compiler does not check, and it differs slightly from the
    // method's name.
    return Provider::Shared<Subject<OnPassengerLeaveEvent>>("PassengerProvider.OnPassengerLeavesEvent");
}

Subject<PassengerIntimidatedEvent> PassengerProvider::OnPassengerIntimidated() {
    return Provider::Shared<Subject<PassengerIntimidatedEvent>>("PassengerProvider.OnPassengerIntimidated");
}

Subject<round::BingoMarkedEvent> PassengerProvider::BingoMarkedEvent() {
    return Provider::Shared<Subject<round::BingoMarkedEvent>>("PassengerProvider.BingoMarkedEvent");
}

Subject<passengers::OnNewPassengerBeingInspectedEvent>
PassengersLineEventsProvider::OnNewPassengerBeingInspectedEvent() {
    return Provider::Shared<Subject<passengers::OnNewPassengerBeingInspectedEvent>>();
}

Subject<passengers::OnFinishPassengerEvaluationEvent> PassengersLineEventsProvider::OnFinishPassengerEvaluationEvent() {
    return Provider::Shared<Subject<passengers::OnFinishPassengerEvaluationEvent>>();
}

Subject<passengers::OnStampEvent> StampEventsProvider::OnStampEvent() {
    return Provider::Shared<Subject<passengers::OnStampEvent>>();
}

Subject<DisableStampEvent> StampEventsProvider::OnDisableStamp() {
    // The prefix of this key differs from the class name, as it does for the enabling event below.
    // Renaming the class does not touch it.
    return Provider::Shared<Subject<DisableStampEvent>>("PassportProvider.OnDisableStamp");
}

Subject<EnableStampEvent> StampEventsProvider::OnEnableStamp() {
    return Provider::Shared<Subject<EnableStampEvent>>("PassportProvider.OnEnableStamp");
}

Subject<GenericAudioRequest> PassengerVoiceProvider::OnGenericAudioRequest() {
    // Without a key, the event type alone identifies the subject.
    return Provider::Shared<Subject<GenericAudioRequest>>();
}

Subject<passengers::OnGrabItemVoiceAudioRequest> PassengerVoiceProvider::OnGrabItemVoiceAudioRequest() {
    return Provider::Shared<Subject<passengers::OnGrabItemVoiceAudioRequest>>();
}

Subject<ToggleWantedPictures> FaceIdentificationProvider::OnToggleWantedPictures() {
    return Provider::Shared<Subject<ToggleWantedPictures>>("FaceIdentificationProvider.OnToggleWantedPictures");
}

}  // namespace velmora::passengers
