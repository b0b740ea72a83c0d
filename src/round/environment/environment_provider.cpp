/*
 * Hands out the subjects that carry the round's cues to the scenery; the views in
 * scenery_views.cpp subscribe to all four. Two are requested under a name, while the door events
 * pass none and differ here only by their type.
 */
#include "foundation/locator/provider.h"
#include "round/api/environment.h"

namespace velmora::round {

Subject<EnvironmentEvent> EnvironmentProvider::EnvironmentEventSubject() {
    return Provider::Shared<Subject<EnvironmentEvent>>("EnvironmentProvider.EnvironmentEventSubject");
}

Subject<round::AnnouncerMessage> EnvironmentProvider::AnnouncerMessage() {
    return Provider::Shared<Subject<round::AnnouncerMessage>>("EnvironmentProvider.AnnouncerMessage");
}

Subject<round::OnOpenDetentionRoomDoorEvent> EnvironmentProvider::OnOpenDetentionRoomDoorEvent() {
    return Provider::Shared<Subject<round::OnOpenDetentionRoomDoorEvent>>();
}

Subject<round::OnCloseDetentionRoomDoorEvent> EnvironmentProvider::OnCloseDetentionRoomDoorEvent() {
    return Provider::Shared<Subject<round::OnCloseDetentionRoomDoorEvent>>();
}

}  // namespace velmora::round
