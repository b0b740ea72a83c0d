/*
 * Checks wearables and avatars from their ids up to the shelves, the mirror and the avatar shop.
 * The Wardrobe fixture logs in, registers the wearable assets and starts the shop and the avatar
 * runtime; its helpers then build a dressed body or a shelf stand on demand. A take, by button or
 * by hand, goes through the stand to the purse and the wearables repository, and the tests read
 * the outcome from the price text, the coins and what the body wears. Answers come over frames and
 * from the backend, so Step and Settle must run before a check.
 */
#include "app_services/translation/translator_provider.h"
#include "commerce/api/expansions.h"
#include "commerce/api/user_resources.h"
#include "commerce/avatars/avatar_views.h"
#include "commerce/avatars/player_avatar_runtime.h"
#include "commerce/shop/shop_runtime.h"
#include "commerce/wardrobes/wearables_views.h"
#include "engine/device/preferences.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "foundation/pause/pause.h"
#include "mobile/lobby/lobby_screens.h"
#include "support/app_services_fakes.h"
#include "support/backend_test.h"

namespace velmora::commerce {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Wearables, AreNamedBySlotAndNumber) {
    // Numbers are padded to four digits and longer ones are kept whole: 1 becomes 0001, 12345
    // stays.
    EXPECT_EQ(PlayerWearable(1, PlayerWearableType::Hat).Id(), "wear_hat_0001");
    EXPECT_EQ(PlayerWearable(12345, PlayerWearableType::Hat).Id(), "wear_hat_12345");
    EXPECT_EQ(PlayerWearable::Create("wear_hat_0001"), PlayerWearable(1, PlayerWearableType::Hat));
    // Only the second and third parts matter: the prefix may be anything and what follows the
    // number is ignored. "hat" and "Torso" are both read, but not "HAT".
    EXPECT_EQ(PlayerWearable::Create("x_Torso_7_extra"), PlayerWearable(7, PlayerWearableType::Torso));
    // Refused are the number 0, one past 16 bits (65536), a number with letters behind it, a
    // missing number, an unknown slot and a text of another shape. Each gives the empty wearable;
    // Create does not throw.
    for (const auto* wrong : {"wear_hat_0000", "wear_HAT_0001", "wear_cape_0001", "wear_hat", "wear_hat_65536",
                              "wear_hat_1x", "com.velmora.vantrelsecurity.sentrova"}) {
        EXPECT_TRUE(PlayerWearable::Create(wrong).IsEmpty()) << wrong;
        EXPECT_EQ(PlayerWearable::Create(wrong).Type(), PlayerWearableType::Empty) << wrong;
    }
}

/// Two avatars, the first dressable, with bodies that carry their own wearables component.
std::shared_ptr<const PlayerAvatarList> TestAvatars() {
    const auto body = [](bool dressable) {
        // The flag is captured by value because the template is run long after this lambda has
        // returned. A body that is not dressable has no WearablesComponent at all.
        return ObjectTemplate{"Body", [dressable](Object& object) {
                                  if (!dressable) return;
                                  auto& wearables = object.Add<WearablesComponent>();
                                  wearables.headAttachments = object;
                                  wearables.torsoMeshRenderer = object.AddChild("Torso").Add<SkinnedMeshRenderer>();
                                  wearables.emptyWearablePrefab = {"Holder", [](Object& holder) {
                                                                       holder.Add<EmptyWearableView>().meshFilter =
                                                                           holder.Add<SkinnedMeshRenderer>();
                                                                   }};
                              }};
    };
    // An avatar's id is not its place in the list: avatars[1] has id 2. The first entry has no
    // productId and is the one that can wear things.
    return std::make_shared<const PlayerAvatarList>(std::vector<PlayerAvatarPtr>{
        std::make_shared<PlayerAvatar>(
            PlayerAvatar{.id = 0, .name = "PlayerAvatar_Default", .supportsWearables = true, .body = body(true)}),
        std::make_shared<PlayerAvatar>(PlayerAvatar{
            .id = 2, .name = "PlayerAvatar_Werewolf", .productId = ProductIds::WerewolfAvatar, .body = body(false)})});
}

