#pragma once

#include "engine/assets/assets.h"
#include "engine/net/network_object.h"
#include "engine/render/renderer.h"
#include "multiplayer/api/replicas.h"

// What the other players of a match see of a player's suitcases: a plain copy of each, in its model and colour.
namespace velmora::items {

/// A suitcase's body or lid on a copy, tinted like the real one.
class LuggageReplicaPart final : public Component {
public:
    std::vector<Ref<Renderer>> luggageRenderers;

    void SetColor(Color color) const;
};

struct LuggageVisualById {
    /// A suitcase model's id.
    int Id = 0;
    /// Each has a LuggageReplicaPart.
    ObjectTemplate Base;
    ObjectTemplate Cover;
};

struct LuggageReplicaConfiguration {
    std::vector<LuggageVisualById> LuggageVisualByIds;
};

/// A suitcase's copy. On its owner it follows the real suitcase unseen; elsewhere it shows the suitcase's model.
class LuggageReplica final : public net::NetworkBehaviour {
public:
    std::shared_ptr<const LuggageReplicaConfiguration> configurations;
    /// On the copy's lid.
    Ref<multiplayer::ReplicaTransform> coverTransform;

    /// On the owner, right after the spawn.
    void SetUp(int luggageId, velmora::Color color, Object& luggage, Object& cover);
    /// An unknown id is shown as the first model.
    const LuggageVisualById& GetConfiguration(int luggageId) const;

private:
    void Spawned() override;
    void LateUpdate() override;
    void InitAsClient();

    net::Networked<int> LuggageId{*this};
    net::Networked<velmora::Color> Color{*this};

    Ref<Object> target_;
};

/// Shows a suitcase to the other players of a match for as long as it exists.
class LuggageReplicaSpawner final : public Component {
public:
    /// The key of a networked template with a LuggageReplica.
    std::string replica;

    /// In single play nothing happens.
    void Spawn(int luggageId, Color color, Object& luggage, Object& cover);

private:
    void InitializeForMultiplayer(int luggageId, Color color, Object& luggage, Object& cover);

    Ref<LuggageReplica> instance_;
};

}  // namespace velmora::items
