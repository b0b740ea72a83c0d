/*
 * Checks when two special offers are due, the premium tools' one and the one behind
 * SentrovaSpecialOfferView. The first and last tests drive real views, whose answers change with
 * the shared session count, the shared record of offers made and a feature toggle. The middle test
 * builds a presenter on the fake services below, so that what it asks and reports can be read back
 * while the shared record stays untouched.
 */
#include <set>

#include "backend/api/user_login.h"
#include "commerce/api/expansions.h"
#include "commerce/offers/limited_time_offers.h"
#include "foundation/runtime/runtime.h"
#include "support/app_services_fakes.h"
#include "support/game_test.h"

namespace velmora::commerce {
namespace {

// The view is a default member initializer, so it is created before the constructor body sets the
// flag; both are done before a test takes its first Step.
class PremiumToolsOffer : public GameTest {
protected:
    PremiumToolsOffer() { foundation::VRRuntimeProvider::AreBehavioursInitialized().Set(true); }

    PremiumItemsSpecialOfferView& offer = *Object::Create("Offer", [](Object& object) {
                                               object.Add<PremiumItemsSpecialOfferView>();
                                           }).Get<PremiumItemsSpecialOfferView>();
};

TEST_F(PremiumToolsOffer, IsDueFromTheSecondSessionUntilItHasBeenMade) {
    // The test only counts up: the loop fills the repository to one session, where the offer is
    // not due, and the later increments reach two and three, where it is.
    const auto sessions = backend::UserLoginProvider::UserSessionRepository();
    while (sessions->SessionCount() < 1) sessions->IncrementSessionCount();
    Step();
    EXPECT_FALSE(offer.ShouldShowOffer());

    sessions->IncrementSessionCount();
    EXPECT_TRUE(offer.ShouldShowOffer());
    sessions->IncrementSessionCount();
    EXPECT_TRUE(offer.ShouldShowOffer());

    // The session count still allows the offer here, so the change to false comes from this record
    // alone.
    LtoProvider::SetSpecialOfferAsOffered()->Execute(OfferConstants::PremiumToolsSpecialOfferOffered);
    EXPECT_FALSE(offer.ShouldShowOffer());
}

/// Stands for the services that the premium tools' offer asks.
struct OfferServices final : backend::IGetSessionCount,
                             IGetSpecialOfferOffered,
                             ISetSpecialOfferAsOffered,
                             app_services::IAmplitudeService {
    // The three Execute overloads differ in parameters or constness, which lets one object answer
    // for three interfaces and keep what is set and what is asked in the same place.
    int Execute() const override { return sessions; }
    bool Execute(const std::string& offerId) const override { return offered.contains(offerId); }
    void Execute(const std::string& offerId) override { offered.insert(offerId); }
    void TagEvent(app_services::EventCategory category, std::string_view eventName,
                  const app_services::Properties&) override {
        events.push_back(std::string(category.prefix) + "_" + std::string(eventName));
    }
    void SetUserProperty(std::string, Json) override {}
    void TagRevenueEvent(const app_services::RevenueProperties&) override {}
    void SetScene(std::string) override {}

    int sessions = 0;
    std::set<std::string> offered;
    std::vector<std::string> events;
};

TEST_F(PremiumToolsOffer, ItsPresenterAsksTheServicesItIsGiven) {
    const auto services = std::make_shared<OfferServices>();
    // One object is passed for all four services, so the id that SetAsOffered inserts is the one
    // that the next ShouldShowOffer finds.
    const auto presenter = PremiumItemsSpecialOfferPresenter::With(offer, services, services, services, services);
    services->sessions = 1;
    EXPECT_FALSE(presenter->ShouldShowOffer());
    services->sessions = 2;
    EXPECT_TRUE(presenter->ShouldShowOffer());

    presenter->TrackShow();
    presenter->TrackRejectConversion();
    presenter->SetAsOffered();
    EXPECT_FALSE(presenter->ShouldShowOffer());
    EXPECT_THAT(services->offered, testing::ElementsAre(OfferConstants::PremiumToolsSpecialOfferOffered));
    EXPECT_THAT(services->events,
                testing::ElementsAre("nav_view_premium_tools_special_offer", "cnv_reject_premium_tools_special_offer"));
    EXPECT_EQ(presenter->GetProductId(), ProductIds::PremiumToolsSpecialOffer);
    // The shared flag was left alone.
    EXPECT_FALSE(LtoProvider::GetSpecialOfferOffered()->Execute(OfferConstants::PremiumToolsSpecialOfferOffered));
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

    // The session count is still at two or more, so the toggle alone turns the answer.
    toggles.Set(app_services::FeatureTogglesIds::IsSentrovaSpecialOfferEnabled, false);
    EXPECT_FALSE(bombs.ShouldShowOffer());
}

}  // namespace
}  // namespace velmora::commerce
