/*
 * Exercises the way from the lobby into a game and the small things that hang in the lobby.
 * Starting a mode must load its scene, store mode and skin, and report the choice once. The lobby
 * view, the welcome sign and the remote picture must show or hide their parts by the state they
 * find. The fixture supplies empty scenes, the preload and a recorder of analytics events, while
 * login and sprite loader are fakes that answer as the test sets them.
 */
#include "multiplayer/api/lobby.h"
#include "commerce/api/skins.h"
#include "engine/core/enum_names.h"
#include "foundation/assets/before_play_download.h"
#include "foundation/runtime/runtime.h"
#include "foundation/scene_service/scene_service.h"
#include "multiplayer/lobby/lobby_buttons.h"
#include "multiplayer/lobby/lobby_widgets.h"
#include "support/app_services_fakes.h"
#include "support/game_test.h"
#include "waves/api/waves_provider.h"

namespace velmora::multiplayer {
namespace {

using waves::GameMode;

class LobbyScenes : public GameTest {
protected:
    LobbyScenes() {
        for (const char* name : {"Loading", "LobbyV2", "Main", "MainSkineable", "Multiplayer"})
            Scenes::Register(name, [](Object&) {});
        Object::Create("Download").Add<foundation::ShelvablesPreloadRuntime>().Initialize().Subscribe(subscriptions);
        // The preload is subscribed before this flag goes up, and the Step lets both take effect
        // before a test starts a mode.
        foundation::VRRuntimeProvider::AreBehavioursInitialized().Set(true);
        Step();
    }

    std::string LoadedScene() {
        // Loading takes time, so whatever depends on the new scene has to be checked after this
        // call.
        Advance(2s);
        return scenes->GetActiveSceneName();
    }

    const std::shared_ptr<foundation::ISceneManagerService> scenes =
        foundation::NimbelSceneManagerProvider::GetSceneManagerService();
    AnalyticsRecorder analytics;
};

// What a start in one mode must lead to. The additive flag tells whether the Loading scene is
// still there afterwards. The tracked name is the one sent to analytics: the skin's name alone for
// Skinned, mode and skin together for Multiplayer.
struct Start {
    GameMode gameMode;
    const char* scene;
    bool additive;
    const char* skin;
    const char* tracked;
};

class EachMode : public LobbyScenes, public ::testing::WithParamInterface<Start> {};

TEST_P(EachMode, LoadsItsSceneInItsSkinAndNamesBoth) {
    const Start& start = GetParam();
    const bool skinned = start.gameMode == GameMode::Skinned || start.gameMode == GameMode::Multiplayer;
    // Classic passes no skin, and the current skin then has to be the one named Classic.
    LoadGameplay(start.gameMode, skinned ? commerce::SkinsProvider::Find("Zombie") : nullptr);

    EXPECT_EQ(LoadedScene(), start.scene);
    EXPECT_EQ(Scenes::Find("Loading") != nullptr, start.additive);
    EXPECT_EQ(waves::WavesProvider::GameModeRepository()->GetCurrentGameMode(), start.gameMode);
    EXPECT_EQ(commerce::SkinsProvider::GetSkinsRepository()->GetCurrentSkin()->skinName, start.skin);
    ASSERT_EQ(analytics.Events("gpy_play_button").size(), 1u);
    EXPECT_EQ(analytics.Events("gpy_play_button")[0]["game_mode"], start.tracked);
}

// Each case is named after its mode, and googletest wants unique names, so a mode can stand in
// this list only once.
INSTANTIATE_TEST_SUITE_P(Lobby, EachMode,
                         ::testing::Values(Start{GameMode::Classic, "Main", false, "Classic", "Classic"},
                                           Start{GameMode::Skinned, "MainSkineable", true, "Zombie", "Zombie"},
                                           Start{GameMode::Multiplayer, "Multiplayer", false, "Zombie",
                                                 "Multiplayer - Zombie"}),
                         [](const auto& info) { return std::string(EnumName(info.param.gameMode)); });

TEST_F(LobbyScenes, TheLobbyGreetsANewcomerAndComfortsALoser) {
    for (const bool defeated : {false, true}) {
        // Set before the view exists, so the view finds it when it starts. Each round makes a
        // lobby of its own.
        LobbyProvider::GetComesFromDefeatRepository()->Set(defeated);
        auto& lobby = Object::Create("Lobby");
        auto& view = lobby.Add<LobbyView>();
        view.firstViewContainer = lobby.AddChild("First");
        view.replayViewContainer = lobby.AddChild("Replay");
        Step();
        EXPECT_EQ(view.firstViewContainer->IsActiveSelf(), !defeated);
        EXPECT_EQ(view.replayViewContainer->IsActiveSelf(), defeated);
    }
}

/// A login that has the player's name, or fails.
struct Login final : backend::ILoggedInUserService {
    Observable<backend::UserCredential> GetUserCredential() override {
        // The name doubles as the switch: without one the login fails with an error instead of
        // giving a blank name.
        if (name) return rx::Return(backend::UserCredential{.userId = "7", .displayName = *name});
        return rx::Throw<backend::UserCredential>(std::runtime_error("offline"));
    }
    Observable<std::string> GetOtherUserImageUrl(std::uint64_t) override { return {}; }
    Observable<Unit> LogInWithCustomEmailCredential(std::string) override { return {}; }