TEST(PlayerHands, AreThoseOfTheAvatarTheirPresenterFollowsUntilItIsDisposed) {
    struct Hands final : IPlayerHandsView {
        void ShowHands(const PlayerAvatar& avatar) override { shown.push_back(avatar.id); }
        std::vector<int> shown;
    } hands;
    // Starts out null. Neither that nor the null set between 3 and 5 reaches ShowHands, and 7
    // comes after Dispose, so only 3 and 5 are recorded.
    const ReactiveProperty<PlayerAvatarPtr> selected;
    const auto presenter = PlayerHandsPresenter::With(hands, selected);
    selected.Set(std::make_shared<PlayerAvatar>(PlayerAvatar{.id = 3}));
    selected.Set(nullptr);
    selected.Set(std::make_shared<PlayerAvatar>(PlayerAvatar{.id = 5}));
    presenter->Dispose();
    selected.Set(std::make_shared<PlayerAvatar>(PlayerAvatar{.id = 7}));
    EXPECT_EQ(hands.shown, (std::vector{3, 5}));
}

class Wardrobe : public BackendTest {
protected:
    // The avatar list is a member declared further down, but members are initialised before this
    // body runs, so it can be handed to the runtime here. Both Initialize calls are awaited, the
    // shop's before the avatars', so each test starts with the two ready.
    Wardrobe() {
        LogIn();
        PlayerWearableConfig::RegisterAssets();
        Object::Create("Services", [&](Object& services) { services.Add<PlayerAvatarRuntime>().avatars = avatars; });
        Await(Object::Create("Shop").Add<ShopRuntime>().Initialize());
        Await(services().Get<PlayerAvatarRuntime>()->Initialize());
    }

    // Looks the object up by name and dereferences the result, so it may only be called once
    // "Services" has been created.
    static Object& services() { return *Scenes::FindObject("Services"); }

    /// The avatar before the mirror, dressed as the lobby dresses it.
    void StandBeforeTheMirror() {
        Object::Create("Avatar", [&](Object& object) {
            body = object.Add<LocalPlayerAvatarView>();
            auto& dresser = object.Add<PlayerAvatarWearablesView>();
            dresser.localPlayerAvatarView = body;
            // This is the avatar the player is turned back into when he puts something on while
            // his own avatar cannot wear it.
            dresser.wearablesSupportedPlayerAvatar = avatars->avatars.front();
        });
        Step();
    }

    std::vector<PlayerWearable> Worn() const {
        // Needs StandBeforeTheMirror first, which sets body. An empty result means either that
        // nothing is worn or that this body cannot be dressed.
        const auto wearables = body->CurrentBody()->Get<WearablesComponent>();
        return wearables ? wearables->Worn() : std::vector<PlayerWearable>();
    }

    /// A shelf place that puts up its stand as the lobby's do. Its item can be tapped, or pulled by a hand.
    WearableStandView& Stand(const std::string& productId) {
        ObjectTemplate stand{"Stand", [](Object& object) {
                                 auto& view = object.Add<WearableStandView>();
                                 view.priceText = object.AddChild("Label").Add<ui::Text>();
                                 // The holder is the stand's own object, so the item is found by
                                 // searching the holder's children.
                                 view.headWearableHolder = object;
                                 view.playerWearablePurchasablePrefab = {
                                     "Item", [](Object& item) {
                                         auto& shelf = item.Add<PlayerWearablePurchasableView>();
                                         auto& mesh = item.AddChild("Mesh").Add<MeshRenderer>();
                                         shelf.renderer = mesh;
                                         shelf.meshFilter = mesh;
                                         shelf.meshCollider = item.Add<MeshCollider>();
                                         shelf.boxCollider = item.Add<BoxCollider>();
                                         shelf.grabInteractable = item.Add<GrabInteractable>();
                                         shelf.grabInteractable->keepsParent = true;
                                         shelf.grabInteractable->dynamicAttach = true;
                                         shelf.materialInstanceHelper = item.Add<MaterialInstanceHelper>();
                                         // Starts disabled, and stays so for an item without a
                                         // configuration, as the test with wear_hat_0099 checks.
                                         shelf.materialInstanceHelper->SetEnabled(false);
                                     }};
                                 view.takeButton = object.AddChild("Take").Add<ui::Button>();
                             }};
        // The place is named after its product and spawns the stand from the template. Stand and
        // item belong to the scene; the reference returned is good only while they live.
        auto& place = Object::Create(productId, [&](Object& object) {
            object.SetPosition({0, 1.5f, 2});
            auto& spawner = object.Add<SpawnHat>();
            spawner.prefab = stand;
            spawner.productId = productId;
        });
        // The item's configuration arrives in the frame after the stand is put up.
        Step(2);
        Settle();
        return *place.GetInChildren<WearableStandView>();
    }

