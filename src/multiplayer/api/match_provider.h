#pragma once

#include <memory>
#include <optional>

#include "engine/reactive/subject.h"
#include "multiplayer/api/execute_on_multiplayer.h"
#include "multiplayer/api/match.h"

namespace velmora::multiplayer {

/// The seat last confirmed to the local player.
class IMultiplayerPlayerSlotRepository {
public:
    virtual ~IMultiplayerPlayerSlotRepository() = default;

    virtual void Set(int slot) = 0;
    virtual std::optional<int> Get() const = 0;
};

class IRequestAddPointsForMultiplayer {
public:
    virtual ~IRequestAddPointsForMultiplayer() = default;

    /// Asks for points for the local seat. Does nothing outside a match or without a seat.
    virtual void Execute(PassengerPointsType type) = 0;
};

struct MultiplayerMatchProvider {
    static ReactiveProperty<multiplayer::CurrentMultiplayerState> CurrentMultiplayerState();
    /// Delivers the local seat once a match, also to later subscribers.
    static AsyncSubject<multiplayer::OnConfirmPosition> OnConfirmPosition();
    /// Forgets the confirmation, so that the next match gives its own.
    static void ClearMultiplayerPosition();
    static Subject<multiplayer::OnPlayerDespawnedFromMatch> OnPlayerDespawnedFromMatch();
    static Subject<RequestPoints> GetRequestPoints();
    static ReactiveProperty<MatchStateInformation> GetMatchStateInformation();

    static std::shared_ptr<IMultiplayerPlayerSlotRepository> GetMultiplayerPlayerSlotRepository();
    static std::shared_ptr<IGetIsMultiplayerMatch> GetIsMultiplayerMatch();
    static std::shared_ptr<IExecuteOnMultiplayer> GetExecuteOnMultiplayer();
    static std::shared_ptr<IExecuteOnMultiplayerSlot> GetExecuteOnMultiplayerSlot();
    static std::shared_ptr<IRequestAddPointsForMultiplayer> GetRequestAddPointsForMultiplayer();
};

}  // namespace velmora::multiplayer
