/*
 * Keeps the list of eccentric characters read from content files and answers questions about them
 * by id. LoadPointers fills the list through Read, which checks the files, and the lookups all go
 * through GetPointer. Random draws and the count use EnabledPointers instead, so a disabled
 * character can be looked up but not drawn. Until LoadPointers has run, the list holds just what
 * the constructor was given.
 */
#include "passengers/behaviour/eccentric_passengers.h"

#include "engine/core/content.h"
#include "engine/core/text.h"
#include "foundation/locator/provider.h"
#include "foundation/random/random_service.h"
#include "passengers/api/passenger_events.h"
#include "passengers/photo/photo_studio.h"

namespace velmora::passengers {

void EccentricPassengerRepository::LoadPointers() {
    std::vector<ContentNode> files;
    for (const std::string& path : Content::List(EccentricPassengerPath, ".json"))
        files.push_back(Content::ReadJson(path));
    // Replaces the whole list, and does so only after Read has succeeded: if a file is refused,
    // the previous characters stay.
    pointers_ = Read(files);
}

std::vector<EccentricPassengerPointer> EccentricPassengerRepository::Read(const std::vector<ContentNode>& files) {
    std::vector<EccentricPassengerPointer> pointers;
    for (const ContentNode& file : files) {
        const auto id = file.Get<std::string>("id");
        // Other players are sent it as a number and look it up again by the number's decimal form.
        const auto number = text::Parse<int>(id);
        // Compares the number's decimal form with the text: "7" passes, while "007" is refused,
        // since 7 is written back as "7" and would no longer find it.
        file["id"].Require(number && fmt::format("{}", *number) == id, "must be a plain decimal number");
        // The bingo card draws distinct ids for as many squares as there are characters.
        file["id"].Require(std::ranges::find(pointers, id, &EccentricPassengerPointer::id) == pointers.end(),
                           "is already another character's");
        pointers.push_back({file.Get("enabled", true), id, file.Get<std::string>("passportName"),
                            waves::CharacterThemeConfig::Load(file.Get<std::string>("characterTheme"))});
    }
    return pointers;
}

std::string EccentricPassengerRepository::GetRandomEccentricPassengerId() {
    // Count() is taken from the same filtered list, so it tells whether there is anyone to draw.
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

// The id is taken by value, so that the coroutine owns its text however long the picture takes to
// load.
Task<foundation::RefCountedAsset<Texture>> EccentricPassengerRepository::GetPicture(std::string id) const {
    const auto theme = GetTheme(id);
    // A known character whose theme is null ends here too.
    if (!theme) throw KeyNotFoundException(fmt::format("There is no eccentric passenger {}", id));
    co_return co_await PhotoStudio::LoadFixedPhoto(theme);
}

std::vector<EccentricPassengerPointer> EccentricPassengerRepository::EnabledPointers() const {
    auto enabled = pointers_;
    std::erase_if(enabled, [](const auto& pointer) { return !pointer.enabled; });
    return enabled;
}

const EccentricPassengerPointer* EccentricPassengerRepository::GetPointer(std::string_view id) const {
    // The result points into pointers_, so it must not be kept across a LoadPointers, which
    // replaces the elements.
    const auto found = std::ranges::find(pointers_, id, &EccentricPassengerPointer::id);
    return found == pointers_.end() ? nullptr : &*found;
}

std::shared_ptr<IEccentricPassengerRepository> PassengerProvider::EccentricPassengerRepository() {
    // The class needs its namespace here, because the bare name would find this method first.
    return Provider::Service<IEccentricPassengerRepository, passengers::EccentricPassengerRepository>(
        "PassengerProvider.EccentricPassengerRepository");
}

}  // namespace velmora::passengers