    void Take(WearableStandView& stand) {
        // A tap that follows another too closely counts as the same one.
        Advance(600ms);
        // The click only starts the exchange. A frame, the backend's answers and one more frame
        // pass before Take returns, so callers can check text and coins at once.
        stand.takeButton->Click();
        Step();
        Settle();
        Step();
    }

    int Coins() const { return UserResourcesProvider::GetUserResourceService()->GetCurrentAmount("Coins"); }

    AnalyticsRecorder analytics;
    // The runtime gets this same list, so the avatars that tests pick from it are the very objects
    // the runtime knows.
    std::shared_ptr<const PlayerAvatarList> avatars = TestAvatars();
    Ref<LocalPlayerAvatarView> body;
};

TEST_F(Wardrobe, SellsWhatThePlayerCanPayForAndPutsItOn) {
    // Recording has to begin before the first take, or the refusal would be missed.
    const auto& lacking = Record(ShopProvider::OnNoEnoughCoins());
    // 120 coins pay for the cap at 50, leaving 70, but not for the crown at 300.
    UserResourcesProvider::GetUserResourceService()->IncrementBy("Coins", 120, "test");
    Settle();
    auto& cap = Stand("wear_hat_0001");
    auto& crown = Stand("wear_hat_0003");
    EXPECT_EQ(crown.priceText->GetText(), "300<sprite=0>");

    Take(crown);
    // An ASSERT, because the next line reads the first element.
    ASSERT_EQ(lacking.size(), 1u);
    EXPECT_EQ(lacking[0].source, "Shop");
    EXPECT_EQ(crown.priceText->GetText(), "300<sprite=0>");
    EXPECT_EQ(Coins(), 120);

    // What he can pay for is his at the first take.
    Take(cap);
    EXPECT_EQ(Coins(), 70);
    EXPECT_EQ(cap.priceText->GetText(), "Unequip");
    EXPECT_EQ(WardrobesProvider::GetPlayerWearablesRepository()->Get(PlayerWearableType::Hat),
              PlayerWearable::Create("wear_hat_0001"));
    EXPECT_TRUE(cap.headWearableHolder->GetInChildren<PlayerWearablePurchasableView>()->renderer->IsEnabled());

    // Taking a worn item takes it off. It stays the player's, so the text offers "Equip" instead
    // of a price and the 70 coins do not change.
    Take(cap);
    EXPECT_EQ(cap.priceText->GetText(), "Equip");
    EXPECT_EQ(Coins(), 70);

    // The shelf speaks the player's language.
    app_services::TranslatorProvider::InitTranslator("de");
    Take(cap);
    EXPECT_EQ(cap.priceText->GetText(), "Ablegen");
    Take(cap);
    EXPECT_EQ(cap.priceText->GetText(), "Anlegen");
    // Puts English back, the language that the other texts in these tests are written in.
    app_services::TranslatorProvider::InitTranslator("en");
}

/// The server's amounts never arrive.
struct UnreachableResources final : ISynchronizeUserResources {
    Observable<Unit> Execute() override { return rx::Throw<Unit>(Exception("The amounts did not arrive")); }
};

TEST_F(Wardrobe, AnExchangeLeftUnansweredPutsTheItemBackOnItsShelf) {
    UserResourcesProvider::GetUserResourceService()->IncrementBy("Coins", 120, "test");
    Settle();
    auto& cap = Stand("wear_hat_0001");
    // Replaced only after the coins have settled and the stand is up, so that the failure strikes
    // the exchange itself.
    Provider::Set<ISynchronizeUserResources>(std::make_shared<UnreachableResources>());
    Take(cap);
    EXPECT_TRUE(cap.headWearableHolder->GetInChildren<PlayerWearablePurchasableView>()->renderer->IsEnabled());
    // The price is back in place of "Unequip", and the repository holds no hat: a failed exchange
    // neither sells nor dresses.
    EXPECT_EQ(cap.priceText->GetText(), "50<sprite=0>");
    EXPECT_TRUE(WardrobesProvider::GetPlayerWearablesRepository()->Get(PlayerWearableType::Hat).IsEmpty());
}

