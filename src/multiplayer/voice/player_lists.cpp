/*
 * Holds the lists of muted and reported names and the microphone setting, and gives access to them
 * and their events through the service locator. Plain lists live in memory; the blocked kind also
 * writes itself to the device preferences as one comma-separated string. Changing a list sends no
 * event, so whoever changes it must publish one.
 */
#include "multiplayer/voice/player_lists.h"

#include "engine/core/text.h"
#include "engine/device/preferences.h"
#include "foundation/locator/provider.h"

namespace velmora::multiplayer {

// Turns "a,b" into "a;b", which would otherwise load as two ids. The lists don't apply this
// themselves and compare exactly, so adding and looking up need the same form.
std::string ListableName(std::string_view name) { return text::Replace(name, ",", ";"); }

void MutedIdsRepository::Add(const std::string& id) {
    if (!Contains(id)) ids_.push_back(id);
}

void MutedIdsRepository::Remove(const std::string& id) {
    if (const auto found = std::ranges::find(ids_, id); found != ids_.end()) ids_.erase(found);
}

bool MutedIdsRepository::Contains(std::string_view id) const { return std::ranges::count(ids_, id) > 0; }

// The base call skips a name already present; the whole list is written either way.
void BlockedIdsRepository::Add(const std::string& id) {
    MutedIdsRepository::Add(id);
    Store();
}

void BlockedIdsRepository::Remove(const std::string& id) {
    MutedIdsRepository::Remove(id);
    Store();
}

void BlockedIdsRepository::Load() { ids_ = text::Split(Preferences::GetString(PlayerPrefsKey()), ','); }

void BlockedIdsRepository::Store() const { Preferences::SetString(PlayerPrefsKey(), text::Join(ids_, ",")); }

// With nothing stored the default of 1 applies, so the microphone starts enabled.
HasMicrophoneEnabledRepository::HasMicrophoneEnabledRepository() : value_(Preferences::GetInt(Key, 1) == 1) {}

void HasMicrophoneEnabledRepository::Set(bool value) {
    Preferences::SetInt(Key, value ? 1 : 0);
    Preferences::Save();
    // Get answers from this copy, so it has to change together with the preference.
    value_ = value;
}

std::shared_ptr<MutedOculusIdsRepository> KinetraNetworkingProvider::GetMutedOculusIdsRepository() {
    return Provider::Service<MutedOculusIdsRepository>("KinetraNetworkingProvider.MutedOculusIdsRepository");
}

std::shared_ptr<BlockedOculusIdsRepository> KinetraNetworkingProvider::GetReportedOculusIdsRepository() {
    return Provider::Service<BlockedOculusIdsRepository>("KinetraNetworkingProvider.ReportedOculusIdsRepository");
}

std::shared_ptr<IHasMicrophoneEnabledRepository> VoiceProvider::GetHasMicrophoneEnabledRepository() {
    return Provider::Service<IHasMicrophoneEnabledRepository, HasMicrophoneEnabledRepository>();
}

// One event serves both lists and carries no name, so listeners must check their own player again.
Subject<OnChangeMuteNewOculusId> VoiceProvider::GetOnChangeMuteNewOculusId() {
    return Provider::Shared<Subject<OnChangeMuteNewOculusId>>("KinetraNetworkingProvider.OnChangeMuteNewOculusId");
}

Subject<OnChangeMicrophoneAvailability> VoiceProvider::OnChangeMicrophoneAvailability() {
    return Provider::Shared<Subject<multiplayer::OnChangeMicrophoneAvailability>>(
        "KinetraNetworkingProvider.OnChangeMicrophoneAvailability");
}

}  // namespace velmora::multiplayer
