/*
 * Follows the sale of expansions and coin packs from a pressed button to what the player owns, and
 * then to the views that react to it. ExpansionSales builds a logged-in shop on a changed
 * catalogue; its helpers make a card, hold its button and confirm on the store's sheet, while
 * recorders collect lacking coins, announced expansions and analytics. Some tests swap a service
 * for one that fails or gives goods away and put the real one back afterwards. The carousel and
 * navigation tests need no shop: they write ownership to the preferences and raise the purchase
 * event themselves.
 */
#include "commerce/api/store.h"
#include "commerce/api/user_resources.h"
#include "commerce/expansions/buy_expansion_button.h"
#include "commerce/expansions/carousel.h"
#include "commerce/expansions/navigate_on_expansion_purchased.h"
#include "commerce/shop/shop_runtime.h"
#include "commerce/shop/shop_views.h"
#include "commerce/store/free_store.h"
#include "engine/device/preferences.h"
#include "engine/interaction/grab_interactable.h"
#include "engine/interaction/hand.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "foundation/scene_service/scene_service.h"
#include "scenes/shop/shop_parts.h"
#include "server/served_content.h"
#include "support/app_services_fakes.h"
#include "support/backend_test.h"

namespace velmora::commerce {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

/// The shipped catalogue, but that the premium tools may also be had for coins, as a headset's shop sells them.
std::shared_ptr<server::ServedContent> CatalogueWithToolsForCoins() {
    auto content = server::ServedContent::Load();
    // The shipped product has to go first, or the catalogue would hold two products with this id
    // and a lookup could find the one without this coin price.
    std::erase_if(content.products, [](const auto& product) { return product.id == ProductIds::PremiumTools; });
    content.products.push_back(server::ServedContent::ReadProduct(ContentNode(Json::Parse(R"(
        {"id": "com.velmora.vantrelsecurity.premiumtools", "name": "Premium tools", "description": "", "tags": [],
         "items": [{"id": "com.velmora.vantrelsecurity.premiumtools", "quantity": 1}],
         "paymentMethods": [
            {"type": "IN_APP_ANDROID", "id": "store", "storeProductId": "com.velmora.vantrelsecurity.premiumtools",
             "price": 0},
            {"type": "TRADE", "id": "coins", "items": [{"id": "Coins", "quantity": 300}]}]})"),
                                                                              "catalogue")));
    return std::make_shared<server::ServedContent>(std::move(content));
}

/// A shop with its catalogue in place and the device's store ready to ask, and a hand to press its buttons with.
class ExpansionSales : public BackendTest {
protected:
    ExpansionSales() : BackendTest(CatalogueWithToolsForCoins()) {
        LogIn();
        Object::Create("Services", [](Object& services) { scenes::AddStoreSheet(services); });
        // By now the player is logged in and the sheet on which a store sale is confirmed exists.
        // The recorders below are set up earlier still, as member initialisers run ahead of this
        // body.
        Await(Object::Create("Shop").Add<ShopRuntime>().Initialize());
    }

    /// A headset's card for the in-game shop: a button to hold down, with the price in coins when it sells for them.
    BuyExpansionButtonHoldView& HoldCard(const char* productId, PurchaseType purchaseType) {
        Ref<BuyExpansionButtonHoldView> view;
        Object::Create("Card", [&](Object& card) {
            // The price view sits on the card and the button on its child, so a sold button can
            // vanish while the price stays; PriceOn climbs to the parent for it.
            auto& price = card.Add<ExchangeShopProductPriceView>();
            price.productId = productId;
            price.priceText = card.AddChild("Price").Add<ui::Text>();
            auto& button = card.AddChild("Hold to buy");
            auto& hold = button.Add<items::PressAndHoldButton>();
            hold.button = button.Add<GrabInteractable>();
            view = button.Add<BuyExpansionButtonHoldView>();
            view->productId = productId;
            view->source = "InGameShop";
            view->purchaseType = purchaseType;
            view->button = hold;
        });
        Step();
        return *view;
    }

    // The default of 1600 ms is long enough to complete a hold, while 500 ms is not. After the
    // release, Settle lets the sale's outstanding work finish, and the last step lets the views
    // show the outcome.
    void Hold(const BuyExpansionButtonHoldView& view, Seconds time = 1600ms) {
        Interactable& button = *view.button->button;
        hand.Select(button);
        Advance(time);
        hand.Release(button);
        Settle();
        Step();
    }

