#pragma once

#include "commerce/avatars/avatar_replicas.h"
#include "multiplayer/sabotage/highlightable.h"
#include "multiplayer/sabotage/sabotage.h"

namespace velmora::multiplayer {

/// Points what acts on a replica's body at the body that its player chose: a landed sabotage at its head, the seat's
/// outline on its meshes. Until a body comes they keep what they were given.
class ReplicaBodyTargets final : public Component {
public:
    Ref<commerce::PlayerAvatarView> avatarView;
    Ref<PlayerAppliedSabotagesView> sabotages;
    Ref<Highlightable> outline;

private:
    void Start() override;
    void Aim(Object& body);
};

}  // namespace velmora::multiplayer
