/*
 * Fills in a passport and takes its stamp. Names and numbers are drawn at random from lists in a
 * content file and from character ranges; a special character brings his own name but still gets a
 * random number. A stamp marks the nearer of two places, and a verdict given elsewhere comes in as
 * an event.
 */
#include "passengers/passport/passport_view.h"

#include "engine/core/content.h"
#include "foundation/random/random_service.h"
#include "passengers/api/eccentric_passengers.h"
#include "passengers/api/passenger_events.h"
#include "passengers/api/stamp.h"

namespace velmora::passengers {

using foundation::RandomProvider;

std::shared_ptr<const PassengerIdentificationGenerator> PassengerIdentificationGenerator::Load(std::string_view file) {
    const ContentNode content = Content::ReadJson(file);
    const auto read = [&](std::string_view field) {
        const auto names = content.Get<std::vector<std::string>>(field);
        // A random pick needs at least one entry, so an empty list is refused on loading and not
        // when a passenger arrives.
        content[field].Require(!names.empty(), "must not be empty");
        return names;
    };
    // The lists are matched to the struct's members by position. All three have the same type, so
    // a changed order would compile and mix up the names.
    return std::make_shared<PassengerIdentificationGenerator>(read("maleNames"), read("femaleNames"), read("surnames"));
}

std::string PassengerIdentificationGenerator::GetRandomNameFor(bool isMale) const {
    const auto random = RandomProvider::GetRandomService();
    const std::string firstName = random->GetRandomFromList(isMale ? maleNames : femaleNames);
    return firstName + " " + random->GetRandomFromList(surnames);
}

std::string PassengerIdentificationGenerator::GetRandomId() const {
    constexpr int GroupLength = 3;
    const auto random = RandomProvider::GetRandomService();
    std::string id;
    for (const auto [first, last] : {std::pair('A', 'Z'), std::pair('0', '9')}) {
        // The + 1 lets the last character be drawn, as the upper bound is exclusive: letters use
        // Range(65, 91), where 90 is Z. A result looks like QXA407.
        for (int i = 0; i < GroupLength; ++i) id += char(random->Range(first, last + 1));
    }
    return id;
}

void PassportView::OnCreated() {
    // A verdict given with a button, or on the passenger himself, is entered all the same.
    StampEventsProvider::OnStampEvent().DelayFrames().Subscribe(*this, [this](const OnStampEvent& stamp) {
        // The delay lets a stamp on the page set isMarked_ first. Passing the right place's own
        // position makes its distance 0, so the right side is chosen.
        if (!isMarked_) Stamp(stamp.isAccepted, rightStampDecal.place->Position());
    });
}

void PassportView::SetDataFor(bool isMale) { SetName(passengerIdentificationGenerator->GetRandomNameFor(isMale)); }

bool PassportView::SetDataForEccentric(std::string_view eccentricId) {
    const auto name = PassengerProvider::EccentricPassengerRepository()->GetPassportName(eccentricId);
    if (name) SetName(*name);
    return name.has_value();
}

void PassportView::SetName(std::string name) {
    nameText->SetText(std::move(name));
    passportNumberText->SetText(passengerIdentificationGenerator->GetRandomId());
}

void PassportView::Stamp(bool approved, Vec3 stampPosition) {
    const auto distanceTo = [&](const StampDecal& decal) {
        return glm::distance(decal.place->Position(), stampPosition);
    };
    // The comparison is strict, so equal distances go to the right side.
    const StampDecal& nearer =
        distanceTo(leftStampDecal) < distanceTo(rightStampDecal) ? leftStampDecal : rightStampDecal;
    // Both marks are set each time, so a second stamp on the same side replaces the first; the
    // other side is left as it is.
    nearer.approved->SetActive(approved);
    nearer.rejected->SetActive(!approved);
    isMarked_ = true;
}

void PassportView::DestroyPassport() {
    GetObject().Destroy();
    // Out of every hand, and out of the way of the next one.
    GetObject().SetActive(false);
}

}  // namespace velmora::passengers
