#pragma once

#include <memory>
#include <string>

namespace velmora::multiplayer {

class ILobbyRemoteImageView;
class LobbyRemoteImagePresenter;

/// Whether the player has lost a run since start-up. The lobby then offers a replay.
class IComesFromDefeatRepository {
public:
    virtual ~IComesFromDefeatRepository() = default;

    virtual bool Get() const = 0;
    virtual void Set(bool comesFromDefeat) = 0;
};

struct LobbyProvider {
    static std::shared_ptr<IComesFromDefeatRepository> GetComesFromDefeatRepository();
    /// Over the remote values and a sprite loader of its own.
    static std::unique_ptr<LobbyRemoteImagePresenter> CreateRemoteImagePresenter(ILobbyRemoteImageView& view,
                                                                                 std::string key);
};

}  // namespace velmora::multiplayer
