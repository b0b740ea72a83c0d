/*
 * Turns sabotages and the outline towards each avatar body as it loads, and at once towards one
 * that is there before the subscription.
 */
#include "multiplayer/players/replica_body.h"

namespace velmora::multiplayer {

void ReplicaBodyTargets::Start() {
    avatarView->OnAvatarLoaded().Subscribe(*this,
                                           [this](const commerce::PlayerAvatarInstance& body) { Aim(*body.instance); });
    if (const auto& body = avatarView->CurrentInstance()) Aim(*body->instance);
}

void ReplicaBodyTargets::Aim(Object& body) {
    if (sabotages) {
        for (auto& target : sabotages->targets) {
            if (const auto head = body.Find("Head"); target.target == SabotageTarget::Head && head)
                target.transform = head;
        }
    }
    if (outline) {
        // Meshes of the previous body must not stay listed. Inactive ones are included, so they
        // have their outline if shown later.
        outline->renderers.clear();
        for (const auto& renderer : body.GetAllInChildren<SkinnedMeshRenderer>(Inactive::Include))
            outline->renderers.emplace_back(renderer);
    }
}

}  // namespace velmora::multiplayer
