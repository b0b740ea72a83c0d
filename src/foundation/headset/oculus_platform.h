/*
 * Puts presence, deep links and invites behind IOculusPlatformService, whose two implementations
 * differ in when they answer. OculusPlatformService never reports that it is initialised, while
 * FakeOculusPlatformService does so as soon as someone subscribes. Achievements have a service of
 * their own, whose streams stay silent. Callers reach all of these through the static functions of
 * OculusPlatformProvider, and PresenceAreaTrigger carries the presence settings for entering and
 * for leaving an area.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/component.h"

// The headset platform's users, presence and achievements. This build has no such platform, so each service answers
// at once with an empty value, or never.
namespace velmora::foundation {

enum class DestinationName { none };

struct DestinationsNames {
    static DestinationName SceneToDestination(std::string_view /*sceneName*/) { return DestinationName::none; }
};

struct UserWrapper {
    std::string GetUserId() const { return ""; }
    std::string GetImageUrl() const { return ""; }
    std::uint64_t GetAppUserId() const { return 0; }
};

struct UserIdChangedEvent {
    std::string UserId;
};

struct GameAchievementDefinition {
    std::string DefinitionName;
};

struct GameAchievementProgress {
    std::string ProgressName;
    bool ProgressIsUnlocked = false;
};

struct GameAchievementUpdate {
    std::string Name;
    bool JustUnlocked = false;
};

class IOculusPlatformService {
public:
    virtual ~IOculusPlatformService() = default;

    virtual Observable<Unit> OculusInitialized() = 0;
    virtual std::string GetDeepLinkDestination() const = 0;
    virtual Observable<std::string> OnIntentChanged() = 0;
    virtual Observable<Unit> SetGroupPresence(DestinationName destinationName, bool isJoinable,
                                              const std::string& matchSessionId, const std::string& lobbySessionId) = 0;
    virtual void OpenInvitePanel() = 0;
};

class OculusPlatformService final : public IOculusPlatformService {
public:
    OculusPlatformService() { Log::Info("launchDetails - Init Oculus SDK ..."); }

    // rx::Never neither emits nor completes, so whatever is chained behind this stream does not
    // run, and a task that awaits it stays suspended.
    Observable<Unit> OculusInitialized() override { return rx::Never(); }
    std::string GetDeepLinkDestination() const override { return ""; }
    Observable<std::string> OnIntentChanged() override { return rx::Never<std::string>(); }
    // Answers at once although nothing is sent, so a caller that waits for the presence goes on.
    Observable<Unit> SetGroupPresence(DestinationName, bool, const std::string&, const std::string&) override {
        return rx::Return();
    }
    void OpenInvitePanel() override {}
    // Absent from the interface, so it is reachable only through the concrete type. Unlike
    // SetGroupPresence it never answers, so no later step may wait for it.
    Observable<Unit> ClearGroupPresence() { return rx::Never(); }
};

/// Is always ready, and logs what it would do.
class FakeOculusPlatformService final : public IOculusPlatformService {
public:
    Observable<Unit> OculusInitialized() override { return rx::Return(); }
    std::string GetDeepLinkDestination() const override { return "none"; }
    Observable<std::string> OnIntentChanged() override { return rx::Never<std::string>(); }
    Observable<Unit> SetGroupPresence(DestinationName destinationName, bool, const std::string&,
                                      const std::string&) override;
    void OpenInvitePanel() override { Log::Info("Fake oculus - open invite panel"); }
};

// Silence here does not mean an empty list: a subscriber gets neither definitions nor progress, so
// code that wants them must also work without an answer.
class OculusAchievementService {
public:
    auto GetAchievementsDefinitions() const { return rx::Never<std::vector<GameAchievementDefinition>>(); }
    auto GetAchievementsProgress() const { return rx::Never<std::vector<GameAchievementProgress>>(); }
    auto UnlockAchievement(const std::string& /*id*/) const { return rx::Never<GameAchievementUpdate>(); }
};

// Carries its id from creation to Execute, so it can be passed around and run later without
// arguments. Running it writes a log line and calls no service.
struct UnlockAchievement {
    std::string achievementId;

    void Execute() const { Log::Info("Unlock achievement {}", achievementId); }
};

struct OculusPlatformProvider {
    static std::shared_ptr<IOculusPlatformService> OculusPlatformService();
    // The return type is qualified because the function has the same name as the class and hides
    // it inside this struct. UnlockAchievement below needs the same.
    static std::shared_ptr<foundation::OculusAchievementService> OculusAchievementService();
    static foundation::UnlockAchievement UnlockAchievement(std::string id) { return {std::move(id)}; }
    static Subject<UserIdChangedEvent> OnUserIdChanged();
};

struct PresenceGroupConfig {
    DestinationName Destination = DestinationName::none;
    bool IsJoinable = false;
};

/// Tells the platform where the player is as they enter and leave its trigger.
class PresenceAreaTrigger final : public Component {
public:
    PresenceGroupConfig onEnter;
    PresenceGroupConfig onExit;

private:
    void OnCreated() override;
    void SetPresence(const PresenceGroupConfig& config);
};

}  // namespace velmora::foundation