TEST_F(Wardrobe, AHandTakesAWearableOnlyByPullingItFarEnoughFromItsShelf) {
    UserResourcesProvider::GetUserResourceService()->IncrementBy("Coins", 120, "test");
    Settle();
    auto& cap = Stand("wear_hat_0001");
    auto& item = *cap.GetObject().GetInChildren<PlayerWearablePurchasableView>();
    // A copy, since the item moves with the hand and the distance is measured from where it lay.
    const Vec3 shelf = item.GetObject().Position();
    auto& hand = Object::Create("Hand").SetPosition(shelf).Add<Hand>(HandSide::Right);
    const auto& pulses = Record(hand.GetObject().Add<Haptics>().OnPulse());
    // Each pull starts with the hand at the shelf, grabs there and then moves straight back along
    // z, so the distance pulled equals the argument. A failed ASSERT leaves only this lambda, not
    // the test.
    const auto pull = [&](float metres) {
        hand.GetObject().SetPosition(shelf);
        ASSERT_TRUE(hand.Select(*item.grabInteractable));
        hand.GetObject().SetPosition(shelf + Vec3(0, 0, -metres));
        Step(2);
    };

    // Short of the distance it only swells and buzzes, and goes back as it is let go.
    pull(0.39f);
    // The scale grows by the distance in metres: 0.3 at rest and 0.69 at 0.39 m. The pulse is as
    // strong as the distance.
    EXPECT_NEAR(item.GetObject().LocalScale().x, 0.3f + 0.39f, 0.01f);
    ASSERT_FALSE(pulses.empty());
    EXPECT_NEAR(pulses.back().amplitude, 0.39f, 0.01f);
    EXPECT_EQ(pulses.back().duration, 100ms);
    hand.Release(*item.grabInteractable);
    Step();
    // Released short of the distance, the item is back in place and at its own size within a
    // frame, with nothing paid.
    EXPECT_LT(glm::distance(item.GetObject().Position(), shelf), 0.001f);
    EXPECT_NEAR(item.GetObject().LocalScale().x, 0.3f, 0.001f);
    Settle();
    EXPECT_EQ(cap.priceText->GetText(), "50<sprite=0>");
    EXPECT_EQ(Coins(), 120);

    // At the distance it is taken out of the hand, bought and worn, and is back on its shelf.
    pull(0.41f);
    Settle();
    Step();
    // The hand never calls Release here: the item leaves it by itself. 0.39 and 0.41 enclose the
    // distance from both sides.
    EXPECT_TRUE(hand.IsEmpty());
    EXPECT_EQ(cap.priceText->GetText(), "Unequip");
    EXPECT_EQ(Coins(), 70);
    EXPECT_LT(glm::distance(item.GetObject().Position(), shelf), 0.001f);
    EXPECT_TRUE(item.renderer->IsEnabled());

    // Pulled again, what he wears comes off.
    pull(0.5f);
    Settle();
    EXPECT_EQ(cap.priceText->GetText(), "Equip");
    EXPECT_EQ(Coins(), 70);
}

