/*
 * Shows a product page by sending the headset's shell an intent that names the product, with the
 * app id taken from the settings unless the caller gives one.
 */
#include "foundation/headset/oculus_store.h"

#include "foundation/headset/xr.h"
#include "foundation/settings/application_settings.h"

namespace velmora::foundation {
namespace {

constexpr const char* ShellPackage = "com.oculus.vrshell";
constexpr const char* StoreAddress = "shell://store";

}  // namespace

std::string OculusStore::GetAppId() { return NimbelApplicationSettings::GetString("OCULUS_APP_ID"); }

void OculusStore::OpenProductPage(const std::string& appId) {
    const auto& xr = Xr::Get();
    // Runs before the intent is looked up, so the view recentres even when the shell is absent.
    // Without inputs, front() would be undefined.
    if (!xr.inputs.empty()) xr.inputs.front().recenterRequested.OnNext();

    auto intent = xr.GetLaunchIntent(ShellPackage);
    if (!intent) return Log::Warning("[OculusStore] There is no launch intent for {}", ShellPackage);
    intent->className = "com.oculus.vrshell.MainActivity";
    intent->action = "android.intent.action.VIEW";
    // For the app id "123" the uri is "/item/123".
    intent->extras = {{"uri", "/item/" + appId}, {"intent_data", StoreAddress}};
    xr.StartActivity(*intent);
}

}  // namespace velmora::foundation
