/*
 * Finds the player a match from the relay's session lists, and takes him back to the lobby when
 * the connection ends. The joiner keeps the newest list and runs one search at a time; the service
 * then joins a fitting session or starts a new one. A failed attempt is logged and not thrown, so
 * the search goes on with a list that came meanwhile or waits for the next. Disconnection is
 * handled apart from this, once no scene is loading.
 */
#include "multiplayer/session/matchmaking.h"

#include "app_services/api/analytics.h"
#include "commerce/api/skins.h"
#include "engine/core/content.h"
#include "engine/device/device.h"
#include "foundation/locator/provider.h"
#include "foundation/scene_service/scene_service.h"
#include "foundation/utils/widgets.h"
#include "multiplayer/api/match_provider.h"
#include "multiplayer/api/session.h"

namespace velmora::multiplayer {
namespace {

constexpr auto Matchmaking = "Network Matchmaking Service: ";
constexpr auto AutoJoiner = "Network Auto Joiner: ";

constexpr int JoinAttempts = 5;
constexpr auto WaitAfterFailedJoin = 2000ms;

/// Asked anew each time: leaving a match replaces it.
std::shared_ptr<INetworkRunnerService> Session() { return KinetraNetworkingProvider::GetNetworkRunnerService(); }

/// The seat of a lost match is not the next match's.
class GoToLobbyOnDisconnection final : public IGoToLobbyOnDisconnection {
public:
    void Execute(net::ShutdownReason reason) override {
        app_services::TagEvent(app_services::EventCategories::Technical, "disconnected_from_server",
                               {{"reason", EnumName(reason)}});
        MultiplayerMatchProvider::ClearMultiplayerPosition();
        foundation::NimbelSceneManagerProvider::GetSceneManagerService()->LoadScene(foundation::scene_names::LobbyV2);
    }
};

}  // namespace

GetPipelineIdTag::GetPipelineIdTag() {
    // Without the file the id keeps its default, so such builds match only with each other.
    if (Content::Exists(foundation::ProjectInfoFile)) {
        pipelineId_ = foundation::PipelineIdIn(Content::ReadJson(foundation::ProjectInfoFile));
    }
    Log::Info("Pipeline ID {}", pipelineId_);
}

// The same properties filter the list and label a new room, so a key added here both narrows the
// search and marks the rooms that others find. The skin is read at each call and follows the
// player's current choice.
net::SessionProperties NetworkMatchmakingService::GetSessionProperties() const {
    return {{BuildVersionSessionPropertyKey, std::string(Device::GameVersion())},
            {PipelineSessionPropertyKey, pipelineId_.Execute()},
            {SkinSessionPropertyKey, commerce::SkinsProvider::GetSkinsRepository()->GetCurrentSkin()->skinName}};
}

Task<> NetworkMatchmakingService::OnSessionListUpdated(SessionInfoList sessions) {
    if (!Session()->IsRunning()) co_await JoinOrCreateRoom(std::move(sessions));
}

Task<> NetworkMatchmakingService::JoinOrCreateRoom(SessionInfoList sessions) {
    // The condition reads the list before the chosen branch moves it away.
    co_await (sessions.HasOpenSlotFor(GetSessionProperties()) ? JoinRoomWithOpenSlotFrom(std::move(sessions))
                                                              : StartNewRoom());
}

Task<> NetworkMatchmakingService::JoinRoomWithOpenSlotFrom(SessionInfoList sessions) {
    const auto properties = GetSessionProperties();
    // The name is picked once, so all the attempts go to this one session, even if it fills up
    // meanwhile.
    const net::StartGameArgs args{.sessionName = sessions.GetSessionNameWithOpenSlotFor(properties),
                                  .sessionProperties = properties};
    net::StartGameResult result;
    // Counts 4, 3, 2, 1, 0, which the log shows as the retries left. The wait follows the last
    // failure too, so five failures spend 10 s waiting before the method gives up.
    for (int remaining = JoinAttempts - 1; remaining >= 0; --remaining) {
        result = co_await Session()->StartGame(args);
        if (result.Ok()) co_return Log::Info("JoinRoomWithOpenSlotFrom StartGame completed");
        Log::Error("{}JoinRoomWith error - retries {} -  resultError {}", Matchmaking, remaining,
                   EnumName(result.shutdownReason));
        co_await rx::Timer(WaitAfterFailedJoin, Clock::Real);
    }
    const auto failure =
        fmt::format("JoinRoomWithOpenSlotFrom Failed to StartGame: {}", EnumName(result.shutdownReason));
    Log::Info("{}{}", Matchmaking, failure);
    // No room is started here: the caller gets a normal return, and only another list leads to a
    // new try.
    Log::Error("{}JoinRoomWithOpenSlotFrom error fallback - error {}; waiting for another list", Matchmaking, failure);
}

Task<> NetworkMatchmakingService::StartNewRoom() {
    // No session name is passed, unlike when joining.
    const auto result =
        co_await Session()->StartGame({.playerCount = SeatCount, .sessionProperties = GetSessionProperties()});
    if (!result.Ok())
        Log::Error("{}Failed to join room when starting a new room because {}", Matchmaking, result.ErrorMessage());
}

void NetworkAutoJoiner::Start() {
    // Subscribed before the lobby is joined, so that the first list cannot be missed.
    networkRunner->OnSessionListUpdated().Subscribe(*this, [this](const std::vector<net::SessionInfo>& sessions) {
        Log::Info("{}OnSessionListUpdate with {} sessions", AutoJoiner, sessions.size());
        latestList_ = SessionInfoList::With(sessions);
        // A search under way picks the new list up by itself; a second one would start two
        // sessions side by side.
        if (joining_.IsDisposed()) joining_ = FindMatch().Start(*this);
    });
    networkRunner->JoinSessionLobby();
    Log::Info("{}Request join {} in mode Shared", AutoJoiner, sceneName);
}

Task<> NetworkAutoJoiner::FindMatch() {
    const auto matchmaking = KinetraNetworkingProvider::GetNetworkMatchmakingService();
    // Taking the list empties the slot before the wait, so what comes during a join is kept. If B
    // and C arrive while A is tried, C overwrites B and is tried next. After a successful join the
    // waiting list is handed over too, but the running session makes the service ignore it.
    while (const auto sessions = std::exchange(latestList_, std::nullopt))
        co_await matchmaking->OnSessionListUpdated(*sessions);
}

void ServerDisconnection::OnCreated() {
    // The runner must already be on this object when the component is created.
    GetObject().Get<net::NetworkRunner>()->OnDisconnected().Subscribe(
        *this, [this](net::ShutdownReason reason) { OnDisconnectFromServer(reason); });
}

void ServerDisconnection::OnDisconnectFromServer(net::ShutdownReason reason) {
    // While the match scene is still settling, another load would be dropped.
    const auto scenes = foundation::NimbelSceneManagerProvider::GetSceneManagerService();
    // The reason is captured by value, since the wait can outlast this call.
    rx::WaitUntil([scenes] { return !scenes->IsLoadingScene(); }).Subscribe(*this, [reason] {
        KinetraNetworkingProvider::GetGoToLobbyOnDisconnection()->Execute(reason);
    });
}

std::shared_ptr<NetworkMatchmakingService> KinetraNetworkingProvider::GetNetworkMatchmakingService() {
    return Provider::Service<NetworkMatchmakingService>();
}

std::shared_ptr<IGoToLobbyOnDisconnection> KinetraNetworkingProvider::GetGoToLobbyOnDisconnection() {
    // The implementation is local to this file, so callers know it by its interface alone.
    return Provider::Service<IGoToLobbyOnDisconnection, GoToLobbyOnDisconnection>();
}

}  // namespace velmora::multiplayer