TEST_F(Wardrobe, AShelfItemTakesItsLookFromItsConfigurationOnceThatArrives) {
    auto& cap = Stand("wear_hat_0001");
    auto& item = *cap.GetObject().GetInChildren<PlayerWearablePurchasableView>();
    // Stand has waited for the configuration, so the mesh must be there by now. The same mesh
    // serves for drawing and for touching.
    const auto mesh = item.meshFilter->GetMesh();
    ASSERT_TRUE(mesh);
    EXPECT_EQ(item.meshCollider->sharedMesh, mesh);
    EXPECT_THAT(item.grabInteractable->colliders,
                ElementsAre(Ref<Collider>(item.meshCollider), Ref<Collider>(item.boxCollider)));
    // The mesh collider holds the wearable where it is shown on the shelf.
    const Bounds shown = item.meshFilter->WorldBounds();
    const Bounds touched = item.meshCollider->WorldBounds();
    // Centre and size are compared in world space, so a collider shifted or scaled apart from the
    // visible mesh would fail even with the same mesh in it.
    EXPECT_LT(glm::distance(shown.Center(), touched.Center()), 0.001f);
    EXPECT_LT(glm::distance(shown.Size(), touched.Size()), 0.001f);

    // It lights up while a hand is over it.
    auto& hand = Object::Create("Hand").Add<Hand>(HandSide::Right);
    EXPECT_FALSE(item.renderer->outline);
    hand.Hover(*item.grabInteractable);
    EXPECT_TRUE(item.renderer->outline);
    hand.EndHover(*item.grabInteractable);
    EXPECT_FALSE(item.renderer->outline);

    // A wearable that neither the catalogue nor the shop knows is an empty shelf, which only gives its item back.
    auto& unknown = Stand("wear_hat_0099");
    auto& nothing = *unknown.GetObject().GetInChildren<PlayerWearablePurchasableView>();
    EXPECT_FALSE(nothing.meshFilter->GetMesh());
    EXPECT_FALSE(nothing.materialInstanceHelper->IsEnabled());
    EXPECT_EQ(unknown.priceText->GetText(), "0<sprite=0>");
    // Counted before the take, so the check holds whatever the purse contains.
    const int coins = Coins();
    Take(unknown);
    // A price of 0 does not make it a gift: had it been sold, the text would now read "Unequip".
    EXPECT_EQ(unknown.priceText->GetText(), "0<sprite=0>");
    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(nothing.renderer->IsEnabled());
}

TEST_F(Wardrobe, AShelfItemWithoutARendererStillGoesAndComesBack) {
    // No renderer, mesh or collider is assigned, so Init, Hide and ReturnToShelf have to cope
    // without them.
    auto& item = Object::Create("Item").Add<PlayerWearablePurchasableView>();
    item.Init("wear_hat_0001", 0.3f);
    item.Hide();
    item.ReturnToShelf();
    // Destroyed before its configuration arrives, it lets go of the load.
    item.GetObject().Destroy();
    // Stand allows the configuration the same two frames to arrive. If it reached the destroyed
    // item, an exception would be logged.
    Step(2);
    EXPECT_THAT(Logged(LogType::Exception), IsEmpty());
}

TEST_F(Wardrobe, DressesEveryBodyFromTheStoredSetWithoutChoosingForThePlayer) {
    // Equipped before there is a body, so the body can only learn of both from the stored set.
    WardrobesProvider::EquipWearable()->Execute(PlayerWearable::Create("wear_hat_0002"));
    WardrobesProvider::EquipWearable()->Execute(PlayerWearable::Create("wear_torso_0001"));

    // A scene that starts dresses the body it loads, and leaves the choice of avatar alone.
    StandBeforeTheMirror();
    EXPECT_THAT(Worn(),
                ElementsAre(PlayerWearable::Create("wear_hat_0002"), PlayerWearable::Create("wear_torso_0001")));
    EXPECT_TRUE(analytics.Events("gpy_equipped_avatar").empty());

    // Two hats in quick succession leave one holder, with the second.
    WardrobesProvider::EquipWearable()->Execute(PlayerWearable::Create("wear_hat_0001"));
    WardrobesProvider::EquipWearable()->Execute(PlayerWearable::Create("wear_hat_0003"));
    Step();
    // Both hats are equipped within one frame, so the holder of the first must be gone as well,
    // not just covered by the second.
    EXPECT_EQ(body->CurrentBody()->GetAllInChildren<EmptyWearableView>().size(), 1u);

    // Choosing A, B and A again leaves one body, which is A's, and still dressed.
    const auto& select = PlayerAvatarsProvider::SelectPlayerAvatar();
    // Selected without a frame between, so body changes overlap. One child must be left, and the
    // stored id must be that of the last choice.
    for (const auto& avatar : {avatars->avatars[0], avatars->avatars[1], avatars->avatars[0]}) select.Execute(avatar);
    Step();
    EXPECT_EQ(int(body->GetObject().Children().size()), 1);
    // The fallback of -1 tells an id that was never stored from the default avatar's 0.
    EXPECT_EQ(Preferences::GetInt("PlayerAvatarRepository.SelectedAvatarId", -1), 0);
    // The werewolf cannot wear them, so choosing him emptied the wardrobe.
    EXPECT_THAT(Worn(), IsEmpty());
}

