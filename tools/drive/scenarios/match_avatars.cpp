#include "drive/scenarios/match_avatars.h"

#include <set>

#include "commerce/api/player_avatars.h"
#include "commerce/api/wardrobes.h"
#include "commerce/avatars/avatar_replicas.h"
#include "commerce/wardrobes/wearables_views.h"
#include "drive/steps.h"
#include "engine/render/camera.h"
#include "foundation/layers.h"
#include "items/replica/passenger_item_replica.h"
#include "multiplayer/players/player_replica.h"
#include "scenes/lobby/avatars.h"

namespace velmora::drive {
namespace {

using namespace commerce;
namespace avatar_ids = scenes::avatar_ids;

constexpr auto Cap = "wear_hat_0001";
/// Where the officer's camera watches the planes leave, from his feet.
constexpr Vec3 TakeOffNode{-0.5f, 2, 6.7f};
/// Dearer than anything a new officer has.
constexpr auto Crown = "wear_hat_0003";

void Go(Driver& driver, std::string_view button) {
    driver.Tap(button);
    driver.Wait(800ms);
}

/// "look Officer3 2 wear_hat_0001": whom a player sees, as which avatar, wearing what ("-" for nothing).
std::string Look(std::string_view name, int avatar, const std::vector<PlayerWearable>& worn) {
    std::string wearables;
    for (const auto& wearable : worn) wearables += (wearables.empty() ? "" : ",") + wearable.Id();
    return fmt::format("look {} {} {}", name, avatar, wearables.empty() ? "-" : wearables);
}

/// What this process sees of another player's replica, once his body has come.
std::optional<std::string> LookOf(const multiplayer::NetworkPlayerReplica& replica) {
    const auto view = replica.GetObject().GetInChildren<PlayerAvatarView>();
    if (!view || !view->CurrentInstance() || !view->CurrentInstance()->instance) return std::nullopt;
    const auto& body = *view->CurrentInstance();
    const auto wearables = body.instance->GetInChildren<WearablesComponent>();
    return Look(replica.ShownName(), body.Avatar->id, wearables ? wearables->Worn() : std::vector<PlayerWearable>());
}

std::vector<std::string> LooksOfOthers() {
    std::vector<std::string> looks;
    for (const auto& replica : Scenes::FindComponents<multiplayer::NetworkPlayerReplica>()) {
        if (replica->HasStateAuthority() || replica->ShownName().empty()) continue;
        if (auto look = LookOf(*replica)) looks.push_back(std::move(*look));
    }
    return looks;
}

bool SeesLook(const std::string& look) { return std::ranges::count(LooksOfOthers(), look) > 0; }

/// A look at another player from just before his desk, with the main camera lent for the shot.
void ShotOf(Driver& driver, std::string_view shot, std::string_view name) {
    constexpr Vec3 BeforeTheDesk{0, 1.75f, 2.4f};
    constexpr Vec3 LookingBack{12, 180, 0};
    for (const auto& replica : Scenes::FindComponents<multiplayer::NetworkPlayerReplica>()) {
        if (replica->HasStateAuthority() || replica->ShownName() != name) continue;
        auto& eye = Camera::Main()->GetObject();
        const Pose before = eye.GetPose();
        eye.SetPose({replica->GetObject().Position() + BeforeTheDesk, Euler(LookingBack)});
        driver.Shot(shot);
        eye.SetPose(before);
    }
}

/// A thing's copy in another player's left hand, which he has raised to hold it up, if there is one.
Ref<items::PassengerItemReplica> HeldUpBy(const Object& officer) {
    constexpr float RaisedHand = 1.1f, InHand = 0.25f;  // Metres.
    const auto hand = officer.Find("Replica left hand");
    if (!hand || hand->LocalPosition().y < RaisedHand) return nullptr;
    for (const auto& item : Scenes::FindComponents<items::PassengerItemReplica>()) {
        if (!item->HasStateAuthority() && glm::distance(item->GetObject().Position(), hand->Position()) < InHand)
            return item;
    }
    return nullptr;
}

/// Another player whose replica has turned from straight ahead, with something in his hand.
bool IsAtWork(const multiplayer::NetworkPlayerReplica& replica) {
    constexpr float StraightAhead = 10;  // Degrees.
    const auto head = replica.GetObject().Find("Replica head");
    return head && Angle(head->Forward(), axis::Forward) > StraightAhead && HeldUpBy(replica.GetObject());
}

/// The copies of worn things that hang on the passengers of that player's gate.
int WornAtTheGateOf(const Object& officer) {
    constexpr float HalfAGate = 3;
    return int(std::ranges::count_if(
        Scenes::FindComponents<items::PassengerItemReplica>(), [&](const Ref<items::PassengerItemReplica>& item) {
            const auto parent = item->GetObject().Parent();
            return !item->HasStateAuthority() && parent &&
                   parent->Name() == items::PassengerItemReplica::HeadTransformName &&
                   std::abs(item->GetObject().Position().x - officer.Position().x) < HalfAGate;
        }));
}

/// Down to the wardrobe under the seat, where the mirror shows the player's own body, and back to the desk.
void VisitWardrobe(Driver& driver) {
    const auto rig = Scenes::FindObject(std::string(foundation::PlayerRigName));
    const Vec3 desk = rig->Position();
    // The officer's camera may be on any of its nodes, as on the take-off one while the planes leave.
    auto& deskEye = Camera::Main()->GetObject();
    const Vec3 onTheDesk = deskEye.LocalPosition();
    deskEye.SetLocalPosition(TakeOffNode);
    Go(driver, "Match wardrobe");
    driver.WaitFor("the wardrobe under the seat", [&] { return driver.CanTap("Back to desk"); }, 10s);
    driver.Expect(rig->Position().y < -1, "the officer below his seat");
    const auto drawing = std::ranges::count_if(Scenes::FindComponents<Camera>(), [](const Ref<Camera>& camera) {
        return camera->IsEnabled() && camera->GetObject().IsActive() && !camera->target;
    });
    driver.Expect(drawing == 1 && Camera::Main()->GetObject().Position().y < 0, "one eye, in the fitting room");
    driver.Expect(Camera::Main()->farClip < 10, "the hall above left undrawn");
    Go(driver, "To avatars");
    driver.Expect(driver.CanTap("Avatar Werewolf"), "the avatars to choose from");
    driver.Shot("match_wardrobe");
    // Its shelves sell as the lobby's do, and say so when the coins are too few.
    Go(driver, "To shelves");
    driver.Shot("match_shelves");
    driver.Tap(Crown);
    driver.WaitFor("the want of coins", [&] { return driver.CanTap("No coins close"); }, 10s);
    driver.Tap("No coins close");
    Go(driver, "Back to desk");
    deskEye.SetLocalPosition(onTheDesk);
    const Vec3 at = rig->Position();
    driver.Expect(glm::distance(at, desk) < 0.01f,
                  fmt::format("the officer back at his desk at {:.2f} {:.2f} {:.2f}, not at {:.2f} {:.2f} {:.2f}{}",
                              desk.x, desk.y, desk.z, at.x, at.y, at.z,
                              driver.CanTap("Back to desk") ? ", with the way back still offered" : ""));
    driver.Expect(Camera::Main() == deskEye.Get<Camera>(), "the officer's own eye again");
    driver.Expect(!driver.CanTap("Back to desk"), "the wardrobe closed");
}

}  // namespace

void DressForMatch(Driver& driver, MatchLook look) {
    if (look == MatchLook::Werewolf) {
        Go(driver, "Extras");
        driver.Tap("Buy shop.halloween");
        driver.WaitFor("the store to ask", [&] { return driver.CanTap("Store yes"); }, 10s);
        Go(driver, "Store yes");
        Go(driver, "Back");
        Go(driver, "Wardrobe");
        Go(driver, "To mirror");
        Go(driver, "Avatar Werewolf");
        driver.Tap("Wear Werewolf");
        driver.WaitFor(
            "the werewolf", [] { return PlayerAvatarsProvider::SelectedAvatar().Value()->id == avatar_ids::Werewolf; },
            5s);
        Go(driver, "Back");
    } else if (look == MatchLook::Cap) {
        // Bought with coins in the shop's run; what counts here is what the others see of it.
        WardrobesProvider::EquipWearable()->Execute(PlayerWearable::Create(Cap));
    }
}

bool ShotOfAnOfficerAtWork(Driver& driver, Seconds limit) {
    Ref<multiplayer::NetworkPlayerReplica> seen;
    const auto find = [&](bool inTheirHats) {
        for (const auto& replica : Scenes::FindComponents<multiplayer::NetworkPlayerReplica>()) {
            if (replica->HasStateAuthority() || !IsAtWork(*replica)) continue;
            if (inTheirHats && WornAtTheGateOf(replica->GetObject()) == 0) continue;
            seen = replica;
            return true;
        }
        return false;
    };
    // Hats come with the passengers whom the waves dress so; an officer at work comes with every round.
    if (!driver.WaitWhile([&] { return !find(true); }, limit) && !find(false)) return false;
    const Object& officer = seen->GetObject();
    const Vec3 hand = officer.Find("Replica left hand")->LocalPosition();
    fmt::print(
        "{} holds something up in his left hand at {:.2f} {:.2f} {:.2f}, turned {:.0f} degrees from his desk, "
        "with {} worn things on the passengers at his gate\n",
        seen->ShownName(), hand.x, hand.y, hand.z, Angle(officer.Find("Replica head")->Forward(), axis::Forward),
        WornAtTheGateOf(officer));
    // From over the next desk, as his neighbour would see him past the wall between them, and from his side.
    constexpr Vec3 OverTheNextDesk{2.6f, 2.5f, 2.4f}, HisDesk{0, 1.2f, 0.7f};
    constexpr Vec3 AtHisSide{1.3f, 1.75f, 1.1f}, HisChest{0, 1.35f, 0.25f};
    const auto shot = [&](std::string_view name, Vec3 from, Vec3 at) {
        auto& eye = Camera::Main()->GetObject();
        const Pose before = eye.GetPose();
        eye.SetPose({officer.Position() + from, LookRotation(at - from)});
        driver.Shot(name);
        eye.SetPose(before);
    };
    shot("officer_at_work", OverTheNextDesk, HisDesk);
    shot("officer_at_work_side", AtHisSide, HisChest);
    return true;
}

void TellLooks(const std::function<void(std::string_view)>& tell) {
    static std::set<std::string> told;
    for (const auto& look : LooksOfOthers()) {
        if (told.insert(look).second) tell(look);
    }
}

void ExpectLooks(Driver& driver, int werewolfSeed, const std::function<bool(std::string_view)>& werewolfSays,
                 int capSeed, const std::function<bool(std::string_view)>& capSays) {
    const auto werewolf = Look(NicknameOf(driver, werewolfSeed), avatar_ids::Werewolf, {});
    const auto capped = Look(NicknameOf(driver, capSeed), avatar_ids::Default, {PlayerWearable::Create(Cap)});
    driver.WaitFor("the werewolf at his gate", [&] { return SeesLook(werewolf); }, 20s);
    driver.WaitFor("the cap on the other guest", [&] { return SeesLook(capped); }, 20s);
    driver.WaitFor("the guests to see each other so", [&] { return capSays(werewolf) && werewolfSays(capped); }, 20s);
    ShotOf(driver, "werewolf_at_gate", NicknameOf(driver, werewolfSeed));
    ShotOf(driver, "cap_at_gate", NicknameOf(driver, capSeed));
    VisitWardrobe(driver);
}

}  // namespace velmora::drive
