/*
 * Reports group presence as the player enters and leaves an area, and looks up the platform's
 * services for other code. The trigger lets through contacts with the player's tag, then passes
 * its enter or exit configuration to SetGroupPresence, which logs the destination and completes.
 */
#include "foundation/headset/oculus_platform.h"

#include "engine/core/enum_names.h"
#include "engine/device/secure_random.h"
#include "engine/physics/contacts.h"
#include "foundation/layers.h"
#include "foundation/locator/provider.h"

namespace velmora::foundation {

Observable<Unit> FakeOculusPlatformService::SetGroupPresence(DestinationName destinationName, bool, const std::string&,
                                                             const std::string&) {
    Log::Info("Fake oculus - set group presence - {}", EnumName(destinationName));
    return rx::Return();
}

std::shared_ptr<IOculusPlatformService> OculusPlatformProvider::OculusPlatformService() {
    // The namespace is needed: inside this class the bare name means the method, not the service
    // type.
    return Provider::Service<foundation::OculusPlatformService>();
}

std::shared_ptr<OculusAchievementService> OculusPlatformProvider::OculusAchievementService() {
    return Provider::Service<foundation::OculusAchievementService>();
}

Subject<UserIdChangedEvent> OculusPlatformProvider::OnUserIdChanged() {
    return Provider::Shared<Subject<UserIdChangedEvent>>("OculusPlatformProvider.OnUserIdChanged");
}

void PresenceAreaTrigger::OnCreated() {
    // Both events need this filter, or any other object that crosses the area would change the
    // presence.
    const auto isPlayer = [](const Contact& contact) { return contact.OtherObject().HasTag(tags::Player); };
    const auto& contacts = Contacts::Of(*this);
    contacts.triggerEntered.Where(isPlayer).Subscribe(*this, [this] { SetPresence(onEnter); });
    contacts.triggerExited.Where(isPlayer).Subscribe(*this, [this] { SetPresence(onExit); });
}

void PresenceAreaTrigger::SetPresence(const PresenceGroupConfig& config) {
    // The service is a temporary, gone after this statement; that works because the observable it
    // returns holds nothing of it. Each call draws new GUIDs, so entering the same area twice
    // gives different session ids.
    FakeOculusPlatformService()
        .SetGroupPresence(config.Destination, config.IsJoinable, "MatchSessionID-" + SecureRandom::Guid(),
                          "LobbySessionID-" + SecureRandom::Guid())
        .Subscribe(*this);
}

}  // namespace velmora::foundation