TEST_F(Wardrobe, PuttingOnAHatTurnsAWerewolfBackIntoTheOfficer) {
    // Chosen before the view exists, so the first body loaded is the werewolf's, which has no
    // WearablesComponent.
    PlayerAvatarsProvider::SelectPlayerAvatar().Execute(avatars->avatars[1]);
    StandBeforeTheMirror();
    WardrobesProvider::EquipWearable()->Execute(PlayerWearable::Create("wear_hat_0001"));
    Step();
    // Id 0 is the dresser's wearablesSupportedPlayerAvatar. Equipping the hat changed the
    // selection itself, not just the body on show.
    EXPECT_EQ(PlayerAvatarsProvider::SelectedAvatar().Value()->id, 0);
    EXPECT_THAT(Worn(), ElementsAre(PlayerWearable::Create("wear_hat_0001")));
}

TEST_F(Wardrobe, AvatarsAreUnlockedByTheirExpansion) {
    const auto status = PlayerAvatarsProvider::GetPlayerAvatarStatus();
    // The avatar without a productId needs no purchase. One whose product the shop does not know
    // is Unavailable, which is not the same as Locked.
    EXPECT_EQ(status.Execute(*avatars->avatars[0]), PlayerAvatarStatus::Unlocked);
    EXPECT_EQ(status.Execute(*avatars->avatars[1]), PlayerAvatarStatus::Locked);
    EXPECT_EQ(status.Execute(PlayerAvatar{.id = 9, .productId = "com.velmora.unknown"}),
              PlayerAvatarStatus::Unavailable);
    Preferences::SetInt(fmt::format("FreeStore.Owned.{}", ProductIds::WerewolfAvatar), 1);
    // The same status object gives the new answer, so ownership is looked up on each Execute and
    // not remembered.
    EXPECT_EQ(status.Execute(*avatars->avatars[1]), PlayerAvatarStatus::Unlocked);
    // The name is "PlayerAvatar_Default"; analytics gets it without the prefix.
    EXPECT_EQ(analytics.User()["player_avatar"], Json("Default"));
}

TEST_F(Wardrobe, ALoweredWerewolfScaresNobody) {
    const auto hands = PlayerAvatarsProvider::GetHandPositions();
    auto& hand = Object::Create("Hand", [](Object& object) {
        object.Add<WerewolfHandPositionIsUp>().isRight = true;
        // A hand exactly at CameraOffset does not yet count as raised, while one at 1.5 does.
        object.SetPosition({0, WerewolfHandPositionIsUp::CameraOffset, 0});
    });
    Step();
    EXPECT_FALSE(hands->isRightHandUp.Value());
    hand.SetPosition({0, 1.5f, 0});
    Step();
    EXPECT_TRUE(hands->isRightHandUp.Value());
    // Destroyed while raised, the hand must take its flag down with it, or the werewolf would go
    // on scaring without a hand.
    hand.Destroy();
    Step();
    EXPECT_FALSE(hands->isRightHandUp.Value());
}

