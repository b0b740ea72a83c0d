/*
 * These tests drive the resource and purchase services against a test server whose product list is
 * swapped for a small catalogue. The fixture makes a guest before it takes the services, and every
 * helper works for that guest. A test that needs coins syncs first and then increments, since a
 * change to a resource the client has not yet seen is refused. A test that reads the shop runs
 * InitializePurchases first, which builds the offers and their bar codes. Inject puts a prepared
 * answer in the server's place where the server would not give it by itself.
 */
#include "backend/platform/platform_services_provider.h"
#include "backend/purchases/purchase_service.h"
#include "backend/resources/user_resources.h"
#include "server/served_content.h"
#include "support/backend_test.h"

namespace velmora::backend {
namespace {

using namespace testing;

// The order counts, because Buy picks an offer by index: 0 is the hat for 150 Coins, 1 is the hat
// for 10 Coins and a gem. The club can be had only through the store, so it is no trade offer.
constexpr auto Catalogue = R"([
    {"id": "hat", "name": "Hat", "description": "", "tags": ["season:winter"], "items": [{"id": "hat", "quantity": 1}],
     "paymentMethods": [{"type": "TRADE", "id": "coins", "items": [{"id": "Coins", "quantity": 150}]},
                        {"type": "TRADE", "id": "mixed", "items": [{"id": "Coins", "quantity": 10},
                                                                   {"id": "gems", "quantity": 1}]}]},
    {"id": "club", "name": "Club", "description": "", "tags": ["subscription"], "items": [], "weight": 3,
     "paymentMethods": [{"type": "IN_APP_ANDROID", "id": "month", "storeProductId": "club.month", "price": 1.5},
                        {"type": "IN_APP_ANDROID", "id": "year", "storeProductId": "club.year", "price": 9}]}
])";

/// The shipped content, with the catalogue above.
std::shared_ptr<server::ServedContent> WithCatalogue() {
    // Only the products are replaced. Everything else that was loaded stays as it is, so the
    // resources the tests rely on are still there.
    auto content = server::ServedContent::Load();
    content.products.clear();
    for (const auto& product : ContentNode(Json::Parse(Catalogue), "catalogue").Items()) {
        content.products.push_back(server::ServedContent::ReadProduct(product));
    }
    return std::make_shared<server::ServedContent>(std::move(content));
}

// Members are initialised in the order they are declared, so root has to stand before the two
// services taken from it.
class Economy : public BackendTest {
protected:
    Economy() : BackendTest(WithCatalogue()) {}

    std::vector<UserResource> Sync() { return Await(resources->SyncUserResources(userId)); }
    // The stream is returned unawaited, so that a test can wait for the server or subscribe and
    // look at the local state first.
    Observable<Unit> Change(const char* action, int amount, const char* name = "Coins") {
        return resources->ModifyResource({{name, amount}, action}, userId);
    }
    // The bar code is looked up at every call, because each InitializePurchases gives out new ones
    // and the old ones are then refused.
    ExchangeResult Buy(int offer) {
        return Await(purchases->Exchange(userId, Await(purchases->GetExchangeProducts()).at(offer).barCode));
    }

    std::string userId = CreateGuest();
    std::shared_ptr<PlatformServices> root = PlatformServicesProvider::GetPlatformServices();
    std::shared_ptr<UserResourcesServices> resources = root->UserResources();
    std::shared_ptr<PurchaseService> purchases = root->Purchases();
};

