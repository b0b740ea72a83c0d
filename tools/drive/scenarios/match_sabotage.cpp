/*
 * Puts a sabotage gun within this player's reach and reports what comes of it. Two of the
 * functions answer at once, from a passenger's data or from the items in the scene. The other two
 * subscribe and go on working for as long as the owner passed in keeps the subscription: one
 * reorders the wave when the match asks for it, the other compares the ink before the camera from
 * frame to frame.
 */
#include "drive/scenarios/match_sabotage.h"

#include "engine/interaction/interactable.h"
#include "items/api/luggage.h"
#include "items/api/passenger_item.h"
#include "multiplayer/sabotage/sabotage.h"
#include "waves/api/waves_provider.h"

namespace velmora::drive {
namespace {

using items::PassengerItemCategory;

/// What a blinding sabotage puts before the eyes.
constexpr std::string_view Ink = "Ink";

bool CarriesASabotageGun(const waves::PassengerPtr& passenger) {
    return passenger->HasItemCategory(PassengerItemCategory::Sabotage);
}

}  // namespace

// Looks through the luggage alone, so false means either a gun in the pockets or no gun at all;
// CarriesASabotageGun tells these two apart.
bool PacksASabotageGun(const waves::PassengerData& passenger) {
    return std::ranges::any_of(passenger.luggageItems, [](const items::LuggageItem& packed) {
        return packed.itemData->HasCategory(PassengerItemCategory::Sabotage);
    });
}

std::string WhereSabotageGunsLie(Driver& driver) {
    std::string where;
    for (const auto& item : Scenes::FindComponents<items::PassengerItem>()) {
        if (item->GetItemName() != "sabotage_gun") continue;
        const Vec3 position = item->GetObject().Position();
        const Vec2 pixel = driver.OnScreen(item->GetObject());
        where += fmt::format(
            "; at ({:.2f} {:.2f} {:.2f}), pixel ({:.0f} {:.0f}), {}", position.x, position.y, position.z, pixel.x,
            pixel.y,
            item->grabInteractable && item->grabInteractable->IsAvailable() ? "to be taken" : "not to be taken");
    }
    // Each entry begins with "; ", so cutting two characters removes the separator before the
    // first one.
    return where.empty() ? "no gun in the hall" : where.substr(2);
}

// The subscription holds the driver by reference, so the driver must outlive the owner.
void PutASabotageGunFirstInLine(Driver& driver, CompositeDisposable& owner) {
    // The match asks for its wave to be deployed right after it says so; a wave drawn in the pause before the round
    // is ready by then, and is still to be sent down the line.
    waves::WavesProvider::MultiplayerGameState().Subscribe(owner, [&driver](const waves::MultiplayerGameState& state) {
        if (!state.deployWave) return;
        const auto service = waves::WavesProvider::GetWaveService();
        waves::WaveData wave = service->GetCurrentWave();
        if (!wave.IsType(waves::WaveType::Multiplayer)) return;
        auto& line = wave.passengersData;
        auto gun = std::ranges::find_if(line, [](const auto& passenger) {
            return CarriesASabotageGun(passenger) && !PacksASabotageGun(*passenger);
        });
        // Without a gun in anyone's pockets, one in a suitcase will do; without either, the wave
        // is left as it was drawn.
        if (gun == line.end()) gun = std::ranges::find_if(line, CarriesASabotageGun);
        if (gun == line.end()) return;
        // Brings him to the front and keeps the others in order: A, B, gun, C becomes gun, A, B,
        // C.
        std::rotate(line.begin(), gun, std::next(gun));
        fmt::print("Officer{}'s line begins with a passenger who carries a sabotage gun {}\n", driver.Options().seed,
                   PacksASabotageGun(*line.front()) ? "in his suitcase" : "in his pockets");
        // This comes last because `line` refers into the wave that is moved away here.
        service->SetCurrentWave(std::move(wave));
    });
}

void WatchForInk(Driver& driver, CompositeDisposable& owner, std::function<void()> onInk) {
    const auto views = Scenes::FindComponents<multiplayer::PlayerAppliedSabotagesView>();
    const auto eyes = std::ranges::find_if(views, [](const auto& view) { return !view->isReplica; });
    driver.Expect(eyes != views.end(), "the officer's eyes");
    const Ref<Object> camera = (*eyes)->targets.at(0).transform;
    // The list of blots seen lives inside the lambda, which is why it is mutable, and carries over
    // from one frame to the next.
    rx::EveryFrame().Subscribe(owner, [camera, onInk = std::move(onInk), seen = std::vector<Ref<Object>>()]() mutable {
        // A lost connection takes the officer back to the lobby, and his eyes go with the match.
        if (!camera) return;
        std::vector<Ref<Object>> inks;
        for (const auto& child : camera->Children()) {
            if (child->Name() == Ink) inks.emplace_back(child);
        }
        // Blots are compared one by one rather than counted: if one fades in the frame in which
        // another lands, the count stays at 1, yet the new one is still reported.
        for (const auto& ink : inks) {
            if (std::ranges::count(seen, ink) == 0) onInk();
        }
        seen = std::move(inks);
    });
}

}  // namespace velmora::drive