/// The buttons of the avatar shop: each shows another picture of its avatar and colours its name while it is pointed
/// at, and keeps the chosen look until another avatar is tapped.
TEST_F(Wardrobe, AnAvatarButtonSwapsItsPictureAndNameColourAsItIsPointedAtAndChosen) {
    struct Card {
        Ref<ui::Button> button;
        Ref<ui::Image> portrait;
        Ref<ui::Text> name;
    };
    // Three textures of the same size, told apart by address: looks compares pointers, not pixels.
    const auto plain = std::make_shared<Texture>(4, 4);
    const auto pointed = std::make_shared<Texture>(4, 4);
    const auto chosen = std::make_shared<Texture>(4, 4);
    const Color ink{1, 1, 1, 1}, hoverInk{0.5f, 0.8f, 1, 1}, chosenInk{1, 0.8f, 0.2f, 1};
    std::vector<Card> cards;
    Object::Create("Screen", [&](Object& screen) {
        screen.Add<ui::Canvas>();
        for (const auto& avatar : avatars->avatars) {
            // The buttons start at 100 and 500 and are 300 wide, so they leave a gap of 100 and a
            // pointer at one centre touches only that button.
            const float left = 100 + 400 * float(cards.size());
            auto& button =
                screen.AddChild(avatar->DisplayName()).Add<ui::Button>().Sized(300, 100).At(ui::BottomLeft, left, 300);
            auto& view = button.GetObject().Add<PlayerAvatarShopButtonView>();
            view.avatar = avatar;
            view.button = button;
            auto& portrait = button.GetObject().AddChild("Picture").Add<ui::Image>();
            portrait.texture = plain;
            auto& face = portrait.GetObject().Add<ButtonTransitionImageSwap>();
            face.image = portrait;
            face.hover = pointed;
            face.selected = chosen;
            auto& name = button.GetObject().AddChild("Name").Add<ui::Text>();
            name.color = ink;
            auto& words = name.GetObject().Add<ButtonTransitionTextColorSwap>();
            words.text = name;
            words.hover = hoverInk;
            words.selected = chosenInk;
            cards.push_back({button, portrait, name});
        }
    });
    Step();
    // One pair of picture and name colour for each card, in the order of the avatars, so a single
    // comparison also shows that the other card did not change.
    const auto looks = [&] {
        std::vector<std::pair<Texture*, Color>> shown;
        for (const auto& card : cards) shown.emplace_back(card.portrait->texture.get(), card.name->color);
        return shown;
    };
    const auto pointAt = [&](const Card& card) {
        // Moves the pointer without pressing, to the button's centre on the screen. Two frames let
        // the hover look come through.
        Input::Get().FingerMoved(Input::Mouse, ui::Rect::Of(card.button->GetObject()).ScreenBox().Center());
        Step(2);
    };
    // The worn one is chosen from the start.
    EXPECT_THAT(looks(), ElementsAre(std::pair(chosen.get(), chosenInk), std::pair(plain.get(), ink)));

    pointAt(cards[1]);
    EXPECT_THAT(looks(), ElementsAre(std::pair(chosen.get(), chosenInk), std::pair(pointed.get(), hoverInk)));
    Input::Get().MouseLeft();
    Step(2);
    EXPECT_THAT(looks(), ElementsAre(std::pair(chosen.get(), chosenInk), std::pair(plain.get(), ink)));

    pointAt(cards[1]);
    // A tap is a press and a release at the same spot. The pointer leaves before the check, so
    // what is compared is the resting look and not the hover one.
    Input::Get().FingerDown(Input::Mouse, ui::Rect::Of(cards[1].button->GetObject()).ScreenBox().Center());
    Step(2);
    Input::Get().FingerUp(Input::Mouse, ui::Rect::Of(cards[1].button->GetObject()).ScreenBox().Center());
    Input::Get().MouseLeft();
    Step(2);
    EXPECT_THAT(looks(), ElementsAre(std::pair(plain.get(), ink), std::pair(chosen.get(), chosenInk)))
        << "a chosen one keeps its look when the pointer leaves";
}

TEST_F(Wardrobe, TheShopScreenHoldsTheGameFromItsFirstOpening) {
    const auto paused = [] {
        const auto& reasons = foundation::VRPauseNotifierProvider::GetPauseReasonRepository()->Get();
        // A reason that was never set counts as not paused, just like one that is set to false.
        const auto reason = reasons.find(foundation::PauseReason::PlayerPause);
        return reason != reasons.end() && reason->second;
    };
    auto& screen = Object::Create("Shop", [](Object& object) {
        // Made inactive before the view is added, so that the Show below is its first opening.
        object.SetActive(false);
        object.Add<mobile::MobileShopView>().purchaseSuccessfulPopup = object.AddChild("Thanks");
    });
    auto& view = *screen.Get<mobile::MobileShopView>();
    view.Show();
    EXPECT_TRUE(paused());
    // Hiding the object is enough to let the game go on; the view needs no call of its own.
    // Showing it again must pause once more.
    screen.SetActive(false);
    EXPECT_FALSE(paused());
    view.Show();
    EXPECT_TRUE(paused());
}

}  // namespace
}  // namespace velmora::commerce
