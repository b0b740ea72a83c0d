#pragma once

#include "engine/reactive/subject.h"

namespace velmora::round {

/// A cue for the scenery around the checkpoint.
enum class EnvironmentEvent {
    InitBoarding = 0,       ///< The plane stands at the gate.
    FlyAway = 1,            ///< It takes off.
    FlyAboutToExplode = 2,  ///< It takes off with a criminal aboard.
    Explode = 3,
    Win = 4,
    TimesUp = 5,
};

/// A line for the public-address system.
enum class AnnouncerMessage {
    BoardingOpen = 0,
    DudivizaAnnouncement = 1,  ///< The routine security reminder.
    FinalCall = 2,
    TimesUp = 3,
    GameOver = 4,
    MissionComplete = 5,
};

struct OnOpenDetentionRoomDoorEvent {};
struct OnCloseDetentionRoomDoorEvent {};

struct EnvironmentProvider {
    static Subject<EnvironmentEvent> EnvironmentEventSubject();
    static Subject<round::AnnouncerMessage> AnnouncerMessage();
    static Subject<round::OnOpenDetentionRoomDoorEvent> OnOpenDetentionRoomDoorEvent();
    static Subject<round::OnCloseDetentionRoomDoorEvent> OnCloseDetentionRoomDoorEvent();
};

}  // namespace velmora::round
