#include "commerce/cross_promo/cross_promo_props.h"
#include "engine/input/input.h"
#include "engine/interaction/hand.h"
#include "engine/ui/interface.h"
#include "items/behaviours/glue.h"
#include "passengers/api/voice.h"
#include "passengers/booth_test.h"
#include "scenes/shop/promo_props.h"

namespace velmora::passengers {
namespace {

/// What is used by pointing it, held by touch beside a passenger at the desk.
class AimedUse : public BoothTest {
protected:
    static Vec2 UseButton(std::string_view name) {
        for (const ui::Tappable& tappable : ui::Interface::Get().Tappables()) {
            if (tappable.name == name) return tappable.position;
        }
        throw std::runtime_error("No use button is shown");
    }
    /// Holds the use button down for a moment.
    void Use(std::string_view name = "common.use") {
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
    const Quat away = hand.GetObject().Rotation();

    Use();
    const Vec3 toPassenger = Front().GetObject().Position() + axis::Up * 1.5f - hand.GetObject().Position();
    EXPECT_GT(glm::dot(hand.GetObject().Forward(), Normalized(toPassenger)), 0.999f);
    ASSERT_TRUE(Reaches("PassengerStickyState", 3s));
    EXPECT_TRUE(std::ranges::any_of(Scenes::FindComponents<items::GluePart>(), [&](const Ref<items::GluePart>& part) {
        return part->GetObject().GetInParents<PassengerView>() == Ref(Front());
    }));

    Advance(1s);
    EXPECT_LT(Angle(hand.GetObject().Rotation(), away), 0.1f);
}

TEST_F(AimedUse, TheVisitedGamesGloveTurnedAwayPunchesThePassengerDown) {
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

}  // namespace
}  // namespace velmora::passengers