TEST_F(Economy, AChangeShowsAtOnceAndReachesTheServer) {
    // Nothing has been synced yet, so even a valid change finds no resource to work on.
    EXPECT_THROW(Await(Change("increment", 1)), UserResourceNotFoundException);
    const auto& synced = Record(resources->OnResourcesSynced());
    EXPECT_THAT(Sync(), ElementsAre(UserResource{"Coins", 0}));
    EXPECT_EQ(synced.size(), 1u);
    // An unknown action is refused, while increment is accepted in either spelling used in this
    // test.
    EXPECT_THROW(Await(Change("add", 1)), OperationActionNotFoundException);
    // An empty list of changes yields no value and sends nothing. The check below also covers the
    // two changes refused above.
    EXPECT_THAT(Record(resources->ModifyResources({}, userId)), IsEmpty());
    EXPECT_THAT(Requests("/updates"), IsEmpty());

    // There is no Settle before the next read, so the 30 seen there is the local amount and not
    // the server's answer.
    Change("Increment", 30).Subscribe(subscriptions);
    EXPECT_THAT(Record(resources->GetResource("COINS")), ElementsAre(UserResource{"coins", 30}));
    Settle();
    // This service talks to the back-end directly. Its 5 comes on top of the 30 already sent, and
    // the 35 shows that the first change did arrive.
    const BackendUserResourcesService backend(*root);
    Await(backend.UpdateResource({{"Coins", 5}, "increment"}, userId));
    EXPECT_EQ(Await(backend.GetResource(userId, "Coins")).amount, 35);

    // Taking 50 from 35 stops at 0 instead of going negative, in the local list and, after a sync,
    // on the server too.
    Await(Change("decrement", 50));
    EXPECT_EQ(Requests("/updates").back().body, R"([{"name":"Coins","action":"DECREMENT","amount":50}])");
    EXPECT_EQ(Await(resources->GetResources()).at(0).amount, 0);
    EXPECT_EQ(Sync().at(0).amount, 0);
}

TEST_F(Economy, ARefillIsEstimatedFromTheLastSync) {
    // The period is in milliseconds. The injected rules count only once they are synced, which is
    // why both steps are kept together. The doubled braces are how fmt writes a single one.
    const auto configure = [&](int period) {
        Inject("-configurations", 200,
               fmt::format(R"({{"resources":[{{"name":"Lives","initialAmount":0,"minimumAmount":0,"maximumAmount":9,
                   "autoIncrementalPeriod":{},"autoIncrementalAmount":1,"autoIncrementalUpTo":5}}]}})",
                           period));
        Await(resources->SyncResourcesConfigurations());
    };
    // One stream serves the whole test, and each Await works the amount out again from the rules
    // and the clock of that moment.
    const auto lives = resources->GetTimedResource("lives");
    Inject("/resources", 200, R"({"user_resources":[{"name":"Lives","amount":3,"remainingTime":"1000"}]})");
    Sync();
    // Read right after the sync, so that the cases below count from when the 1000 ms began to run.
    const DateTime synced = Calendar::UtcNow();
    // A synced amount is not enough: without rules there is nothing to estimate by, and the stream
    // fails.
    EXPECT_THROW(Await(lives), ResourceConfigurationNotFound);
    configure(60'000);
    // The rules are asked for by the back-end's spelling, while the refill finds them whatever the case.
    EXPECT_EQ(Await(resources->GetResourceConfiguration("Lives")).maximumAmount, 9);
    EXPECT_THROW(Await(resources->GetResourceConfiguration("lives")), ResourceConfigurationNotFound);

    // The sync left 3 lives and 1000 ms to go. After 400 ms, 600 ms remain. At 1 s the fourth life
    // comes and a full 60 s begins. The fifth comes at 61 s, so at 181 s the amount rests at the
    // limit of 5 with no time left to show.
    const std::pair<TimeSpan, UserResource> cases[] = {
        {400ms, {"Lives", 3, 600ms}}, {1s, {"Lives", 4, 60s}}, {181s, {"Lives", 5}}};
    for (const auto& [since, expected] : cases) {
        Calendar::Inject(synced + since);
        EXPECT_EQ(Await(lives), expected) << since.count();
    }

    // A refill cannot be counted in periods of 0, and the stream reports that as an error.
    configure(0);
    EXPECT_THROW(Await(lives), InvalidOperationException);
}

