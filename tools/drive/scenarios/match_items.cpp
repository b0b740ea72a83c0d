#include "drive/scenarios/match_items.h"

#include "items/replica/luggage_replica.h"
#include "items/replica/tool_replicas.h"

namespace velmora::drive {
namespace {

/// Further than a hand trembles: somebody has the wand.
constexpr float WandInUse = 0.2f;

struct Sightings {
    bool suitcase = false;
    bool tool = false;
    std::vector<std::string> told;
};

Sightings& Seen() {
    static Sightings sightings;
    return sightings;
}

/// A copy that another player owns and that shows its model here.
bool IsOthersSuitcase(const items::LuggageReplica& copy) {
    return copy.IsSpawned() && !copy.HasStateAuthority() &&
           copy.GetObject().GetInChildren<items::LuggageReplicaPart>() && copy.GetObject().IsActive();
}

/// Looks each frame, since a suitcase rides by in seconds and a wand is soon put down.
class OthersItemsWatcher final : public Component {
    void LateUpdate() override {
        Sightings& seen = Seen();
        if (!seen.suitcase) {
            const auto suitcases = Scenes::FindComponents<items::LuggageReplica>();
            seen.suitcase = std::ranges::any_of(suitcases, [](const auto& copy) { return IsOthersSuitcase(*copy); });
        }
        if (seen.tool) return;
        for (const auto& wand : Scenes::FindComponents<items::ScannerReplica>()) {
            if (!wand->IsSpawned() || wand->HasStateAuthority()) continue;
            const auto [rest, isNew] = restingPlaces_.try_emplace(wand.Get(), wand->GetObject().Position());
            if (glm::distance(rest->second, wand->GetObject().Position()) > WandInUse) seen.tool = true;
        }
    }

    std::map<const items::ScannerReplica*, Vec3> restingPlaces_;
};

}  // namespace

void WatchOthersItems() { Object::Create("Watching the other seats").Add<OthersItemsWatcher>(); }

std::vector<std::string> NewlySeenItems() {
    Sightings& seen = Seen();
    std::vector<std::string> news;
    for (const auto& [line, sighted] : {std::pair{ItemsSeen::Suitcase, seen.suitcase}, {ItemsSeen::Tool, seen.tool}}) {
        if (sighted && std::ranges::count(seen.told, line) == 0) news.push_back(seen.told.emplace_back(line));
    }
    return news;
}

bool HasSeenOthersItems() { return Seen().suitcase && Seen().tool; }

void ShowTheWand(Driver& driver, Officer& officer) {
    static bool shown = false;
    if (shown || !officer.AtDesk()) return;
    // The passenger may leave under the wand, when the round ends or a blow fells him: the next one sees it again.
    const auto tryTo = [&](std::string_view what, const std::function<void()>& step) {
        try {
            step();
            return true;
        } catch (const GameLoggedException&) {
            throw;
        } catch (const std::exception& failure) {
            fmt::print("Officer{} could not {}: {}\n", driver.Options().seed, what, failure.what());
            return false;
        }
    };
    // A passenger whose pockets hold nothing more leaves it to the next one.
    int found = 0;
    shown = tryTo("sweep the wand", [&] { found = officer.SweepPockets(); }) && found > 0;
    tryTo("put the wand down", [&] { officer.PutDown(); });
}

}  // namespace velmora::drive
