#include "commerce/shop/shop.h"
#include "commerce/api/player_avatars.h"
#include "commerce/api/skins.h"
#include "commerce/api/store.h"
#include "commerce/api/user_resources.h"
#include "commerce/api/wardrobes.h"
#include "commerce/cross_promo/cross_promo.h"
#include "commerce/cross_promo/cross_promo_props.h"
#include "drive/officer.h"
#include "drive/steps.h"
#include "engine/audio/audio_source.h"
#include "engine/core/text.h"
#include "engine/render/screen.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "foundation/scene_service/scene_service.h"
#include "items/api/passenger_item.h"
#include "items/behaviours/sprays.h"
#include "mobile/hands/secondary_interactor.h"
#include "passengers/body/passenger_body.h"
#include "passengers/body/passenger_view.h"
#include "passengers/line/line_view.h"
#include "scenes/booth/layout.h"
#include "scenes/lobby/avatars.h"

namespace velmora::drive {
namespace {

using namespace commerce;
using foundation::scene_names::LobbyV2;
using foundation::scene_names::MainSkineable;

constexpr auto Cap = "wear_hat_0001";
constexpr auto Crown = "wear_hat_0003";
constexpr auto Werewolf = scenes::avatar_ids::Werewolf;

int Coins() { return UserResourcesProvider::GetUserResourceService()->GetCurrentAmount(UserResourceConstants::Coins); }
bool Wears(const char* hat) {
    return WardrobesProvider::GetPlayerWearablesRepository()->Get(PlayerWearableType::Hat) ==
           PlayerWearable::Create(hat);
}
bool HasBought(const char* wearable) {
    return UserResourcesProvider::GetUserResourceService()->GetCurrentAmount(wearable) > 0;
}
int SelectedAvatar() {
    const auto avatar = PlayerAvatarsProvider::SelectedAvatar().Value();
    return avatar ? avatar->id : -1;
}

/// From a shown screen to the next, after the camera has arrived.
void Go(Driver& driver, std::string_view button, std::string_view shot = {}) {
    driver.Tap(button);
    driver.Wait(800ms);
    if (!shot.empty()) driver.Shot(shot);
}

/// Takes a promoted tool from the inventory, is shown its game's popup (at once, or at `use`), and visits its page,
/// which unlocks the tool.
void UnlockPromoted(Driver& driver, std::string_view tool, std::string_view game, const std::string& campaign,
                    std::string_view use = {}) {
    Go(driver, "Inventory");
    Go(driver, fmt::format("Use shop.{}", tool));
    if (!use.empty()) driver.Tap(use);
    driver.WaitFor(
        fmt::format("the {}'s promotion", tool), [&] { return driver.CanTap(fmt::format("Visit {}", game)); }, 5s);
    driver.Shot(fmt::format("{}_locked", tool));
    driver.Tap(fmt::format("Visit {}", game));
    driver.Wait(500ms);
    driver.Expect(CrossPromoProvider::GetCrossPromoService()->GetCrossPromoActivated(campaign),
                  fmt::format("the {}'s campaign activated", tool));
    driver.Shot(fmt::format("{}_unlocking", tool));
    driver.Tap(fmt::format("{} close", game));
}

/// Confirms in the device's store, which asks for every product it gives.
void ConfirmInStore(Driver& driver, std::string_view shot = {}) {
    driver.WaitFor("the store to ask", [&] { return driver.CanTap("Store yes"); }, 10s);
    if (!shot.empty()) driver.Shot(shot);
    driver.Tap("Store yes");
    driver.Wait(500ms);
}

void EarnCoins(Driver& driver, Officer& officer) {
    StartClassicGame(driver);
    officer.PlayWave();
    driver.WaitFor("the in-game shop", [&] { return driver.CanTap("Buy shop.zombie"); }, 30s);
    driver.Wait(1s);
    driver.Shot("between_flights");
    driver.WaitFor("coins for the wave", [] { return Coins() > 0; }, 30s);
    driver.Wait(2s);
    driver.Shot("coins");
    driver.Tap("settings");
    driver.Tap("common.quit");
    driver.Tap("Leave yes");
    driver.WaitForScene(LobbyV2);
}

/// Every word under `root` reads at 16 pixels or more at 1280x720, and as much of a smaller screen, from the camera
/// that shows it now, and none has shrunk to its last resort, where it ends in an ellipsis.
void ExpectReadable(Driver& driver, Object& root, std::string_view where) {
    std::string faults;
    int read = 0;
    for (const auto& words : root.GetAllInChildren<ui::Text>()) {
        if (words->GetText().empty() || words->GetObject().Name() == "Icon") continue;
        ++read;
        auto& rect = ui::Rect::Of(words->GetObject());
        const Vec2 room = rect.LaidOutSize();
        const float fitted = words->FittedSize(room);
        const float pixels = fitted * rect.ScreenBox().Size().y / room.y * 720 / float(Screen::Height());
        if (pixels < 16) faults += fmt::format(" \"{}\" at {:.1f} pixels;", words->GetText(), pixels);
        if (words->minScale < 1 && fitted <= words->size * words->minScale)
            faults += fmt::format(" \"{}\" shrunk to its last resort;", words->GetText());
    }
    driver.Expect(read > 0, fmt::format("words on {}", where));
    driver.Expect(faults.empty(), fmt::format("the words on {} at least 16 pixels, and whole:{}", where, faults));
}

/// The words on a stand's button.
void ExpectReadable(Driver& driver, std::string_view button) {
    const auto target = driver.FindTarget(button);
    driver.Expect(target.has_value(), fmt::format("{} on its stand", button));
    ExpectReadable(driver, *target->object, button);
}

void FindScoreOnBoard(Driver& driver) {
    driver.WaitFor("the lobby menu", [&] { return driver.CanTap("Ranking"); });
    Go(driver, "Ranking");
    const auto nickname = Nickname(driver);
    driver.WaitFor("the player on the board", [&] { return driver.Shows(nickname); }, 10s);
    driver.Shot("ranking");
    ExpectReadable(driver, *Scenes::FindObject("Ranking board"), "the ranking wall");
    // The matches' ranking is behind its switch.
    driver.Tap("Match ranking");
    driver.WaitFor("the match ranking", [&] { return driver.Shows("Match champion"); }, 10s);
    driver.Shot("match_ranking");
    ExpectReadable(driver, *Scenes::FindObject("Ranking board"), "the ranking wall");
    driver.Tap("Single play ranking");
    driver.WaitFor("the player on the board again", [&] { return driver.Shows(nickname); }, 10s);
    Go(driver, "Back");
}

void DressUp(Driver& driver) {
    Go(driver, "Wardrobe");
    const int before = Coins();
    driver.Tap(Crown);
    driver.WaitFor("the want of coins", [&] { return driver.CanTap("No coins close"); }, 10s);
    driver.Shot("too_dear");
    driver.Expect(!Wears(Crown) && !HasBought(Crown) && Coins() == before, "no crown for too few coins");
    driver.Tap("No coins close");

    driver.Expect(before >= 50, fmt::format("coins enough for the cap, not {}", before));
    driver.Tap(Cap);
    driver.WaitFor("the cap on the head", [] { return Wears(Cap) && HasBought(Cap); }, 20s);
    driver.Wait(1s);
    driver.Expect(Coins() == before - 50, "50 coins paid for the cap");
    driver.Shot("bought");
    Go(driver, "To mirror", "cap_in_mirror");
    Go(driver, "Back");
}

/// A stand's button is a target of at least 44 pixels at 1280x720, and as much of a smaller screen.
void ExpectTallEnough(Driver& driver, std::string_view button) {
    const auto target = driver.FindTarget(button);
    driver.Expect(target.has_value(), fmt::format("{} on its stand", button));
    const float height = ui::Rect::Of(*target->object).ScreenBox().Size().y * 720 / float(Screen::Height());
    driver.Expect(height >= 44, fmt::format("{} at least 44 pixels tall, not {:.1f}", button, height));
}

/// The shop screen sells the big bag of coins for the store's price, as often as the player likes.
void BuyCoins(Driver& driver) {
    driver.Tap("Shop");
    driver.WaitFor("the shop screen", [&] { return driver.CanTap("Buy coin pack"); }, 5s);
    driver.Wait(500ms);
    driver.Shot("shop_screen");
    ExpectTallEnough(driver, "Buy coin pack");
    driver.Expect(driver.Shows("1000 <sprite=0>") && driver.Shows("Free"), "the coin pack's reward and price");
    const int before = Coins();
    driver.Tap("Buy coin pack");
    ConfirmInStore(driver, "coin_pack_store");
    driver.WaitFor("the coin pack", [&] { return Coins() == before + 1000; }, 10s);
    driver.Wait(1s);
    driver.Shot("coin_pack");
    driver.Tap("Shop close");
    driver.Wait(500ms);
}

/// Whether the sound of a purchase is still heard.
bool PurchaseRings() {
    return std::ranges::any_of(Scenes::FindComponents<AudioSource>(), [](const Ref<AudioSource>& source) {
        return source->GetObject().Name() == "fx/purchase" && source->IsPlaying();
    });
}

/// Buys the expansion and answers the cheer. The card or stand that sold it is made anew at once, and its sound
/// rings on.
void Obtain(Driver& driver, std::string_view expansion, bool shots = false) {
    driver.Tap(fmt::format("Buy {}", expansion));
    ConfirmInStore(driver, shots ? "store" : "");
    driver.Expect(PurchaseRings(), fmt::format("the sound of {} bought, heard to its end", expansion));
    // The shop screen has been open, so it cheers each expansion obtained, wherever it was bought.
    driver.WaitFor("the cheer", [&] { return driver.CanTap("Purchased ok"); }, 5s);
    if (shots) driver.Shot("purchased");
    driver.Tap("Purchased ok");
    driver.Wait(300ms);
}

void ObtainExpansions(Driver& driver) {
    // The lobby's carousel offers the first that the player lacks.
    driver.Expect(driver.CanTap("Buy shop.zombie"), "the zombies on the lobby's carousel");
    Obtain(driver, "shop.zombie", true);
    driver.Expect(driver.CanTap("Buy shop.halloween"), "the Halloween pack next on the carousel");

    Go(driver, "Extras");
    for (const char* expansion : {"shop.halloween", "shop.premium"}) {
        ExpectTallEnough(driver, fmt::format("Buy {}", expansion));
        ExpectReadable(driver, fmt::format("Buy {}", expansion));
        Obtain(driver, expansion);
    }
    driver.Expect(IsOwned(ProductIds::ZombieApocalypse) && IsOwned(ProductIds::WerewolfAvatar) &&
                      IsOwned(ProductIds::PremiumTools),
                  "the expansions that were obtained");
    driver.Wait(1s);
    // What is still to get comes first on the stands, in the light; what the player has follows.
    const auto first = Scenes::FindObject("Stand 1"), last = Scenes::FindObject("Stand 4");
    driver.Expect(first && first->Find("shop.sentrova") && last && last->Find("shop.premium"),
                  "the bomb squad first on the stands and the premium tools last");
    driver.Shot("stands");
    Go(driver, "Back");

    Go(driver, "Wardrobe");
    Go(driver, "To mirror");
    driver.Tap("Avatar Werewolf");
    driver.Wait(500ms);
    driver.Shot("werewolf_presented");
    driver.Tap("Wear Werewolf");
    driver.WaitFor("the werewolf", [] { return SelectedAvatar() == Werewolf; }, 5s);
    driver.Wait(1s);
    driver.Shot("werewolf_worn");
    Go(driver, "Back");
}

Ref<passengers::PassengerView> AtTheDesk() {
    for (const auto& line : Scenes::FindComponents<passengers::PassengersLineView>()) {
        if (auto passenger = line->GetPassengerBeingInspected()) return passenger;
    }
    return nullptr;
}

/// How high above his feet the head of a passenger is seen.
float HeadHeight(const passengers::PassengerView& passenger) {
    const auto& head = *passenger.passengerViewGeneration->puppet->MuscleOf("Head").bone;
    return head.Position().y - passenger.GetObject().Position().y;
}

/// What he has on: hats, glasses, noses, beards, a balloon.
std::string Worn(const passengers::PassengerView& passenger) {
    std::vector<std::string> worn;
    for (const auto& item : passenger.GetObject().GetAllInChildren<items::PassengerWearableItem>())
        worn.push_back(item->GetItemName());
    return worn.empty() ? "nothing" : text::Join(worn, ", ");
}

/// The held glove, once its game's page has been seen, punches the passenger at the desk: the fist flies off the hand
/// on its spring and knocks him down, whatever he wears, and comes back.
void Punch(Driver& driver, const Officer& officer, std::string_view shot) {
    driver.WaitFor("the passenger to wait for his verdict", [&] { return officer.IsAtEase(); }, 30s);
    const auto passenger = AtTheDesk();
    const auto glove = Scenes::FindComponent<TuskarooGauntlet>();
    const auto leash = Scenes::FindComponent<GloveJointController>();
    const auto fromHand = [&] {
        return glm::distance(leash->anchor->Position(), glove->gauntlet->GetObject().Position());
    };
    driver.Expect(glove->grabInteractable->IsSelected(), "the glove in the hand");
    driver.Expect(fromHand() < 0.01f, "the fist at rest on the glove");
    const float standing = HeadHeight(*passenger);

    driver.Tap("shop.punch");
    driver.WaitFor("the fist to fly off the hand", [&] { return fromHand() > 0.5f; }, 1s);
    driver.Shot(fmt::format("{}_punch", shot));
    driver.WaitFor(
        fmt::format("the passenger who wears {} to fall", Worn(*passenger)),
        [&] { return passenger && HeadHeight(*passenger) < standing / 2; }, 3s);
    driver.Shot(fmt::format("{}_fall", shot));
    driver.WaitFor("the fist back on the glove", [&] { return fromHand() < 0.05f; }, 5s);
}

void PlayZombies(Driver& driver, Officer& officer) {
    Go(driver, "Extras");
    driver.Tap("Play zombies");
    driver.WaitForScene(MainSkineable);
    driver.Expect(SkinsProvider::GetSkinsRepository()->GetCurrentSkin() == SkinsProvider::Find("Zombie"),
                  "the zombie skin");
    driver.Expect(officer.AwaitPassenger() != nullptr, "a passenger in the zombie checkpoint");
    driver.Wait(1s);
    driver.Shot("zombies");

    // The werewolf raises his hands at the passenger.
    const auto hands = PlayerAvatarsProvider::GetHandPositions();
    driver.WaitFor("the werewolf's button", [&] { return driver.CanTap("Raise hands"); }, 5s);
    const auto raise = driver.FindTarget("Raise hands");
    driver.Expect(raise.has_value(), "the werewolf's button");
    driver.Press(raise->position);
    driver.WaitFor("raised hands", [&] { return hands->isLeftHandUp.Value() && hands->isRightHandUp.Value(); }, 5s);
    driver.Shot("howl");
    driver.Release();
    driver.WaitFor("lowered hands", [&] { return !hands->isLeftHandUp.Value(); }, 5s);

    // A premium tool from the inventory.
    Go(driver, "Inventory", "inventory");
    Go(driver, "Use shop.flamethrower");
    const auto& hand = *Scenes::FindComponent<mobile::MobileSecondaryInteractor>();
    driver.Expect(!hand.HandIsEmpty(), "the flamethrower in the hand");
    const auto spray = driver.FindTarget("player.spray");
    driver.Expect(spray.has_value(), "the flamethrower's spray button");
    const auto flamethrower = Scenes::FindObject("flamethrower")->Get<items::BaseSpray>();
    driver.Tap(spray->position);
    driver.WaitFor("the flamethrower to spray", [&] { return flamethrower->IsSpraying().Value(); }, 3s);
    driver.Shot("flamethrower");

    // The other games' glove and bat are locked until their pages have been seen; the bat says so as soon as it is
    // taken, the glove at its first punch. The glove, kept in the hand while it unlocks, punches then.
    UnlockPromoted(driver, "glove", "Tuskaroo", CrossPromoCampaignIds::Tuskaroo, "shop.punch");
    const auto glove = Scenes::FindComponent<TuskarooGauntlet>();
    driver.WaitFor(
        "the glove's bright look",
        [&] { return glove->skinnedMeshRenderer->SharedMaterial()->texture == glove->unlockedTexture; },
        CrossPromoConstants::TuskarooGauntletUnlockTime + 5s);
    Punch(driver, officer, "glove_unlocked");
    UnlockPromoted(driver, "bat", "Mirrowack", CrossPromoCampaignIds::Mirrowack);

    driver.Tap("settings");
    driver.Tap("common.quit");
    driver.Tap("Leave yes");
    driver.WaitForScene(LobbyV2);
}

/// Once its game's page has been seen, the bat that a finger drags across the passenger strikes him, and leaves its
/// trail hanging behind.
void SwingBat(Driver& driver) {
    Go(driver, "Inventory");
    Go(driver, "Use shop.bat");
    const auto bat = Scenes::FindComponent<MirrowackBat>();
    driver.Tap("player.swing");
    driver.Wait(300ms);
    const Vec3 chest = scenes::layout::PassengerChest;
    driver.Press(driver.OnScreen(chest - axis::Right * 0.45f));
    driver.MoveTo(driver.OnScreen(chest), 250ms);
    driver.MoveTo(driver.OnScreen(chest + axis::Right * 0.45f), 250ms);
    driver.Expect(bat->ghostingVFX->IsEmitting(), "the bat's trail after it strikes the passenger");
    driver.Shot("bat_swing");
    driver.Release();
    driver.WaitFor("the bat back on the desk", [&] { return !bat->grabInteractable->IsSelected(); }, 2s);
}

/// The other games' props, played with on the passenger at the desk: the bat first, which leaves him standing.
void PlayWithProps(Driver& driver) {
    Officer officer(driver);
    StartClassicGame(driver);
    driver.Expect(officer.AwaitPassenger() != nullptr, "a passenger to play with");
    driver.WaitFor("the passenger to wait for his verdict", [&] { return officer.IsAtEase(); }, 20s);
    SwingBat(driver);
    Go(driver, "Inventory");
    Go(driver, "Use shop.glove");
    Punch(driver, officer, "glove");
}

void LeaveGame(Driver& driver) {
    driver.Tap("settings");
    driver.Tap("common.quit");
    driver.Tap("Leave yes");
    driver.WaitForScene(LobbyV2);
}

void AnswerOffer(Driver& driver) {
    driver.WaitFor("the offer", [&] { return driver.CanTap("Offer yes"); }, 20s);
    driver.Shot("offer");
    driver.Tap("Offer yes");
    ConfirmInStore(driver);
    driver.WaitFor("the offer to close", [&] { return !driver.CanTap("Offer yes"); }, 5s);
    driver.Expect(IsOwned(ProductIds::Sentrova), "the bomb squad from the offer");
}

void ExpectEverything(Driver& driver) {
    driver.Expect(IsOwned(ProductIds::ZombieApocalypse) && IsOwned(ProductIds::HalloweenPack) &&
                      IsOwned(ProductIds::PremiumTools),
                  "the expansions after a restart");
    driver.Expect(SelectedAvatar() == Werewolf, "the werewolf after a restart");
    driver.Expect(HasBought(Cap) && !HasBought(Crown), "the cap, and no crown, after a restart");
    driver.Expect(CrossPromoProvider::GetCrossPromoService()->GetCrossPromoActivated(CrossPromoCampaignIds::Tuskaroo),
                  "the glove's campaign after a restart");
    driver.Expect(CrossPromoProvider::GetCrossPromoService()->GetCrossPromoActivated(CrossPromoCampaignIds::Mirrowack),
                  "the bat's campaign after a restart");
}

const Scenario Shop("shop", [](Driver& driver) {
    ReachLobby(driver);
    Officer officer(driver);
    driver.WaitFor("the lobby menu", [&] { return driver.CanTap("Play"); });
    driver.Shot("lobby");
    // The poster has no place of its own: its link is read from the menu.
    ExpectReadable(driver, *Scenes::FindObject("Poster"), "the poster");

    EarnCoins(driver, officer);
    FindScoreOnBoard(driver);
    DressUp(driver);
    BuyCoins(driver);
    ObtainExpansions(driver);
    PlayZombies(driver, officer);

    driver.Relaunch();
    ReachLobby(driver);
    AnswerOffer(driver);
    ExpectEverything(driver);
    PlayWithProps(driver);
    LeaveGame(driver);
    DeclineOffer(driver);
    driver.WaitFor("the lobby menu", [&] { return driver.CanTap("Wardrobe"); });
    Go(driver, "Wardrobe", "after_restart");
});

}  // namespace
}  // namespace velmora::drive
