/*
 * Plays out held items that are used with an on-screen button, a glue gun and a boxing glove,
 * against a passenger received at the desk. A test receives the passenger, puts the item in a
 * hand, finds the button by name among the tappables, holds a finger on it for 300 ms and then
 * looks at the passenger's state, his puppet or the recorded voice requests. The first fixture
 * uses a bare hand turned away from him; the later ones build the whole player rig and take the
 * glove in its secondary hand. The button exists only once the item is held, so the order matters.
 */
#include "commerce/cross_promo/cross_promo_props.h"
#include "engine/input/input.h"
#include "engine/interaction/hand.h"
#include "engine/ui/interface.h"
#include "items/behaviours/glue.h"
#include "passengers/api/voice.h"
#include "passengers/booth_test.h"
#include "scenes/player/player_rig.h"
#include "scenes/shop/promo_props.h"

namespace velmora::passengers {
namespace {

/// What is used by pointing it, held by touch beside a passenger at the desk.
class AimedUse : public BoothTest {
protected:
    // A missing button throws, which fails the test at the lookup instead of letting it press some
    // arbitrary place.
    static Vec2 UseButton(std::string_view name) {
        for (const ui::Tappable& tappable : ui::Interface::Get().Tappables()) {
            if (tappable.name == name) return tappable.position;
        }
        throw std::runtime_error("No use button is shown");
    }
    /// Holds the use button down for a moment.
    void Use(std::string_view name = "common.use") {
        // The position is read once and used for both ends of the press, so the finger lifts where
        // it went down even if the button has moved or gone meanwhile.
        const Vec2 button = UseButton(name);
        Input::Get().FingerDown(0, button);
        Step();
        Advance(300ms);
        Input::Get().FingerUp(0, button);
        Step();
    }

    /// Held before the eyes, but turned away to the right, as a drag may have left it.
    Hand& hand = Object::Create("Hand").SetPosition({0.03f, 1.5f, 0.1f}).SetRotation(Euler(0, 90, 0)).Add<Hand>();
};

TEST_F(AimedUse, TheGlueGunTurnsToThePassengerForTheShotAndBackAfterIt) {
    Receive(Traveller());
    Object& gun = Item("glue_gun")->GetPrefab().Instantiate(Pose{hand.GetObject().Position()});
    ASSERT_TRUE(hand.Select(*gun.Get<GrabInteractable>()));
    Step();
    // Taken after the grab and a Step, so it is the rotation the held gun has to return to, not
    // the one before it was picked up.
    const Quat away = hand.GetObject().Rotation();

    Use();
    // The aim is at a point 1.5 above the passenger's origin, not at his feet. A dot product above
    // 0.999 allows about 2.6 degrees of error.
    const Vec3 toPassenger = Front().GetObject().Position() + axis::Up * 1.5f - hand.GetObject().Position();
    EXPECT_GT(glm::dot(hand.GetObject().Forward(), Normalized(toPassenger)), 0.999f);
    ASSERT_TRUE(Reaches("PassengerStickyState", 3s));
    // A glue part somewhere in the scene is not enough: one must hang below this passenger in the
    // hierarchy, which shows that the shot hit him and stuck.
    EXPECT_TRUE(std::ranges::any_of(Scenes::FindComponents<items::GluePart>(), [&](const Ref<items::GluePart>& part) {
        return part->GetObject().GetInParents<PassengerView>() == Ref(Front());
    }));

    Advance(1s);
    EXPECT_LT(Angle(hand.GetObject().Rotation(), away), 0.1f);
}

TEST_F(AimedUse, TheVisitedGamesGloveTurnedAwayPunchesThePassengerDown) {
    // The campaign is activated before the glove is built, so this glove never goes through the
    // unlocking that the last test waits for.
    commerce::CrossPromoProvider::GetCrossPromoService()->SetCrossPromoActivated(
        commerce::CrossPromoCampaignIds::Tuskaroo);
    const auto& lines = Record(PassengerVoiceProvider::OnGenericAudioRequest());
    Receive(Traveller());
    Interactable* glove = nullptr;
    {
        const BuildScope scope;
        glove = &scenes::AddTuskarooGlove(Scenes::Active(), Object::Create("Desk"));
    }
    Step();
    ASSERT_TRUE(hand.Select(*glove));
    Step();

    Use("shop.punch");
    Advance(1s);
    EXPECT_FALSE(FrontBody().puppet->IsAlive());
    EXPECT_THAT(lines, testing::Contains(testing::Field(&GenericAudioRequest::audioMoment, "hit")));
}

/// The glove on the desk of the booth, beside the officer's own hands, taken as the inventory hands it over: held
/// in the secondary hand at the size that fits the screen, and punched with its button.
class GloveAtTheDesk : public BoothTest {
protected:
    // The fixture's own "Eye" is destroyed before the player rig is added. The rig is an optional
    // because it can only be built here, once the booth has been found.
    GloveAtTheDesk() {
        const BuildScope scope;
        Object& booth = *Scenes::FindObject("Booth");
        Scenes::FindObject("Eye")->Destroy();
        rig.emplace(scenes::AddPlayerRig(booth));
        glove = &scenes::AddTuskarooGlove(Scenes::Active(), booth);
    }