TEST_F(Economy, EachWayToPayIsAnOfferWithAFreshBarCode) {
    Await(purchases->InitializePurchases(userId));
    const auto all = Await(purchases->GetAllProducts());
    // The hat gives one offer for each of its two trades. The club gives one for month alone, the
    // first of its two store methods.
    EXPECT_THAT(
        all, ElementsAre(Field(&Purchasable::paymentMethodId, "coins"), Field(&Purchasable::paymentMethodId, "mixed"),
                         Field(&Purchasable::paymentMethodId, "month")));
    const IAPProduct club = purchases->GetShopRegistry().GetProductByStoreId("club.month").value();
    EXPECT_EQ(std::tie(club.priceLocalized, club.price, club.weight), std::tuple("Free", 1.5f, 3));

    // The hat is tagged season:winter, which is not among the seasons asked for, so it drops out.
    // The club has no season tag and stays, and no product is tagged with an age.
    Await(purchases->InitializePurchases(userId, {{"season", {"spring", "summer"}}, {"age", {"3"}}}));
    EXPECT_THAT(Await(purchases->GetAllProducts()), ElementsAre(Field(&Purchasable::id, "club")));
    // The club is still on sale, but under a new bar code, so the one read before the second call
    // is unknown.
    EXPECT_THROW(purchases->GetShopRegistry().GetIapProductRecord(club.barCode), ProductNotFoundException);
    EXPECT_THROW(Await(purchases->Exchange(userId, all[0].barCode)), ProductNotFoundException);
}

TEST_F(Economy, TheCatalogueWaitsForTheStoreAndSurvivesItsFailure) {
    // A store played by the test: it decides when the store is ready and what a price request
    // yields, and keeps what was registered.
    struct Store final : IInAppPurchaseService {
        Observable<Unit> OnPurchaseInitialized() override { return ready; }
        Observable<Unit> RegisterProducts(const std::string&,
                                          const std::vector<InAppProductRegistration>& all) override {
            registered = all;
            return rx::Return();
        }
        Observable<LocalizedPrice> Localize(const std::string&) override { return price; }

        Subject<> ready;
        std::vector<InAppProductRegistration> registered;
        Observable<LocalizedPrice> price = rx::Return(LocalizedPrice{"EUR", "2 €"});
    };
    const auto store = std::make_shared<Store>();
    purchases = std::make_shared<PurchaseService>(*root, store);
    const auto& done = Record(purchases->InitializePurchases(userId));
    Settle();
    // Both store products are registered, even though year never becomes an offer.
    EXPECT_THAT(store->registered, ElementsAre(InAppProductRegistration{"club.month", ProductType::Subscription},
                                               InAppProductRegistration{"club.year", ProductType::Subscription}));
    EXPECT_THAT(done, IsEmpty());
    // Fired only after Settle, since a Subject does not repeat its value to whoever subscribes
    // later.
    store->ready.OnNext();
    const auto before = Await(purchases->GetAllProducts());
    EXPECT_EQ(before.size(), 3u);

    // This adapter was never initialised, so asking it for a price fails with the message expected
    // below.
    store->price = std::make_shared<FreeStoreAdapter>()->Localize("club.month");
    purchases->InitializePurchases(userId).Subscribe(subscriptions);
    Settle();
    store->ready.OnNext();
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("Store not initialized")));
    // A failed reload leaves the earlier offers in place, so the shop can still be used.
    EXPECT_EQ(Await(purchases->GetAllProducts()), before);

    store->price = rx::Throw<LocalizedPrice>(CannotLocalizePriceException());
    purchases->InitializePurchases(userId).Subscribe(subscriptions);
    Settle();
    store->ready.OnNext();
    EXPECT_THAT(TakeExceptions(),
                ElementsAre(StartsWith("Velmora.Platform.Purchases.Domain.CannotLocalizePriceException")));
    EXPECT_EQ(Await(purchases->GetAllProducts()), before);
}