    std::optional<std::string> name;
};

TEST_F(LobbyScenes, TheWelcomeSignNamesThePlayerOrHidesTheNameAndTheOfficerWithoutOne) {
    const auto login = std::make_shared<Login>();
    Provider::Set<backend::ILoggedInUserService>(login);
    for (const std::optional<std::string>& name : {std::optional<std::string>("Ada"), std::optional<std::string>()}) {
        login->name = name;
        Ref<LobbyWelcomeScreen> sign;
        auto& lobby = Object::Create("Welcome", [&](Object& board) {
            sign = board.Add<LobbyWelcomeScreen>();
            sign->playerName = board.AddChild("Name");
            sign->playerNameText = sign->playerName->Add<ui::Text>();
            sign->officer = board.AddChild("Officer");
            sign->playerNamePrefix = "Officer ";
        });
        Step();
        // Prefix and name are joined as they are, so the space has to be part of the prefix.
        EXPECT_EQ(sign->playerNameText->GetText(), name ? "Officer Ada" : "");
        EXPECT_EQ(sign->playerName->IsActiveSelf(), bool(name));
        EXPECT_EQ(sign->officer->IsActiveSelf(), bool(name));
        lobby.Destroy();
        Step();
    }
}

/// A sprite loader that answers when the test says so, and remembers what it was asked for.
struct Sprites final : foundation::ILoadSpriteFromUrl {
    Observable<std::shared_ptr<Texture>> LoadAt(const std::string& url) const override {
        asked.push_back(url);
        return picture;
    }
    // LoadAt is const and yet has to record the address, hence mutable.
    mutable std::vector<std::string> asked;
    AsyncSubject<std::shared_ptr<Texture>> picture;
};

TEST_F(LobbyScenes, ARemotePictureStaysHiddenUntilItHasComeAndIsDrawnSharp) {
    RemoteValues remote;
    remote.Set("poster", "https://pictures.invalid/poster.png");
    const auto sprites = std::make_shared<Sprites>();
    const std::shared_ptr<app_services::IRemoteConfigService> values =
        app_services::RemoteConfigProvider::GetRemoteConfigService();
    Ref<LobbyRemoteImageView> view;
    Object::Create("Posters", [&](Object& wall) {
        view = wall.AddChild("Poster").Add<LobbyRemoteImageView>();
        view->image = view->GetObject().AddChild("Picture").Add<ui::Image>();
    });

    for (const std::string key : {"poster", "nothing"}) {
        // Shown again in each round; otherwise the second would find the picture still hidden by
        // the first and prove nothing.
        view->image->GetObject().SetActive(true);
        // The presenter is a temporary and gone after this line, while the picture comes later.
        // The wait for it has to outlast the presenter, as the Finish further down shows.
        LobbyRemoteImagePresenter(*view, values, sprites, key).Load(*view);
        EXPECT_FALSE(view->image->GetObject().IsActiveSelf()) << key;
    }
    EXPECT_THAT(sprites->asked, testing::ElementsAre("https://pictures.invalid/poster.png"));

    const auto picture = std::make_shared<Texture>(4, 4);
    // Completes the request made for the first key; loading the second key on the same view did
    // not cancel it.
    sprites->picture.Finish(picture);
    EXPECT_TRUE(view->image->GetObject().IsActiveSelf());
    EXPECT_EQ(view->image->texture, picture);
    EXPECT_EQ(picture->mipMapBias, LobbyRemoteImageView::MipMapBias);

    // An address that gives no picture leaves it hidden.
    const auto broken = std::make_shared<Sprites>();
    broken->picture.OnError(std::runtime_error("not a picture"));
    // The image is visible from the success above, and this loader has already failed when it is
    // asked, so the hiding must be done when Load returns.
    LobbyRemoteImagePresenter(*view, values, broken, "poster").Load(*view);
    EXPECT_FALSE(view->image->GetObject().IsActiveSelf());
}

}  // namespace
}  // namespace velmora::multiplayer
