#include "multiplayer/voice/player_lists.h"

#include "engine/core/text.h"
#include "engine/device/preferences.h"
#include "foundation/locator/provider.h"

namespace velmora::multiplayer {

std::string ListableName(std::string_view name) { return text::Replace(name, ",", ";"); }

void MutedIdsRepository::Add(const std::string& id) {
    if (!Contains(id)) ids_.push_back(id);
    Store();
}

void MutedIdsRepository::Remove(const std::string& id) {
    std::erase(ids_, id);
    Store();
}

bool MutedIdsRepository::Contains(std::string_view id) const { return std::ranges::count(ids_, id) > 0; }

BlockedIdsRepository::BlockedIdsRepository(std::string playerPrefsKey) : key_(std::move(playerPrefsKey)) {
    ids_ = text::Split(Preferences::GetString(key_), ',');
}

void BlockedIdsRepository::Store() const { Preferences::SetString(key_, text::Join(ids_, ",")); }

bool HasMicrophoneEnabledRepository::Get() const { return Preferences::GetInt(Key, 1) == 1; }

void HasMicrophoneEnabledRepository::Set(bool value) {
    Preferences::SetInt(Key, value);
    Preferences::Save();
}

std::shared_ptr<MutedIdsRepository> VoiceProvider::GetMutedOculusIdsRepository() {
    return Provider::Service<MutedIdsRepository>("KinetraNetworkingProvider.MutedOculusIdsRepository");
}

std::shared_ptr<BlockedIdsRepository> VoiceProvider::GetReportedOculusIdsRepository() {
    return Provider::Service<BlockedIdsRepository>("KinetraNetworkingProvider.ReportedOculusIdsRepository");
}

std::shared_ptr<HasMicrophoneEnabledRepository> VoiceProvider::GetHasMicrophoneEnabledRepository() {
    return Provider::Service<HasMicrophoneEnabledRepository>();
}

Subject<OnChangeMuteNewOculusId> VoiceProvider::GetOnChangeMuteNewOculusId() {
    return Provider::Shared<Subject<OnChangeMuteNewOculusId>>("KinetraNetworkingProvider.OnChangeMuteNewOculusId");
}

Subject<OnChangeMicrophoneAvailability> VoiceProvider::OnChangeMicrophoneAvailability() {
    return Provider::Shared<Subject<multiplayer::OnChangeMicrophoneAvailability>>(
        "KinetraNetworkingProvider.OnChangeMicrophoneAvailability");
}

}  // namespace velmora::multiplayer
