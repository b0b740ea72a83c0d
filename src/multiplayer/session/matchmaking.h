#pragma once

#include "multiplayer/session/session_info_list.h"

namespace velmora::multiplayer {

/// The build pipeline's id, which keeps the builds of different pipelines apart.
class GetPipelineIdTag {
public:
    GetPipelineIdTag();

    const std::string& Execute() const { return pipelineId_; }

private:
    std::string pipelineId_ = "Editor";
};

/// Joins an open session of this build and of the match the player chose, or starts one.
class NetworkMatchmakingService {
public:
    static constexpr auto BuildVersionSessionPropertyKey = "buildVersion";
    static constexpr auto PipelineSessionPropertyKey = "pipelineVersion";
    /// The terminal of the match: its skin brings its own passengers to every gate, so officers who chose different
    /// matches play apart.
    static constexpr auto SkinSessionPropertyKey = "skin";

    /// Does nothing while a session runs.
    Task<> OnSessionListUpdated(SessionInfoList sessions);
    net::SessionProperties GetSessionProperties() const;

private:
    Task<> JoinOrCreateRoom(SessionInfoList sessions);
    Task<> JoinRoomWithOpenSlotFrom(SessionInfoList sessions);
    Task<> StartNewRoom();

    GetPipelineIdTag pipelineId_;
};

/// Enters the relay's lobby as the match scene starts, and hands matchmaking its lists, one at a time.
class NetworkAutoJoiner final : public Component {
public:
    /// Only logged.
    std::string sceneName = "Default";
    Ref<net::NetworkRunner> networkRunner;

private:
    void Start() override;
    Task<> FindMatch();

    /// A list that comes during a join waits here, for the case that the join fails.
    std::optional<SessionInfoList> latestList_;
    Disposable joining_;
};

/// Sends the player back to the lobby when the runner on its object loses the relay, or cannot reach it.
class ServerDisconnection final : public Component {
public:
    void OnDisconnectFromServer(net::ShutdownReason reason);

private:
    void OnCreated() override;
};

}  // namespace velmora::multiplayer
