/*
 * Turns approved passengers into levels and unlocked groups of special passengers. During a round
 * a count grows in memory; at the end ProcessProgressionFinishRound empties it and, after a
 * success, hands it to ProgressionService, which updates its totals, saves them to the preferences
 * and publishes a notification. GetSpecialProgressionWavePassengers then draws on the unlocked
 * groups for a wave's passengers. These parts find one another through the named services at the
 * end, and the three round actions do nothing while the feature is off.
 */
#include "round/progression/progression_service.h"

#include <algorithm>

#include "app_services/api/analytics.h"
#include "app_services/api/feature_toggles.h"
#include "app_services/api/remote_config.h"
#include "engine/core/content.h"
#include "engine/core/text.h"
#include "engine/device/preferences.h"
#include "foundation/collections/lists.h"
#include "foundation/locator/provider.h"
#include "waves/api/character_theme.h"

namespace velmora::round {
namespace {

using app_services::EventCategories;
using foundation::GetRandomItem;

// Players' saved progress lies under these three keys, so changing one makes existing progress
// unreadable.
constexpr auto PassengersKey = "ProgressionPassengers";
constexpr auto WaveKey = "ProgressionWave";
constexpr auto UnlockedWavesKey = "ProgressionWavesIds";

bool IsProgressionEnabled() {
    return app_services::IsFeatureEnabled(app_services::FeatureTogglesIds::IsProgressionWaveEnabled);
}

/// The passengers approved in the round under way. Leaving the game loses them.
int& RoundCount() { return *Provider::Service<int>("WavesProgressionProvider.RoundProgressionRepository"); }

struct AddPassengerToRoundProgression final : IAddPassengerToRoundProgression {
    void Execute() override {
        if (IsProgressionEnabled()) ++RoundCount();
    }
};

struct ProcessProgressionFinishRound final : IProcessProgressionFinishRound {
    void Execute(bool success) override {
        if (!IsProgressionEnabled()) return;
        // Reads and clears the count in one step, before success is looked at, so a failed round's
        // passengers do not leak into the next round.
        const int approved = std::exchange(RoundCount(), 0);
        if (success) WavesProgressionProvider::ProgressionService()->AddProgression(approved);
    }
};

struct GetSpecialProgressionWavePassengers final : IGetSpecialProgressionWavePassengers {
    std::optional<CharacterThemes> Execute() override {
        if (!IsProgressionEnabled()) return std::nullopt;
        const auto progression = WavesProgressionProvider::ProgressionService();
        // Taking the group also clears it, so a new unlock is offered once, whatever the checks
        // below decide.
        const auto pending = progression->TakeSpecialWave();
        const auto unlocked = progression->GetValidUnlockedWaves();
        if (unlocked.empty()) return std::nullopt;
        // With no fresh unlock, one group is drawn and then one theme from it, so the result holds
        // a single theme. A fresh unlock returns its whole group instead.
        if (!pending) return CharacterThemes{GetRandomItem(GetRandomItem(unlocked).passengers)};

        const auto group = std::ranges::find(unlocked, *pending, &ProgressionPassengerPointer::waveId);
        return group != unlocked.end() ? std::optional(group->passengers) : std::nullopt;
    }
};

}  // namespace

std::vector<int> ProgressionWaveValues() {
    const auto listed = app_services::RemoteConfigProvider::GetRemoteConfigService()->GetConfig(
        app_services::RemoteConfigIds::ProgressionWaveValues);
    std::vector<int> values;
    for (const auto& entry : text::Split(listed, ',')) {
        const auto value = text::Parse<int>(text::Trim(entry));
        // Stops instead of skipping, because an entry's position is its level: "10, 20, x, 40"
        // gives {10, 20}, whereas skipping would make 40 the need of level 2.
        if (!value) break;
        values.push_back(*value);
    }
    return values;
}

ProgressionPassengerRepository::ProgressionPassengerRepository() {
    for (const auto& entry : Content::ReadJson("progression/ProgressionPassangers.json")["waves"].Items()) {
        if (!entry.Get("enabled", true)) continue;
        auto& pointer = pointers_.emplace_back(entry.Get<std::string>("waveId"));
        // Unlocked ids are saved as one string joined by commas, so an id containing a comma would
        // come back as two.
        entry["waveId"].Require(!pointer.waveId.empty() && !text::Contains(pointer.waveId, ","),
                                "must be a name without a comma");
        for (const auto& theme : entry.Get<std::vector<std::string>>("passengers")) {
            pointer.passengers.push_back(waves::CharacterThemeConfig::Load(theme));
        }
        // GetSpecialProgressionWavePassengers draws a random theme from a group without checking
        // that it has one.
        entry["passengers"].Require(!pointer.passengers.empty(), "needs at least one theme");
    }
}

CharacterThemes ReadProgressionListConfigs(const ContentNode& file) {
    CharacterThemes themes;
    for (const auto& entry : file["allConfigs"].Items()) {
        const auto name = entry.As<std::string>();
        entry.Require(Content::Exists(fmt::format("themes/{}.json", name)), "is no character theme");
        // A second copy could never be found by its place, and would shift every theme after it.
        entry.Require(std::ranges::find(themes, name, &waves::CharacterThemeConfig::name) == themes.end(),
                      "is listed twice");
        themes.push_back(waves::CharacterThemeConfig::Load(name));
    }
    return themes;
}

// Gives a theme's place in the list, or -1 for an unknown name. Get turns that -1 back into null.
int ProgressionListConfigRepository::IndexOf(std::string_view name) const {
    const auto theme = std::ranges::find(allConfigs_, name, &waves::CharacterThemeConfig::name);
    return theme != allConfigs_.end() ? int(theme - allConfigs_.begin()) : -1;
}

waves::ThemePtr ProgressionListConfigRepository::Get(int index) const {
    // The cast makes a negative index a huge number, so one comparison covers both ends of the
    // range.
    return std::size_t(index) < allConfigs_.size() ? allConfigs_[index] : nullptr;
}

// The state is built last, because GetProgression reads the three members before it. This depends
// on their order of declaration in the class, not on the order written here.
ProgressionService::ProgressionService()
    : passengers_(Preferences::GetInt(PassengersKey)),
      wave_(Preferences::GetInt(WaveKey)),
      unlockedWaveIds_(text::Split(Preferences::GetString(UnlockedWavesKey), ',')),
      state_(GetProgression()) {}

// Adds a round's passengers and raises the level by one at most. With needs of 10 and 20, a player
// at level 0 with 7 passengers who gains 6 reaches 13, moves to level 1 and keeps 3. A gain of 40
// leaves 37 at level 1, and the next level comes only with the next call.
void ProgressionService::AddProgression(int amount) {
    const auto analytics = app_services::AmplitudeProvider::GetAmplitudeService();
    // What the player was last shown, which a reset since then leaves standing.
    const auto previous = state_.Value();
    std::optional<std::string> unlocked;

    passengers_ += amount;
    analytics->TagEvent(EventCategories::Gameplay, "progression_add_passengers", {{"passengers_added", amount}});
    // Past the last configured level the need is the largest int, so passengers go on adding up
    // while the level stands still.
    if (const int needed = NeededPassengers(); passengers_ >= needed) {
        ++wave_;
        // The whole surplus counts towards the next level, so that the store and the report agree.
        passengers_ -= needed;
        // Empty when all groups are already unlocked; the level still rises.
        unlocked = UnlockRandomWave();
        analytics->TagEvent(EventCategories::Gameplay, "progression_add_wave",
                            {{"wave_unlocked", unlocked.value_or("")}});
    }
    // Saved before anything is published, so listeners hear of progress that has already been
    // handed to the preferences.
    Store();
    analytics->SetUserProperty("progression_current_wave", wave_);
    analytics->SetUserProperty("progression_current_passengers", passengers_);

    // Filled by position, and the first six values are all int: a swapped pair would still
    // compile. It is stored as well as published, so that a screen shown later can fetch it.
    lastNotification_ = {previous.currentPassengers,
                         previous.currentWave,
                         previous.neededPassengers,
                         passengers_,
                         wave_,
                         NeededPassengers(),
                         unlocked};
    WavesProgressionProvider::WaveProgressionNotification().OnNext(lastNotification_);
    state_.Set(GetProgression());
}

WavesProgressionState ProgressionService::GetProgression() const {
    return {passengers_, wave_, NeededPassengers(), unlockedWaveIds_};
}

// The level and the unlocked groups stay. The state is not set here, so its observers hear nothing
// until the next AddProgression.
void ProgressionService::ResetProgression() {
    passengers_ = 0;
    Store();
}

std::vector<ProgressionPassengerPointer> ProgressionService::GetValidUnlockedWaves() const {
    // This is a copy, so erasing the locked groups leaves the repository whole. A saved id whose
    // group is now switched off simply finds no match.
    auto pointers = WavesProgressionProvider::ProgressionPassengerRepository()->GetAllValidPointers();
    std::erase_if(pointers, [this](const auto& pointer) { return !IsUnlocked(pointer); });
    return pointers;
}

int ProgressionService::NeededPassengers() const {
    const auto values = ProgressionWaveValues();
    // The level is the index: with "10, 20", level 0 needs 10, level 1 needs 20, and level 2 gets
    // NoFurtherLevel. The list is read anew on each call, so a changed configuration can alter the
    // need of the current level.
    return std::size_t(wave_) < values.size() ? values[wave_] : NoFurtherLevel;
}

bool ProgressionService::IsUnlocked(const ProgressionPassengerPointer& pointer) const {
    return std::ranges::count(unlockedWaveIds_, pointer.waveId) > 0;
}

std::optional<std::string> ProgressionService::UnlockRandomWave() {
    auto locked = WavesProgressionProvider::ProgressionPassengerRepository()->GetAllValidPointers();
    std::erase_if(locked, [this](const auto& pointer) { return IsUnlocked(pointer); });
    if (locked.empty()) return std::nullopt;

    // Remembered until TakeSpecialWave collects it; a second unlock before then replaces it. Store
    // does not write it, so it does not outlast the session, though the unlocked id does.
    specialWave_ = GetRandomItem(locked).waveId;
    unlockedWaveIds_.push_back(*specialWave_);
    return specialWave_;
}

void ProgressionService::Store() const {
    Preferences::SetInt(PassengersKey, passengers_);
    Preferences::SetInt(WaveKey, wave_);
    Preferences::SetString(UnlockedWavesKey, text::Join(unlockedWaveIds_, ","));
    Preferences::Save();
}

std::shared_ptr<ProgressionListConfigRepository> WavesProgressionProvider::ProgressionListConfigRepository() {
    const auto create = [] {
        return std::make_shared<round::ProgressionListConfigRepository>(
            ReadProgressionListConfigs(Content::ReadJson("progression/ProgressionListConfigs.json")));
    };
    // Built through a factory, because its constructor is given the themes read from the file.
    return Provider::GetOrInstanciate<round::ProgressionListConfigRepository>(
        create, "WavesProgressionProvider.ProgressionListConfigRepository");
}

std::shared_ptr<IAddPassengerToRoundProgression> WavesProgressionProvider::AddPassengerToRoundProgression() {
    return Provider::Service<IAddPassengerToRoundProgression, round::AddPassengerToRoundProgression>(
        "WavesProgressionProvider.AddPassengerToRoundProgression");
}

std::shared_ptr<IProcessProgressionFinishRound> WavesProgressionProvider::ProcessProgressionFinishRound() {
    return Provider::Service<IProcessProgressionFinishRound, round::ProcessProgressionFinishRound>(
        "WavesProgressionProvider.ProcessProgressionFinishRound");
}

std::shared_ptr<IGetSpecialProgressionWavePassengers> WavesProgressionProvider::GetSpecialProgressionWavePassengers() {
    return Provider::Service<IGetSpecialProgressionWavePassengers, round::GetSpecialProgressionWavePassengers>(
        "WavesProgressionProvider.GetSpecialProgressionWavePassengers");
}

std::shared_ptr<ProgressionPassengerRepository> WavesProgressionProvider::ProgressionPassengerRepository() {
    return Provider::Service<round::ProgressionPassengerRepository>(
        "WavesProgressionProvider.ProgressionPassengerRepository");
}

std::shared_ptr<ProgressionService> WavesProgressionProvider::ProgressionService() {
    return Provider::Service<round::ProgressionService>("WavesProgressionProvider.ProgressionService");
}

// AddProgression publishes here, and the boards that play notifications as they come subscribe to
// it.
Subject<round::WaveProgressionNotification> WavesProgressionProvider::WaveProgressionNotification() {
    return Provider::Shared<Subject<round::WaveProgressionNotification>>(
        "WavesProgressionProvider.WaveProgressionNotification");
}

Subject<OnProgressionNotificationFinishedEvent> WavesProgressionProvider::OnProgressionNotificationFinished() {
    return Provider::Shared<Subject<OnProgressionNotificationFinishedEvent>>(
        "WavesProgressionProvider.OnProgressionNotificationFinished");
}

}  // namespace velmora::round
