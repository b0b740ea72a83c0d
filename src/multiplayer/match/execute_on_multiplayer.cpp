/*
 * Decides whether the game is in a match and runs actions that depend on it. The scene answers
 * whether there is a match, while the network session is a separate condition that
 * ExecuteOnMultiplayer waits for. The slot variant and SlottedMultiplayerPresenter add the
 * confirmed seat as a further condition. The provider functions at the end tie the interfaces to
 * these implementations, and the code here reaches them through the provider too.
 */
#include "foundation/locator/provider.h"
#include "foundation/scene_service/scene_service.h"
#include "multiplayer/api/match_provider.h"
#include "multiplayer/api/session.h"

namespace velmora::multiplayer {
namespace {

using foundation::NimbelSceneManagerProvider;

bool IsInMatch() { return MultiplayerMatchProvider::GetIsMultiplayerMatch()->Execute(); }

bool IsSessionRunning() {
    // Asked anew each time: leaving a match replaces the service.
    return KinetraNetworkingProvider::GetNetworkRunnerService()->IsRunning();
}

struct GetIsMultiplayerMatch final : IGetIsMultiplayerMatch {
    // This is true while the scene is still loading, so a caller can get true before any session
    // runs.
    bool Execute() const override {
        return NimbelSceneManagerProvider::GetSceneManagerService()->IsLoadingOrAt(
            foundation::scene_names::Multiplayer);
    }
};

struct ExecuteOnMultiplayer final : IExecuteOnMultiplayer {
    void Execute(Owner& owner, std::function<void()> onMultiplayer, std::function<void()> onNotMultiplayer) override {
        if (IsInMatch()) {
            // If a loading screen starts before the session runs, the wait ends and onMultiplayer
            // is not called.
            rx::WaitUntil(IsSessionRunning)
                .TakeUntil(NimbelSceneManagerProvider::GetOnStartLoadingScreen())
                .Subscribe(owner, std::move(onMultiplayer));
        } else if (onNotMultiplayer) {
            // Outside a match the callback runs at once, inside this call; it may be left empty.
            onNotMultiplayer();
        }
    }
};

struct ExecuteOnMultiplayerSlot final : IExecuteOnMultiplayerSlot {
    void Execute(Owner& owner, int slot, std::function<void()> action, bool executeWhenNotInMultiplayer) override {
        if (IsInMatch()) {
            // Every confirmation of the wanted slot runs the action, so it is copied into the
            // callback and not moved. The owner is held by reference and must live as long as the
            // subscription it owns.
            MultiplayerMatchProvider::OnConfirmPosition().Subscribe(
                owner, [&owner, slot, action](const OnConfirmPosition& seat) {
                    // The seat alone is not enough: the nested Execute still waits for the session
                    // to run.
                    if (seat.slot == slot) MultiplayerMatchProvider::GetExecuteOnMultiplayer()->Execute(owner, action);
                });
        } else if (executeWhenNotInMultiplayer) {
            action();
        }
    }
};

struct RequestAddPointsForMultiplayer final : IRequestAddPointsForMultiplayer {
    void Execute(PassengerPointsType type) override {
        const auto slot = MultiplayerMatchProvider::GetMultiplayerPlayerSlotRepository()->Get();
        // Points asked for before a seat is held are dropped, not kept for later. The test is
        // whether there is a slot, so seat 0 counts.
        if (slot && IsInMatch()) MultiplayerMatchProvider::GetRequestPoints().OnNext({*slot, type});
    }
};

}  // namespace

void SlottedMultiplayerPresenter::With(Owner& owner, ISlottedMultiplayerView& view) {
    // No second callback is given, so outside a match the view stays as it is. Owner and view are
    // used after With has returned and must outlive the wait.
    MultiplayerMatchProvider::GetExecuteOnMultiplayer()->Execute(owner, [&] {
        MultiplayerMatchProvider::OnConfirmPosition().Subscribe(owner, [&view](const OnConfirmPosition& seat) {
            // A confirmation without a seat decides nothing. Otherwise, with seat 1 confirmed, the
            // view of slot 1 replicates and those of other slots disappear.
            if (seat.slot == NoSeat) return;
            seat.slot == view.GetSlot() ? view.Replicate() : view.Disappear();
        });
    });
}

std::shared_ptr<IGetIsMultiplayerMatch> MultiplayerMatchProvider::GetIsMultiplayerMatch() {
    // The namespace is spelled out because inside this class the bare name means the method, not
    // the struct.
    return Provider::Service<IGetIsMultiplayerMatch, multiplayer::GetIsMultiplayerMatch>();
}

std::shared_ptr<IExecuteOnMultiplayer> MultiplayerMatchProvider::GetExecuteOnMultiplayer() {
    return Provider::Service<IExecuteOnMultiplayer, ExecuteOnMultiplayer>();
}

std::shared_ptr<IExecuteOnMultiplayerSlot> MultiplayerMatchProvider::GetExecuteOnMultiplayerSlot() {
    return Provider::Service<IExecuteOnMultiplayerSlot, ExecuteOnMultiplayerSlot>();
}

std::shared_ptr<IRequestAddPointsForMultiplayer> MultiplayerMatchProvider::GetRequestAddPointsForMultiplayer() {
    return Provider::Service<IRequestAddPointsForMultiplayer, RequestAddPointsForMultiplayer>();
}

}  // namespace velmora::multiplayer
