#include "passengers/behaviour/eccentric_passengers.h"

#include "engine/core/content.h"
#include "engine/core/text.h"
#include "foundation/locator/provider.h"
#include "foundation/random/random_service.h"
#include "passengers/api/passenger_events.h"
#include "passengers/photo/photo_studio.h"

namespace velmora::passengers {

void EccentricPassengerRepository::LoadPointers() {
    pointers_.clear();
    for (const std::string& path : Content::List(EccentricPassengerPath, ".json")) {
        const ContentNode file = Content::ReadJson(path);
        const auto id = file.Get<std::string>("id");
        // Other players are sent it as a number.
        file["id"].Require(text::Parse<int>(id).has_value(), "must be a decimal number");
        pointers_.push_back({file.Get("enabled", true), id, file.Get<std::string>("passportName"),
                             waves::CharacterThemeConfig::Load(file.Get<std::string>("characterTheme"))});
    }
}

std::string EccentricPassengerRepository::GetRandomEccentricPassengerId() {
    return foundation::RandomProvider::GetRandomService()->GetRandomFromList(EnabledPointers()).id;
}

std::optional<std::string> EccentricPassengerRepository::GetPassportName(std::string_view id) const {
    const auto* pointer = GetPointer(id);
    return pointer ? std::optional(pointer->passportName) : std::nullopt;
}

waves::ThemePtr EccentricPassengerRepository::GetTheme(std::string_view id) const {
    const auto* pointer = GetPointer(id);
    return pointer ? pointer->characterTheme : nullptr;
}

Task<foundation::RefCountedAsset<Texture>> EccentricPassengerRepository::GetPicture(std::string id) const {
    const auto theme = GetTheme(id);
    if (!theme) throw KeyNotFoundException(fmt::format("There is no eccentric passenger {}", id));
    co_return co_await PhotoStudio::LoadFixedPhoto(theme);
}

std::vector<EccentricPassengerPointer> EccentricPassengerRepository::EnabledPointers() const {
    auto enabled = pointers_;
    std::erase_if(enabled, [](const auto& pointer) { return !pointer.enabled; });
    return enabled;
}

const EccentricPassengerPointer* EccentricPassengerRepository::GetPointer(std::string_view id) const {
    const auto found = std::ranges::find(pointers_, id, &EccentricPassengerPointer::id);
    return found == pointers_.end() ? nullptr : &*found;
}

std::shared_ptr<IEccentricPassengerRepository> PassengerProvider::EccentricPassengerRepository() {
    return Provider::Service<IEccentricPassengerRepository, passengers::EccentricPassengerRepository>(
        "PassengerProvider.EccentricPassengerRepository");
}

}  // namespace velmora::passengers
