#include "app_services/errors/error_handler.h"
#include "commerce/shop/shop.h"
#include "commerce/store/free_store.h"
#include "engine/input/input.h"
#include "engine/ui/interface.h"
#include "foundation/pause/pause_runtime.h"
#include "foundation/scene_service/scene_service.h"
#include "scenes/app_services/notices.h"
#include "scenes/hud/settings.h"
#include "scenes/kit/kit.h"
#include "scenes/shop/shop_parts.h"
#include "support/game_test.h"

namespace velmora::scenes {
namespace {

/// How the player opens a popup, and a button on it that a second tap could take.
struct Opening {
    std::string_view popup;
    /// Tapped one after another; the last opens the popup.
    std::vector<std::string_view> taps;
    std::string_view answer;
};

const Opening Openings[] = {
    {"Settings popup", {"settings"}, "Close settings"},
    {"Leave", {"settings", "common.quit"}, "Leave no"},
    {"StoreSheet", {"Ask the store"}, "Store yes"},
    {"NoEnoughCoins", {"Buy without coins"}, "No coins close"},
    {"ErrorPopup", {"Fail"}, "RestartGame"},
    {"NoInternetPopup", {"Lose the connection"}, "RestartGame"},
};

/// The game's own popups over a screen of buttons, each of which opens one of them as the game does.
class Popups : public GameTest, public testing::WithParamInterface<Opening> {
protected:
    Popups() {
        using namespace foundation::scene_names;
        // Restarting after a failure loads the first scene again.
        for (const auto* scene : {Loading, LobbyV2, Preload}) Scenes::Register(scene, [](Object&) {});
        Object::Create("Services", [this](Object& services) {
            services.Add<foundation::VRPauseNotifierRuntime>().Initialize().Subscribe(subscriptions);
            services.Add<app_services::ErrorHandler>().Initialize().Subscribe(subscriptions);
            AddFailurePopups(services);
            AddStoreSheet(services);
        });
        Object::Create("Play", [](Object& scene) {
            auto& buttons = kit::Row(kit::Screen(scene, "Hud")).At(ui::Bottom, 0, kit::Margin);
            AddSettings(scene, buttons, SettingsPlace::SinglePlay);
            AddNoEnoughCoinsPopup(scene);
            Opener(buttons, "Ask the store", [](ui::Button& button) {
                backend::IAPProduct coins;
                coins.priceLocalized = "Free";
                Scenes::FindComponent<commerce::StoreSheetView>()->Ask(coins).Subscribe(button);
            });
            Opener(buttons, "Buy without coins",
                   [](ui::Button&) { commerce::ShopProvider::OnNoEnoughCoins().OnNext({"Hud"}); });
            Opener(buttons, "Fail", [](ui::Button&) { Log::Exception(Exception("The purchase failed")); });
            Opener(buttons, "Lose the connection", [](ui::Button&) { Log::Error("Request timed out"); });
        });
        Step(2);
    }
    ~Popups() override { TakeExceptions(); }

    static void Opener(ui::Layout& row, std::string name, std::function<void(ui::Button&)> open) {
        auto& button = kit::Button(row, "common.buy").Named(std::move(name));
        button.OnClick().Subscribe(button, [&button, open = std::move(open)] { open(button); });
    }

    static std::optional<Vec2> Find(std::string_view name) {
        for (const ui::Tappable& tappable : ui::Interface::Get().Tappables())
            if (tappable.name == name) return tappable.position;
        return std::nullopt;
    }
    static Vec2 PositionOf(std::string_view name) { return Find(name).value(); }

    /// Opens the popup with a tap, without waiting after it.
    Ref<Object> Open(const Opening& opening) {
        for (const std::string_view tap : opening.taps) {
            // Where the button is once it takes presses, after its popup has sprung up to its size.
            const auto ready = [&] { return Find(tap) && ui::Interface::Get().TakesPress(*Find(tap)); };
            EXPECT_TRUE(AdvanceUntil(ready, 1s)) << tap;
            Input::Get().Tap(PositionOf(tap));
            Step();
        }
        const Ref<Object> popup = Scenes::FindObject(opening.popup);
        EXPECT_TRUE(AdvanceUntil([&] { return popup && popup->IsActive(); }, 100ms)) << opening.popup;
        return popup;
    }
};

TEST_P(Popups, QuickTapsLandOnNothingAndATapAfterTheFirstMomentAnswers) {
    const Opening& opening = GetParam();
    const Ref<Object> popup = Open(opening);
    const auto& answered = Record(popup->Find(opening.answer)->Get<ui::Button>()->OnClick());
    const Seconds moment = popup->Get<ui::Canvas>()->openingMoment;

    // The finger comes down again within a quick double tap's gap, on the button that opened under it, and goes on
    // tapping as quickly, past the popup's first moment.
    for (int tap = 0; tap < 3; ++tap) {
        if (tap > 0) Advance(moment * 0.8f);
        Input::Get().Tap(PositionOf(opening.answer));
        Step(2);
        EXPECT_TRUE(popup->IsActive()) << tap;
        EXPECT_TRUE(answered.empty()) << tap;
    }

    Advance(moment);
    Input::Get().Tap(PositionOf(opening.answer));
    Step(2);
    EXPECT_EQ(answered.size(), 1u);
    EXPECT_TRUE(!popup || !popup->IsActive());
}

void PrintTo(const Opening& opening, std::ostream* out) { *out << opening.popup; }

INSTANTIATE_TEST_SUITE_P(Each, Popups, testing::ValuesIn(Openings), [](const auto& info) {
    std::string name(info.param.popup);
    std::erase_if(name, [](char letter) { return !std::isalnum(static_cast<unsigned char>(letter)); });
    return name;
});

using Hud = GameTest;

TEST_F(Hud, AScreenThatIsNoPopupTakesATapAtOnce) {
    Object::Create("Play", [](Object& scene) {
        auto& hud = kit::Screen(scene, "Hud");
        kit::Button(hud, "common.approve").Named("Approve");
        hud.GetObject().SetActive(false);
    });
    Step();
    Ref<Object> hud = Scenes::FindObject("Hud");
    hud->SetActive(true);
    Step();
    const auto& approved = Record(Scenes::FindObject("Approve")->Get<ui::Button>()->OnClick());
    for (const ui::Tappable& tappable : ui::Interface::Get().Tappables()) Input::Get().Tap(tappable.position);
    Step(2);
    EXPECT_EQ(approved.size(), 1u);
}

}  // namespace
}  // namespace velmora::scenes
