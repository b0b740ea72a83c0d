#pragma once

#include "engine/core/time.h"

namespace velmora::passengers {

struct PassengerConstants {
    static constexpr Seconds AcceptedFeedbackSeconds = 2500ms;
    static constexpr Seconds LeaveFeedbackSeconds = 5s;
    static constexpr Seconds KillYouSeconds = 3350ms;
    static constexpr Seconds TakeBombOutSeconds = 1s;
    static constexpr float WalkSpeedMetersPerSecond = 2;
};

/// The parameters of a body's animator that more than one state sets.
namespace animations {
/// Chooses among the variants of the next trigger's animation.
constexpr auto Index = "animationIndex";
constexpr int TotalIdleAnimations = 6;
constexpr int TotalTPoseAnimations = 2;
constexpr int TotalRejectedAnimations = 2;

constexpr auto StandingIdle = "standingIdle";
constexpr auto TPoseIdle = "tPoseIdle";
constexpr auto WalkingMale = "walkingMale";
constexpr auto WalkingFemale = "walkingFemale";
constexpr auto Burning = "fireThrower";
}  // namespace animations

namespace expressions {
constexpr auto Normal = "expressionNormal";
constexpr auto Angry = "expressionAngry";
constexpr auto Annoying = "expressionAnnoying";
constexpr auto EyesClosed = "expressionEyesClosed";
constexpr auto Happy = "expressionHappy";
constexpr auto Sad = "expressionSad";
constexpr auto Surprise = "expressionSurprise";
constexpr auto Swear = "expressionSwear";
}  // namespace expressions

}  // namespace velmora::passengers
