/*
 * Gives wave tests a real wave builder whose changeable sources are small fakes. The fixture's
 * constructor registers empty item templates, loads the item pointers and installs the builder
 * through UseEccentrics. A test then changes the shared fakes, sets the mode or wave number, and
 * calls Build, which fetches the installed builder and steps the game until the wave arrives. The
 * card and the eccentrics are fetched through lambdas when the builder asks for them, so a test
 * may alter or replace them after construction.
 */
#pragma once

#include "engine/assets/assets.h"
#include "round/api/progression.h"
#include "support/app_services_fakes.h"
#include "support/game_test.h"
#include "waves/api/waves_provider.h"
#include "waves/builder/wave_builder_service.h"

namespace velmora::waves {

inline ThemePtr FixedTheme(std::string name) {
    return std::make_shared<CharacterThemeConfig>(CharacterThemeConfig{.name = std::move(name), .isFixed = true});
}

/// A card whose every square is a target of the next wave.
struct BingoCard final : round::IBingoWaveService {
    std::vector<round::BingoTarget> GetBingoTargets(bool) override { return targets; }
    // Eccentric squares are left out, so a card filled only by AddEccentric gives an empty list.
    std::vector<std::string> GetAllBingoItemsId(bool) override {
        std::vector<std::string> names;
        for (const auto& target : targets) {
            if (target.type == round::BingoSquareType::PassengerItem) names.push_back(target.name);
        }
        return names;
    }

    void AddItem(std::string name) { targets.push_back({round::BingoSquareType::PassengerItem, std::move(name)}); }
    void AddEccentric(std::string id) {
        targets.push_back({round::BingoSquareType::EccentricPassenger, std::move(id)});
    }

    std::vector<round::BingoTarget> targets;
};

/// Knows only the character "7".
struct OneEccentric final : passengers::IEccentricPassengerRepository {
    void LoadPointers() override {}
    int Count() const override { return 1; }
    std::string GetRandomEccentricPassengerId() override { return "7"; }
    std::optional<std::string> GetPassportName(std::string_view) const override { return std::nullopt; }
    ThemePtr GetTheme(std::string_view id) const override { return id == "7" ? theme : nullptr; }

    ThemePtr theme = FixedTheme("clown");
};

struct PendingSpecialWave final : round::IGetSpecialProgressionWavePassengers {
    // Hands the themes over once: the exchange leaves nullopt behind, so a second call finds
    // nothing until a test sets them again.
    std::optional<round::CharacterThemes> Execute() override { return std::exchange(themes, std::nullopt); }

    std::optional<round::CharacterThemes> themes;
};

/// The real wave builder on the shipped content, with empty objects for the items.
class WavesTest : public GameTest {
protected:
    WavesTest() {
        // The loader reads templatesLoad each time it runs, so a test can set it to false later
        // and have item templates come back null. It holds the fixture's address, so it is of use
        // only while the fixture lives.
        Assets::RegisterFolder<ObjectTemplate>("items/", [this](const std::string& key) {
            return templatesLoad ? std::make_shared<ObjectTemplate>(key, [](Object&) {}) : nullptr;
        });
        items::PassengerItemsProvider::PassengerItemsRepository()->LoadPointers();

        UseEccentrics([this] { return eccentrics; });
    }

    /// The builder plants the eccentrics of this repository.
    void UseEccentrics(std::function<std::shared_ptr<passengers::IEccentricPassengerRepository>()> repository) {
        const auto passengerItems = WavesProvider::PassengerItemsService();
        Provider::Set<IWaveBuilderService>(std::make_shared<WaveBuilderService>(WaveBuilderService::Sources{
            .passengerItems = passengerItems,
            .luggage = std::make_shared<LuggageGenerationService>(items::PassengerItemsProvider::GetItemShapes(),
                                                                  passengerItems),
            .looks = std::make_shared<PassengerTemplateFactory>(CharacterProvider::CharacterThemeRepository(),
                                                                WavesProvider::GameModeRepository()),
            .configuration = WavesProvider::WaveConfigurationRepository(),
            .skins = commerce::SkinsProvider::GetSkinsRepository(),
            .progression = special,
            .bingo = [this] { return card; },
            .eccentrics = std::move(repository),
        }));
    }

    template <class T>
    T Await(const Observable<T>& stream) {
        CompositeDisposable waiting;
        std::optional<T> result;
        stream.Subscribe(waiting, [&](const T& value) { result = value; });
        // EXPECT_TRUE does not stop the test, so when no value comes in time it is result.value()
        // that throws and ends it. If several values arrive, the latest is returned.
        EXPECT_TRUE(AdvanceUntil([&] { return result.has_value(); }));
        return result.value();
    }
    WaveData Build(WaveType type) { return Await(WavesProvider::WaveBuilderService()->BuildWave(type)); }

    static void Play(GameMode mode, std::string_view skin = "Classic") {
        WavesProvider::GameModeRepository()->SetCurrentGameMode(mode);
        // The result of Find is dereferenced, so the name must be that of a known skin.
        commerce::SkinsProvider::GetSkinsRepository()->SaveCurrentSkin(*commerce::SkinsProvider::Find(skin));
    }
    static void SetWaveNumber(int number) { WavesProvider::GetWaveService()->SetCurrentWave({.waveNumber = number}); }

    ToggleOverrides toggles;
    std::shared_ptr<BingoCard> card = std::make_shared<BingoCard>();
    std::shared_ptr<OneEccentric> eccentrics = std::make_shared<OneEccentric>();
    // Given to the builder directly, while card is fetched by a lambda: a test sets themes on this
    // object rather than replacing it.
    std::shared_ptr<PendingSpecialWave> special = std::make_shared<PendingSpecialWave>();
    bool templatesLoad = true;
};

}  // namespace velmora::waves