    std::string PriceOn(const BuyExpansionButtonHoldView& view) const {
        return view.GetObject().Parent()->Get<ExchangeShopProductPriceView>()->priceText->GetText();
    }

    void ConfirmInStore() {
        // A step before the click gives the sheet time to open; what follows the click lets the
        // sale finish before the caller checks it.
        Step();
        Scenes::FindComponent<StoreSheetView>()->confirmButton->Click();
        Settle();
        Step();
    }

    std::size_t Tagged(const std::string& event) const { return analytics.Events(event).size(); }

public:
    /// A hand takes hold of the button and lets go a frame later.
    void Poke(Interactable& button) {
        // Public, because the press functions of StoreButton call it from outside the class,
        // through a reference to the fixture.
        hand.Select(button);
        Step();
        hand.Release(button);
    }

protected:
    AnalyticsRecorder analytics;
    Hand& hand = Object::Create("Hand").Add<Hand>();
    std::shared_ptr<IUserResourceService> purse = UserResourcesProvider::GetUserResourceService();
    // This list and the next are references that keep filling while a test runs, so checks made at
    // different points see the total so far.
    const std::vector<NoEnoughCoinsEvent>& lacking = Record(ShopProvider::OnNoEnoughCoins());
    const std::vector<ExpansionPurchased>& announced = Record(GameExpansionsProvider::OnExpansionPurchased());
};

TEST_F(ExpansionSales, AHeldButtonPaysInCoinsOrOffersMoreWhenTheyLack) {
    // One coin short of the price of 300, to test the boundary from below; the single coin added
    // later makes it exact.
    purse->IncrementBy(UserResourceConstants::Coins, 299, "test");
    Settle();
    auto& card = HoldCard(ProductIds::PremiumTools, PurchaseType::Exchange);
    EXPECT_EQ(PriceOn(card), "300 <sprite=0>");

    Hold(card);
    ASSERT_THAT(lacking, SizeIs(1));
    EXPECT_EQ(lacking[0].source, "InGameShop");
    EXPECT_THAT(announced, IsEmpty());
    EXPECT_TRUE(card.GetObject().IsActiveSelf());

    // A hold let go too soon starts a sale and buys nothing.
    Hold(card, 500ms);
    // The start is counted when a hold begins: the complete and the broken hold make two. The
    // button event needs a completed hold, even one that ends for lack of coins, so it stands at
    // one.
    EXPECT_EQ(Tagged("cnv_buy_item_start"), 2u);
    EXPECT_EQ(Tagged("cnv_buy_item_button"), 1u);

    purse->IncrementBy(UserResourceConstants::Coins, 1, "test");
    Settle();
    Hold(card);
    EXPECT_THAT(lacking, SizeIs(1));
    ASSERT_THAT(announced, SizeIs(1));
    EXPECT_EQ(announced[0].productId, ProductIds::PremiumTools);
    EXPECT_FALSE(card.GetObject().IsActiveSelf());
    EXPECT_EQ(purse->GetCurrentAmount(UserResourceConstants::Coins), 0);
    EXPECT_TRUE(IsOwned(ProductIds::PremiumTools));
    EXPECT_EQ(Tagged("cnv_buy_item_button"), 2u);
    EXPECT_EQ(analytics.Events("ecn_coins_spent").at(0)["amount"], Json(300));
}

/// The server's amounts never arrive.
struct UnreachableResources final : ISynchronizeUserResources {
    // The failure arrives through the observable, as a lost answer would, and is not thrown by the
    // call itself.
    Observable<Unit> Execute() override { return rx::Throw<Unit>(Exception("The amounts did not arrive")); }
};

TEST_F(ExpansionSales, AnExchangeWhoseAmountsDoNotArriveFailsAndTheNextSynchronisationBringsWhatWasBought) {
    purse->IncrementBy(UserResourceConstants::Coins, 300, "test");
    Settle();
    const auto synchronize = UserResourcesProvider::GetSynchronizeUserResources();
    Provider::Set<ISynchronizeUserResources>(std::make_shared<UnreachableResources>());
    // The trade itself goes through on the server; what fails is fetching the new amounts
    // afterwards. The caller therefore gets an exception for goods that are already his, which the
    // synchronisation below makes visible.
    EXPECT_THROW(Await(ShopProvider::ExchangeProductAction()->Execute(ProductIds::PremiumTools, "InGameShop")),
                 Exception);
    EXPECT_EQ(Tagged("ecn_exchange_item"), 1u);

    Provider::Set<ISynchronizeUserResources>(synchronize);
    Await(synchronize->Execute());
    EXPECT_TRUE(IsOwned(ProductIds::PremiumTools));
    EXPECT_EQ(purse->GetCurrentAmount(UserResourceConstants::Coins), 0);
}

/// A catalogue that gives its one exchange product away: the trade removes nothing.
struct GiftCatalogue final : IPurchaseService {
    Observable<std::vector<backend::IAPProduct>> GetIAPProducts() const override { return rx::Return(Nothing()); }
    Observable<std::vector<backend::ExchangeProduct>> GetExchangeProducts() const override {
        backend::ExchangeProduct gift;
        // Id and bar code are the same so that Exchange, which receives the bar code, can return
        // it as the product's id. No cost is set, which is the case under test.
        gift.id = gift.barCode = "gift";
        return rx::Return(std::vector{gift});
    }
    Observable<backend::ExchangeResult> Exchange(const std::string&, const std::string& barCode) override {
        return rx::Return(backend::ExchangeResult{.productId = barCode});
    }
    static std::vector<backend::IAPProduct> Nothing() { return {}; }
};

TEST_F(ExpansionSales, AnExchangeThatCostNothingSucceedsAtNoPrice) {
    const auto catalogue = ShopProvider::GetPurchaseService();
    // The replacement goes under a named key, and the same name has to be used to put the
    // catalogue back, otherwise this one would stay in force.
    Provider::Set<IPurchaseService>(std::make_shared<GiftCatalogue>(), "ShopProvider.PurchaseServiceWrapper");
    EXPECT_EQ(Await(ShopProvider::ExchangeProductAction()->Execute("gift", "InGameShop")),
              ExchangePurchaseResult::Success);
    Provider::Set<IPurchaseService>(catalogue, "ShopProvider.PurchaseServiceWrapper");
    ASSERT_EQ(Tagged("ecn_exchange_item"), 1u);
    EXPECT_EQ(analytics.Events("ecn_exchange_item")[0]["price"], Json(0));
    // The exchange is tagged with a price of 0, but no coins are reported as spent.
    EXPECT_EQ(Tagged("ecn_coins_spent"), 0u);
    EXPECT_EQ(Tagged("tec_error"), 0u);
}

TEST_F(ExpansionSales, ASaleThatFailsInTheStoreOrInTheExchangeIsAWarningAndTheButtonStaysForAnotherTry) {
    const auto isFailedSale = [](const std::string& message) {
        return message.starts_with("The expansion was not obtained");
    };
    purse->IncrementBy(UserResourceConstants::Coins, 300, "test");
    Settle();
    const auto synchronize = UserResourcesProvider::GetSynchronizeUserResources();
    // The first sale fails after the trade, when the amounts do not arrive; the second fails
    // because the replaced catalogue lists no store products. The real synchronisation is put back
    // in between, so the second sale meets one fault and not two.
    Provider::Set<ISynchronizeUserResources>(std::make_shared<UnreachableResources>());
    auto& forCoins = HoldCard(ProductIds::PremiumTools, PurchaseType::Exchange);
    Hold(forCoins);
    Provider::Set<ISynchronizeUserResources>(synchronize);

    const auto catalogue = ShopProvider::GetPurchaseService();
    Provider::Set<IPurchaseService>(std::make_shared<GiftCatalogue>(), "ShopProvider.PurchaseServiceWrapper");
    auto& inTheStore = HoldCard(ProductIds::ZombieApocalypse, PurchaseType::InAppPurchase);
    Hold(inTheStore);
    Provider::Set<IPurchaseService>(catalogue, "ShopProvider.PurchaseServiceWrapper");

    EXPECT_EQ(std::ranges::count_if(Logged(LogType::Warning), isFailedSale), 2);
    EXPECT_EQ(std::ranges::count_if(Logged(LogType::Error), isFailedSale), 0);
    EXPECT_TRUE(forCoins.GetObject().IsActiveSelf());
    EXPECT_TRUE(inTheStore.GetObject().IsActiveSelf());
    EXPECT_THAT(announced, IsEmpty());

    // The store answers again, and the same button sells.
    Advance(1s);
    Hold(inTheStore);
    ConfirmInStore();
    ASSERT_THAT(announced, SizeIs(1));
    EXPECT_FALSE(inTheStore.GetObject().IsActiveSelf());
}

TEST_F(ExpansionSales, AHeldButtonInStoreModeAsksTheStoreAndAPriceMissingFromTheCatalogueStaysUnwritten) {
    auto& card = HoldCard(ProductIds::ZombieApocalypse, PurchaseType::InAppPurchase);
    // This product has no coin price in the catalogue, so the label keeps the empty text it was
    // created with and does not show a zero.
    EXPECT_EQ(PriceOn(card), "");
    Hold(card);
    ConfirmInStore();
    EXPECT_THAT(lacking, IsEmpty());
    ASSERT_THAT(announced, SizeIs(1));
    EXPECT_EQ(announced[0].productId, ProductIds::ZombieApocalypse);
    EXPECT_FALSE(card.GetObject().IsActiveSelf());
}

TEST_F(ExpansionSales, AnOfferAnnouncesEachExpansionItHoldsTheBombSquadFirst) {
    // Recording subscribes to the purchase and so starts it. Awaiting it here would not do,
    // because the sheet is confirmed only in the next statement.
    const auto& obtained =
        Record(GameExpansionsProvider::PurchaseExpansion()->Execute(ProductIds::ComboPackSpecialOffer, "Offer"));
    ConfirmInStore();
    // The buyer of the offer gets one result, while the announcements name two expansions and
    // leave out the offer itself.
    EXPECT_THAT(obtained, SizeIs(1));
    EXPECT_THAT(announced, ElementsAre(Field(&ExpansionPurchased::productId, ProductIds::Sentrova),
                                       Field(&ExpansionPurchased::productId, ProductIds::PremiumTools)));
}

/// Counts its plays.
struct Chime final : Component, foundation::ILocalizedAudio {
    void Reproduce() override { ++played; }
    void Stop() override {}
    int played = 0;
};

TEST_F(ExpansionSales, AStoreProductButtonShowsTheStoresPriceAndRingsOnceTheStoreHasGivenIt) {
    ToggleOverrides toggles;
    const auto button = [](const char* name) {
        Ref<ShopProductButtonView> view;
        Object::Create(name, [&](Object& object) {
            view = object.Add<ShopProductButtonView>();
            view->productId = ProductsConstants::CoinsLarge;
            view->button = object.Add<ui::Button>();
            // The placeholder stays when no price is written, which is how the closed button is
            // told from the priced one.
            view->priceText = object.AddChild("Price").Add<ui::Text>("...");
            view->purchaseSfx = object.Add<Chime>();
        });
        return view;
    };
    const auto played = [](const Ref<ShopProductButtonView>& view) { return view->GetObject().Get<Chime>()->played; };
    const auto coins = [&] { return purse->GetCurrentAmount(UserResourceConstants::Coins); };

    const auto pack = button("Pack");
    Step();
    // The toggle is switched after the first button has started and before the second is created.
    // It stays off from here on, yet the first button goes on selling, so what counts is its state
    // when a button starts.
    toggles.Set("is_shop_enabled", false);
    const auto closed = button("Closed");
    Step();
    EXPECT_EQ(pack->priceText->GetText(), "Free");
    EXPECT_EQ(closed->priceText->GetText(), "...");

    closed->button->Click();
    Step();
    EXPECT_FALSE(Scenes::FindComponent<StoreSheetView>()->content->IsActiveSelf());

    pack->button->Click();
    Step();
    Scenes::FindComponent<StoreSheetView>()->cancelButton->Click();
    Settle();
    EXPECT_EQ(played(pack), 0);
    EXPECT_EQ(coins(), 0);

    Advance(1s);
    pack->button->Click();
    // The second click in the same frame must not start a second sale: one confirmation, one
    // chime, 1000 coins.
    pack->button->Click();
    ConfirmInStore();
    EXPECT_EQ(played(pack), 1);
    EXPECT_EQ(coins(), 1000);
    // Coins are used up, so the pack is for sale again.
    Advance(1s);
    pack->button->Click();
    ConfirmInStore();
    EXPECT_EQ(coins(), 2000);
}

/// How a headset's store-mode buttons are pressed: one on a canvas in the world, one that a hand takes hold of.
struct StoreButton {
    const char* name;
    std::function<Ref<BuyExpansionButtonViewBase>(Object&)> make;
    // Takes the fixture because one kind of button needs its hand; the canvas kind goes through
    // the interface and ignores it.
    std::function<void(ExpansionSales&, BuyExpansionButtonViewBase&)> press;
};

class StoreButtons : public ExpansionSales, public testing::WithParamInterface<StoreButton> {};

TEST_P(StoreButtons, SellInTheStoreOnceASecondAndHideWhenBought) {
    Ref<BuyExpansionButtonViewBase> view;
    Object::Create("Sign", [&](Object& sign) {
        view = GetParam().make(sign);
        // Set after make has returned but before the first step, so the view knows its product
        // when it starts.
        view->productId = ProductIds::Sentrova;
        view->source = "Stands";
    });
    Step();
    // Presses at 0, 300 and 600 ms fall within one second, so a single one counts. No start event
    // appears, unlike with the buttons that are held down.
    for (int i = 0; i < 3; ++i) {
        GetParam().press(*this, *view);
        Advance(300ms);
    }
    EXPECT_EQ(Tagged("cnv_buy_item_button"), 1u);
    EXPECT_EQ(Tagged("cnv_buy_item_start"), 0u);
    ConfirmInStore();
    ASSERT_THAT(announced, SizeIs(1));
    EXPECT_EQ(announced[0].productId, ProductIds::Sentrova);
    EXPECT_FALSE(view->GetObject().IsActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(, StoreButtons,
                         testing::Values(StoreButton{"OnACanvas",
                                                     [](Object& sign) -> Ref<BuyExpansionButtonViewBase> {
                                                         auto& face =
                                                             sign.Add<ui::Canvas>().GetObject().AddChild("Buy");
                                                         ui::Rect::Of(face);
                                                         auto& view = face.Add<BuyExpansionButtonUIView>();
                                                         view.button = face.Add<ui::Button>().Sized(100, 100);
                                                         return view;
                                                     },
                                                     [](ExpansionSales&, BuyExpansionButtonViewBase&) {
                                                         // A press down is enough; the finger need not be lifted.
                                                         ui::Interface::Get().Press(0, Vec2(640, 360));
                                                         // The release lands elsewhere, at the corner, so no
                                                         // click is completed on the button and the sale can
                                                         // come only from the press.
                                                         ui::Interface::Get().Release(0, Vec2(0, 0));
                                                     }},
                                         StoreButton{"InAHand",
                                                     [](Object& sign) -> Ref<BuyExpansionButtonViewBase> {
                                                         auto& view = sign.Add<BuyExpansionButtonView>();
                                                         view.button = sign.Add<GrabInteractable>();
                                                         return view;
                                                     },
                                                     [](ExpansionSales& test, BuyExpansionButtonViewBase& view) {
                                                         // The cast holds because this function is paired
                                                         // with the maker above, which creates just this
                                                         // type; a new entry must keep the two in step.
                                                         test.Poke(*static_cast<BuyExpansionButtonView&>(view).button);
                                                     }}),
                         [](const auto& info) { return std::string(info.param.name); });

/// Items named by their product, whose forms are named by their slot's kind.
std::vector<GameExpansionCarrouselItem> Items(std::initializer_list<const char*> productIds) {
    std::vector<GameExpansionCarrouselItem> items;
    for (const char* id : productIds)
        items.push_back(
            {id, {id}, {std::string("Large ") + id, [](Object&) {}}, {std::string("Small ") + id, [](Object&) {}}});
    return items;
}

class ExpansionCarousel : public GameTest {
protected:
    std::vector<std::string> Slots() const {
        std::vector<std::string> slots;
        for (const auto& anchor : {view->highlightAnchor, view->anchors[0], view->anchors[1]}) {
            std::string shown;
            // A form that was replaced may still be among the children, so those on their way out
            // are skipped. A slot with nothing in it gives an empty string.
            for (const auto& child : anchor->Children())
                if (!child->IsBeingDestroyed()) shown = child->Name();
            slots.push_back(shown);
        }
        return slots;
    }
    void Obtain(const char* id) {
        // Ownership is written first, because the announcement makes the carousel arrange its
        // items anew, and by then it has to find the new one owned.
        Preferences::SetInt(fmt::format("FreeStore.Owned.{}", id), 1);
        GameExpansionsProvider::OnExpansionPurchased().OnNext({id});
        Step();
    }

    ToggleOverrides toggles;
    Ref<GameExpansionCarrouselView> view;
};

TEST_F(ExpansionCarousel, HighlightsWhatIsStillToGetAndKeepsWhatIsHadOnShowAfterIt) {
    toggles.Set("is_vampire_avatar_enabled", false);
    Object::Create("Carousel", [&](Object& object) {
        view = object.Add<GameExpansionCarrouselView>();
        view->highlightAnchor = object.AddChild("Highlight");
        view->anchors = {object.AddChild("Second"), object.AddChild("Third")};
        // Four items for three slots: the avatar is switched off by its toggle above, so three
        // remain and none is left out for lack of room.
        view->items = Items(
            {ProductIds::VampireAvatar, ProductIds::ZombieApocalypse, ProductIds::Sentrova, ProductIds::PremiumTools});
    });
    Step();
    using P = ProductIds;
    EXPECT_THAT(Slots(), ElementsAre(std::string("Large ") + P::ZombieApocalypse, std::string("Small ") + P::Sentrova,
                                     std::string("Small ") + P::PremiumTools));
    Obtain(P::ZombieApocalypse);
    // Still to get, in listed order, are Sentrova and the tools; the zombies are owned and go to
    // the end. The highlight takes the Large form, so Sentrova changes from Small to Large as it
    // moves up.
    EXPECT_THAT(Slots(), ElementsAre(std::string("Large ") + P::Sentrova, std::string("Small ") + P::PremiumTools,
                                     std::string("Small ") + P::ZombieApocalypse));
    Obtain(P::Sentrova);
    Obtain(P::PremiumTools);
    // With nothing left to get, the first of what the player has is the one in the light.
    EXPECT_THAT(Slots(), ElementsAre(std::string("Large ") + P::ZombieApocalypse, std::string("Small ") + P::Sentrova,
                                     std::string("Small ") + P::PremiumTools));
}

class ExpansionNavigation : public GameTest {
protected:
    ExpansionNavigation() {
        // Empty scenes are registered under these names so that a load has something to find.
        for (const char* name : {"Loading", "GameplaySentrova", "MainSkineable"})
            Scenes::Register(name, [](Object&) {});
    }

    void Navigator(const char* productId, const char* scene) {
        Object::Create("Navigator", [&](Object& object) {
            auto& navigate = object.Add<NavigateOnExpansionPurchased>();
            navigate.expansionProduct = productId;
            navigate.scene = scene;
        });
        Step();
    }

    const std::shared_ptr<foundation::ISceneManagerService> scenes =
        foundation::NimbelSceneManagerProvider::GetSceneManagerService();
};

TEST_F(ExpansionNavigation, LeadsToItsSceneOnlyForItsOwnExpansionAndOnlyIfItWasLacking) {
    // Owned before its navigator starts, which makes the later announcement old news that must not
    // move the player.
    Preferences::SetInt(fmt::format("FreeStore.Owned.{}", ProductIds::ZombieApocalypse), 1);
    Navigator(ProductIds::ZombieApocalypse, "MainSkineable");
    Navigator(ProductIds::Sentrova, "GameplaySentrova");

    GameExpansionsProvider::OnExpansionPurchased().OnNext({ProductIds::ZombieApocalypse});
    GameExpansionsProvider::OnExpansionPurchased().OnNext({ProductIds::PremiumTools});
    // This id begins with the awaited one, so a comparison by prefix or by containment would
    // wrongly lead away; the match must be whole.
    GameExpansionsProvider::OnExpansionPurchased().OnNext({std::string(ProductIds::Sentrova) + "specialoffer"});
    EXPECT_FALSE(scenes->IsLoadingScene());

    GameExpansionsProvider::OnExpansionPurchased().OnNext({ProductIds::Sentrova});
    EXPECT_TRUE(scenes->IsLoadingOrAt("GameplaySentrova"));
}

}  // namespace
}  // namespace velmora::commerce
