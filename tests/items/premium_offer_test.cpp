#include "backend/api/user_login.h"
#include "commerce/offers/limited_time_offers.h"
#include "foundation/runtime/runtime.h"
#include "support/app_services_fakes.h"
#include "support/game_test.h"

namespace velmora::commerce {
namespace {

class PremiumToolsOffer : public GameTest {
protected:
    PremiumToolsOffer() { foundation::VRRuntimeProvider::AreBehavioursInitialized().Set(true); }

    PremiumItemsSpecialOfferView& offer = *Object::Create("Offer", [](Object& object) {
                                               object.Add<PremiumItemsSpecialOfferView>();
                                           }).Get<PremiumItemsSpecialOfferView>();
};

TEST_F(PremiumToolsOffer, IsDueFromTheSecondSessionUntilItHasBeenMade) {
    const auto sessions = backend::UserLoginProvider::UserSessionRepository();
    while (sessions->SessionCount() < 1) sessions->IncrementSessionCount();
    Step();
    EXPECT_FALSE(offer.ShouldShowOffer());

    sessions->IncrementSessionCount();
    EXPECT_TRUE(offer.ShouldShowOffer());
    sessions->IncrementSessionCount();
    EXPECT_TRUE(offer.ShouldShowOffer());

    LtoProvider::SetSpecialOfferAsOffered()->Execute(OfferConstants::PremiumToolsSpecialOfferOffered);
    EXPECT_FALSE(offer.ShouldShowOffer());
}

using BombSquadOffer = PremiumToolsOffer;

TEST_F(BombSquadOffer, IsMadeInTheSecondSessionOnlyWhileItsToggleIsOn) {
    ToggleOverrides toggles;
    auto& bombs = *Object::Create("Bomb offer", [](Object& object) {
                       object.Add<SentrovaSpecialOfferView>();
                   }).Get<SentrovaSpecialOfferView>();
    const auto sessions = backend::UserLoginProvider::UserSessionRepository();
    while (sessions->SessionCount() < 2) sessions->IncrementSessionCount();
    Step();
    EXPECT_TRUE(bombs.ShouldShowOffer());

    toggles.Set(app_services::FeatureTogglesIds::IsSentrovaSpecialOfferEnabled, false);
    EXPECT_FALSE(bombs.ShouldShowOffer());
}

}  // namespace
}  // namespace velmora::commerce
