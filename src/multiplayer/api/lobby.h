#pragma once

#include <memory>

namespace velmora::multiplayer {

/// Whether the player has lost a run since start-up. The lobby then offers a replay.
class IComesFromDefeatRepository {
public:
    virtual ~IComesFromDefeatRepository() = default;

    virtual bool Get() const = 0;
    virtual void Set(bool comesFromDefeat) = 0;
};

struct LobbyProvider {
    static std::shared_ptr<IComesFromDefeatRepository> GetComesFromDefeatRepository();
};

}  // namespace velmora::multiplayer
