/*
 * Gets analytics going in three steps of the start-up: one builds the hub and makes it available,
 * one starts the crash reporter, and one tags the first start. The last two tag through the
 * locator, where an event is dropped while no hub is set, so the hub's step has to run before
 * them. The hub and the crash reporter each follow the player's credential on their own.
 */
#include "app_services/analytics/analytics_runtimes.h"

#include "app_services/analytics/attribution.h"
#include "app_services/analytics/crash_reporter.h"
#include "app_services/api/analytics.h"
#include "app_services/api/event_names.h"
#include "backend/api/user_login.h"
#include "engine/core/files.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "foundation/settings/application_settings.h"
#include "foundation/settings/environment.h"

namespace velmora::app_services {
namespace {

using namespace foundation;

constexpr auto LastVersionInstalledKey = "last_version_installed";

auto Credentials() { return backend::UserLoginProvider::LoggedInUserService()->GetUserCredential(); }

std::string_view EnvironmentName() { return EnumName(CurrentEnvironment::Value()); }

}  // namespace

Observable<Unit> AmplitudeRuntime::Initialize() {
    const auto hub =
        EventTagger::With({std::make_shared<AmplitudeTagger>(NimbelApplicationSettings::GetString("AMPLITUDE_APP_ID")),
                           AppsFlyerProvider::InstanceAppsFlyerTagger(), std::make_shared<FirebaseTagger>()});
    VREventTaggerProvider::SetEventTagger(hub);

    // The callback holds the hub itself, so the player's id and name reach this one without
    // another look-up.
    Credentials().Subscribe(*this, [hub](const auto& credential) {
        hub->SetUserId(credential.GetUserAppId());
        hub->SetUserProperty("user_name", credential.GetUserName());
    });
    hub->SetUserProperty(UserPropertyKeys::Environment, EnvironmentName());
    return rx::Return();
}

void FirebaseRuntime::SetCurrentSceneProperty(std::string_view currentScene) {
    CrashlyticsUtils::SetCustomKey("Scene", currentScene);
    CrashlyticsUtils::SetCustomKey("Environment", EnvironmentName());
}

Observable<Unit> FirebaseRuntime::Initialize() {
    return rx::Call([this] { rx::NextFrame().Subscribe(*this, [this] { OnDependenciesChecked(); }); });
}

void FirebaseRuntime::OnDependenciesChecked() {
    Log::Info("[FirebaseRuntime] Initialize FirebaseRuntime");
    // All that the crash reporter depends on is a place for its marker.
    if (std::error_code failure; !std::filesystem::is_directory(DataDirectory::Path(), failure))
        return Log::Error("Could not resolve all Firebase dependencies: UnavailableMissing");

    // Watching leaves the marker of the previous run in place. The check at the end removes it, so
    // one crash is tagged once, and a crash from here on leaves a new marker.
    CrashlyticsUtils::WatchForCrashes();
    Credentials().Subscribe(*this,
                            [](const auto& credential) { CrashlyticsUtils::SetUserId(credential.GetUserAppId()); });
    if (CrashlyticsUtils::DidCrashInPreviousExecution()) TagEvent(EventCategories::Technical, TechnicalEvents::Crash);
}

Observable<Unit> PushInstallRuntimeBehaviour::Initialize() {
    return rx::Call([] {
        // A stored version means that this installation has started before. Later starts return
        // here, so the version stays that of the first one.
        if (!Preferences::GetString(LastVersionInstalledKey).empty()) return;
        TagEvent(EventCategories::Technical, TechnicalEvents::PushInstall);
        Preferences::SetString(LastVersionInstalledKey, Device::GameVersion());
    });
}

}  // namespace velmora::app_services
