/*
 * Turns a head towards the camera's focus and moves a hand towards its goal, once a frame in
 * LateUpdate.
 */
#include "mobile/hands/body_pose.h"

#include "engine/interaction/interactable.h"

namespace velmora::mobile {

void HeadPose::LateUpdate() {
    const Vec3 focus = playerCamera->Position() + playerCamera->Forward() * focusDistance;
    const Vec3 look = focus - GetObject().Position();
    // A head exactly at the focus has no direction to look in and keeps its rotation.
    if (glm::length(look) > 0) GetObject().SetRotation(LookRotation(look));
}

void HandPose::LateUpdate() {
    const auto held = hand->FirstSelected();
    const Object& parent = *GetObject().Parent();
    const Vec3 goal = !held ? parent.ToWorld(rest_) : holdPlace ? holdPlace->Position() : held->GetObject().Position();
    GetObject().SetPosition(MoveTowards(GetObject().Position(), goal, reachSpeed * Time::DeltaSeconds()));
}

}  // namespace velmora::mobile