TEST_F(Economy, AnUnknownWayToPayIsDroppedAndABadProductFailsTheList) {
    const PlatformShopService shop(*root);
    // The text is left open on purpose; each injection below closes it with its own items.
    const std::string product =
        R"([{"id":"p","name":"","description":"","tags":[],"paymentMethods":[{"type":"GIFT"}],)";
    Inject("/products", 200, product + R"("items":[]}])");
    // The product is still listed although its only payment method is unknown. The error comes
    // when that method is asked for.
    EXPECT_THROW(Await(shop.GetProducts()).at(0).GetPaymentMethod(""), PaymentMethodNotSupportedException);
    // An item field that is not known fails the whole list, not just the product it belongs to.
    Inject("/products", 200, product + R"("items":[{"id":"i","quantity":1,"extra":0}]}])");
    EXPECT_THROW(Await(shop.GetProducts()), InvalidObjectTypeException);
}

TEST(ResourceErrors, EachGoesByItsDottedNameAndTheRuleErrorsNameTheirRule) {
    // Each error is kept as a plain Error, so its dotted name and text must survive that
    // conversion.
    const std::pair<Error, std::string> cases[] = {
        {InvalidResourceAmountException("-5 coins"),
         "Velmora.Platform.UserResources.InvalidResourceAmountException: -5 coins"},
        {InvalidResourceIdException("no id"), "Velmora.Platform.UserResources.InvalidResourceIdException: no id"},
        {UserResourceRuleAlreadyExistsException("refill"),
         "Velmora.Platform.UserResources.UserResourceRuleAlreadyExistsException: Rule with id: refill already exists"},
        {UserResourceRuleNotFoundException("refill"),
         "Velmora.Platform.UserResources.UserResourceRuleNotFoundException: Rule with id: refill was not found"},
    };
    for (const auto& [error, text] : cases) EXPECT_EQ(error.ToString(), text);
}

TEST_F(Economy, ATradeIsMadeWholeOrNotAtAll) {
    Await(purchases->InitializePurchases(userId));
    Sync();
    // 299 coins pay for one hat at 150 and leave 149, one too few for a second.
    Await(Change("increment", 299));

    EXPECT_THAT(Buy(0).removedItems, ElementsAre(Item{"Coins", 150}));
    EXPECT_THROW(Buy(0), InsufficientFoundsException);
    // The 10 coins are there but the gem is not. The sync below still finds 149 coins, so nothing
    // was taken.
    EXPECT_THROW(Buy(1), InsufficientFoundsException);
    // The method month is a store payment, so it cannot be used as a trade.
    EXPECT_THROW(Await(PlatformShopService(*root).Exchange(userId, "club", "month")), ProductNotFoundException);
    EXPECT_THAT(Sync(), ElementsAre(UserResource{"Coins", 149}, UserResource{"hat", 1}));

    // A bought hat is listed like a resource, yet the server refuses to change its amount
    // directly.
    EXPECT_THROW(Await(Change("increment", 1, "hat")), HttpWebResponseError);
    Inject("/trades", 601);
    EXPECT_THROW(Buy(0), UnexpectedPurchaseException);
}

TEST_F(Economy, ARefusedTradeSaysWhatWasRefusedAndWhy) {
    Await(purchases->InitializePurchases(userId));
    Sync();
    // Error::Current reads the exception being handled, so it has to be called inside the catch
    // block. If nothing is thrown, the returned text matches none of the expectations and the test
    // fails.
    const auto why = [](const std::function<void()>& trade) {
        try {
            trade();
        } catch (...) {
            return Error::Current().Message();
        }
        return std::string("no refusal");
    };
    const std::string offer = Await(purchases->GetExchangeProducts()).at(0).id;
    // This guest has no coins, so the first purchase is refused for want of them.
    EXPECT_THAT(why([&] { Buy(0); }), AllOf(HasSubstr(offer), HasSubstr("not enough")));
    EXPECT_THAT(why([&] { Await(PlatformShopService(*root).Exchange(userId, "club", "month")); }), HasSubstr("club"));
    Inject("/trades", 601);
    EXPECT_THAT(why([&] { Buy(0); }), AllOf(HasSubstr(offer), HasSubstr("did not expect")));
}

}  // namespace
}  // namespace velmora::backend
