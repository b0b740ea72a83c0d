/*
 * Takes a sabotage from the wish to launch it to the effect on its victim. A local request is sent
 * on by the launcher with state authority as a remote call, and Land checks what arrives, waits
 * out the delay and announces the hit. Each PlayerAppliedSabotagesView compares the hit's seat
 * with that of its own player and, on a match, shows the effect for as long as its definition
 * says.
 */
#include "multiplayer/sabotage/sabotage.h"

#include "engine/core/enum_names.h"
#include "foundation/locator/provider.h"
#include "multiplayer/api/match_provider.h"
#include "multiplayer/api/session.h"

namespace velmora::multiplayer {
namespace {

/// The seat of a player, looked up at each event, since it may come after the view.
int SeatOf(int playerId) {
    const auto& slots = MultiplayerMatchProvider::GetMatchStateInformation().Value().playerSlots;
    const auto found = std::ranges::find(slots, playerId);
    return found == slots.end() ? NoSeat : int(found - slots.begin());
}

}  // namespace

// A field added to the application reaches other peers only if it is listed here too.
void Transfer(net::Archive& archive, SabotageApplication& application) {
    archive(application.type, application.delay, application.slot);
}

// Raised when the delay is over, so listeners react at once. Whoever fetches this subject from the
// provider directly must use the very same key.
Subject<OnApplySabotage> SabotagesProvider::OnApplySabotage() {
    return Provider::Shared<Subject<multiplayer::OnApplySabotage>>("MultiplayerMatchProvider.OnApplySabotage");
}

Subject<OnRequestLaunchSabotage> SabotagesProvider::OnRequestLaunchSabotage() {
    return Provider::Shared<Subject<multiplayer::OnRequestLaunchSabotage>>(
        "MultiplayerMatchProvider.OnRequestLaunchSabotage");
}

Subject<OnHighlightedArea> SabotagesProvider::OnHighlightedArea() {
    return Provider::Shared<Subject<multiplayer::OnHighlightedArea>>("MultiplayerMatchProvider.OnHighlightedArea");
}

Subject<OnUnhighlightedArea> SabotagesProvider::OnUnhighlightedArea() {
    return Provider::Shared<Subject<multiplayer::OnUnhighlightedArea>>("MultiplayerMatchProvider.OnUnhighlightedArea");
}

const SabotageDefinition& SabotageDefinitions::Get(SabotageType type) const {
    const auto found = std::ranges::find(sabotages, type, &SabotageDefinition::type);
    if (found == sabotages.end()) throw ArgumentException(fmt::format("No sabotage is defined as {}", int(type)));
    // Refers into the definitions' own list, so it holds only while that list is unchanged. Of two
    // entries with one type the first is taken.
    return *found;
}

int LocalPlayerIdProvider::GetPlayerId() const {
    // Asked at each call, so the id follows a session that starts after the view.
    const auto runner = KinetraNetworkingProvider::GetNetworkRunnerService()->GetRunner();
    return runner ? runner->LocalPlayer() : 0;
}

void PlayerSabotageLauncher::Spawned() {
    // Other launchers on this client hear the same request; without this test they would send it
    // as well.
    if (!HasStateAuthority()) return;
    SabotagesProvider::OnRequestLaunchSabotage().Subscribe(*this, [this](const OnRequestLaunchSabotage& request) {
        RPC_ApplySabotage({request.type, request.delay, request.targetSlot});
    });
}

// Refuses a type without a name, a slot that is no seat and a delay outside 0 to LongestFlight.
// The finite test is needed besides the bounds, because NaN compares false with both and would
// slip through.
void PlayerSabotageLauncher::Land(const SabotageApplication& sabotage) {
    // The values come from another peer.
    if (EnumName(sabotage.type).empty() || !IsSeat(sabotage.slot) || !std::isfinite(sabotage.delay) ||
        sabotage.delay < 0 || sabotage.delay > LongestFlight) {
        return Log::Warning("A sabotage that cannot be was ignored");
    }
    // The sabotage is copied into the callback, which runs after this call has returned. The wait
    // is tied to the launcher.
    rx::Timer(Seconds(sabotage.delay)).Subscribe(*this, [sabotage] {
        SabotagesProvider::OnApplySabotage().OnNext({sabotage.slot, sabotage.type});
    });
}

void PlayerAppliedSabotagesView::Start() {
    // The local player's id is asked for at each hit, while a replica's is fixed once from its
    // state authority. A replica without a valid network object shows nothing.
    if (!isReplica) return Present(std::make_shared<LocalPlayerIdProvider>());
    MultiplayerMatchProvider::GetExecuteOnMultiplayer()->Execute(*this, [this] {
        if (const auto object = GetObject().GetInParents<net::NetworkObject>(); object && object->IsValid())
            Present(std::make_shared<FixedPlayerIdProvider>(object->StateAuthority()));
    });
}

void PlayerAppliedSabotagesView::Present(std::shared_ptr<const IPlayerIdProvider> player) {
    // The seat is compared as the sabotage lands, so a view may subscribe before its player has
    // one.
    SabotagesProvider::OnApplySabotage()
        .Where([player](const OnApplySabotage& landed) { return landed.slot == SeatOf(player->GetPlayerId()); })
        .Subscribe(*this, [this](const OnApplySabotage& landed) { InstantiateSabotage(sabotages->Get(landed.type)); });
}

void PlayerAppliedSabotagesView::InstantiateSabotage(const SabotageDefinition& definition) {
    // A definition names a kind of target, such as the head, and the first entry of that kind says
    // where it is on this player.
    const auto target = std::ranges::find(targets, definition.target, &SabotageTargetTransform::target);
    if (target == targets.end()) throw InvalidOperationException("The player has nowhere to show the sabotage");
    // Hung under the target, so that it moves along; the offset is therefore measured from there.
    Ref effect = definition.prefab.Instantiate(target->transform);
    effect->SetLocalPosition(definition.offset);
    rx::Timer(definition.duration).Subscribe(*this, [effect] {
        // The effect may already have gone with the body it hung on.
        if (effect) effect->Destroy();
    });
}

}  // namespace velmora::multiplayer