    static Vec2 Button(std::string_view name) {
        for (const ui::Tappable& tappable : ui::Interface::Get().Tappables()) {
            if (tappable.name == name) return tappable.position;
        }
        throw std::runtime_error(fmt::format("No {} is shown", name));
    }
    void Tap(std::string_view name) {
        Input::Get().Tap(Button(name));
        Step(2);
        Advance(600ms);
    }
    void Take() {
        rig->secondaryHand.GrabObject(*glove);
        Advance(500ms);
    }
    // The 300 ms hold is the press itself; the further second lets the blow land and the passenger
    // drop before HasFallen reads his puppet.
    void Punch() {
        const Vec2 button = Button("shop.punch");
        Input::Get().FingerDown(0, button);
        Step();
        Advance(300ms);
        Input::Get().FingerUp(0, button);
        Step();
        Advance(1s);
    }
    bool HasFallen() const { return !FrontBody().puppet->IsAlive(); }

    std::optional<scenes::PlayerRig> rig;
    Interactable* glove = nullptr;
};

/// What a passenger at the desk wears: his own items, or a character's.
struct Wearer {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters and
    // digits.
    std::string name;
    std::vector<std::string> items;
    // Left empty, the passenger is an ordinary Traveller; otherwise it names the character theme
    // to load.
    std::string character;
};
// GoogleTest finds this by argument-dependent lookup and prints the name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const Wearer& wearer, std::ostream* out) { *out << wearer.name; }

class GloveAtTheDeskOnAWearer : public GloveAtTheDesk, public testing::WithParamInterface<Wearer> {
protected:
    PassengerPtr Passenger() {
        const Wearer& wearer = GetParam();
        const auto passenger =
            wearer.character.empty()
                ? Traveller()
                : std::make_shared<waves::PassengerData>(waves::PassengerTemplateFactory::SpecialCharacter(
                      waves::CharacterThemeConfig::Load(wearer.character), "1"));
        // Added on top of what the passenger already wears, so a character keeps his own outfit;
        // the clown's list is empty and nothing is added.
        for (const auto& item : wearer.items) passenger->wearableItems.push_back(Item(item));
        return passenger;
    }
};

TEST_P(GloveAtTheDeskOnAWearer, ItsPunchFellsHimAndMakesHimSayHit) {
    commerce::CrossPromoProvider::GetCrossPromoService()->SetCrossPromoActivated(
        commerce::CrossPromoCampaignIds::Tuskaroo);
    const auto& lines = Record(PassengerVoiceProvider::OnGenericAudioRequest());
    Receive(Passenger());
    Take();
    // An assertion, since a punch from a glove at full size would say nothing about the shrunken
    // one that a player holds.
    ASSERT_LT(glove->GetObject().LocalScale().x, 0.5f) << "held at the size that fits the screen";

    Punch();
    EXPECT_TRUE(HasFallen());
    EXPECT_THAT(lines, testing::Contains(testing::Field(&GenericAudioRequest::audioMoment, "hit")));
}

// Members left out of the braces are value-initialized: Wearer{"Nothing"} has no items and an
// empty character, and so gives a plain Traveller.
INSTANTIATE_TEST_SUITE_P(WhateverHeWears, GloveAtTheDeskOnAWearer,
                         testing::Values(Wearer{"Nothing"}, Wearer{"GlassesAndAClownNose", {"glasses", "clown_nose"}},
                                         Wearer{"AFakeBeard", {"fake_beard"}},
                                         Wearer{"SunglassesAndAPartyMask", {"sunglasses", "party_mask"}},
                                         Wearer{"TheClownWithHisBalloon", {}, "clown"}),
                         [](const testing::TestParamInfo<Wearer>& info) { return info.param.name; });

// Taken while it was locked, it had its fist switched off until it was put down.
TEST_F(GloveAtTheDesk, HeldThroughItsUnlockingItFellsThePassenger) {
    Receive(Traveller());
    Take();
    // This punch comes while the glove is still locked and must not fell him. The assertion after
    // the unlock time confirms that he still stands, so only the last punch can explain his fall.
    // The glove is never put down in between, because Take is called just once.
    Punch();
    Tap("Visit Tuskaroo");
    Tap("Tuskaroo close");
    Advance(commerce::CrossPromoConstants::TuskarooGauntletUnlockTime);
    ASSERT_FALSE(HasFallen());

    Punch();
    EXPECT_TRUE(HasFallen());
}

}  // namespace
}  // namespace velmora::passengers
