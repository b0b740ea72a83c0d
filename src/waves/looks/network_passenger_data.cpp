/*
 * Turns a passenger's look into a flat record of numbers plus a theme name, and turns such a
 * record back into a look. One table pairs body parts with record fields and drives both
 * directions, so what is written and what is checked stay in step. The way back tests the record
 * against the local themes and yields no look at all once a check fails. Eccentric passengers
 * travel as a number and a flag instead, which lead to a theme in one of two repositories.
 */
#include "waves/api/network_passenger_data.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/net/archive.h"
#include "passengers/api/eccentric_passengers.h"
#include "round/api/progression.h"

namespace velmora::waves {
namespace {

using Record = NetworkPassengerData;

// A part left out of this table would be neither written by From nor restored by ToLook.
constexpr std::pair<BodyPart, std::int32_t Record::*> PartFields[] = {
    {BodyPart::Beard, &Record::beardId},         {BodyPart::Hair, &Record::hairId},
    {BodyPart::Eyebrows, &Record::eyebrowsId},   {BodyPart::Torso, &Record::torsoId},
    {BodyPart::Pants, &Record::pantsId},         {BodyPart::Shoes, &Record::shoesId},
    {BodyPart::Head, &Record::headId},           {BodyPart::LeftHand, &Record::leftHandId},
    {BodyPart::RightHand, &Record::rightHandId},
};

// Returning nullopt lets ToLook log and leave in one statement; ToTheme calls it for the log line
// alone.
std::nullopt_t Refuse(std::string_view reason) {
    Log::Warning("[NetworkPassengerData] Ignoring another player's passenger: {}", reason);
    return std::nullopt;
}

}  // namespace

NetworkPassengerData NetworkPassengerData::From(const PassengerLook& passenger) {
    NetworkPassengerData record;
    for (const auto [part, field] : PartFields) {
        const auto pointer = passenger.parts.find(part);
        // A part the look lacks keeps the field's initial value from the record's construction.
        if (pointer != passenger.parts.end()) record.*field = pointer->second.id;
    }
    // The cut comes after decoding, so it counts characters and cannot split one of several bytes.
    const auto name = text::Decode(passenger.theme->name).substr(0, ThemeNameCapacity);
    std::ranges::copy(name, record.themeName.begin());
    record.themeNameLength = static_cast<std::uint32_t>(name.size());
    record.skinTone = {passenger.skinTone.x, passenger.skinTone.y, passenger.skinTone.z, passenger.skinTone.w};
    record.isMale = passenger.IsMale();
    return record;
}

std::optional<PassengerLook> NetworkPassengerData::ToLook(const ICharacterThemeRepository& themes) const {
    // Must precede the building of the name: the length sets the end iterator, and a larger one
    // would read past the array.
    if (themeNameLength > ThemeNameCapacity) return Refuse("the theme's name is too long");
    if (!std::ranges::all_of(skinTone, [](float value) { return std::isfinite(value); }))
        return Refuse("the skin tone is no colour");

    const std::u32string name(themeName.begin(), themeName.begin() + themeNameLength);
    PassengerLook look{
        .theme = themes.GetTheme(text::Encode(name)),
        .body = isMale ? Body::Male : Body::Female,
        .skinTone = {skinTone[0], skinTone[1], skinTone[2], skinTone[3]},
    };
    if (!look.theme) return Refuse("the theme is unknown");

    for (const auto [part, field] : PartFields) {
        // Beard and hair are the parts a generated look may lack. For the others an empty id gets
        // no exemption and is looked up like any id.
        const bool isOptional = part == BodyPart::Beard || part == BodyPart::Hair;
        if (isOptional && this->*field == EmptyBodyPart) continue;

        const auto* pointer = look.theme->GetConfigWith(this->*field);
        const AvatarConfigPartKey key{part, look.body};
        // The id must fit both part and body: shoes sent as a torso, or a woman's head for a man,
        // are refused even though the theme knows them.
        if (!pointer || pointer->key != key) return Refuse(fmt::format("{} is no {}", this->*field, ToString(key)));
        look.parts[part] = *pointer;
    }
    return look;
}

std::optional<NetworkEccentricPassengerData> NetworkEccentricPassengerData::From(const PassengerLook& passenger) {
    // An id that does not read as a number gives no record.
    const auto number = text::Parse<std::int32_t>(passenger.eccentricId);
    if (!number) return std::nullopt;
    return NetworkEccentricPassengerData{.eccentricId = *number};
}

void Transfer(net::Archive& archive, NetworkPassengerData& record) {
    // The argument order is the layout, and it differs from PartFields. Peers that disagree on it
    // would misread each other.
    archive(record.beardId, record.eyebrowsId, record.hairId, record.torsoId, record.skinTone, record.pantsId,
            record.shoesId, record.headId, record.leftHandId, record.rightHandId, record.themeNameLength,
            record.themeName, record.isMale);
}

void Transfer(net::Archive& archive, NetworkEccentricPassengerData& record) {
    archive(record.eccentricId, record.isProgressive);
}

// The flag decides which repository is asked. An unknown number is logged and comes back as null,
// so callers must check.
ThemePtr NetworkEccentricPassengerData::ToTheme(const passengers::IEccentricPassengerRepository& eccentrics,
                                                const round::ProgressionListConfigRepository& progression) const {
    ThemePtr theme = isProgressive ? progression.Get(eccentricId) : eccentrics.GetTheme(std::to_string(eccentricId));
    if (!theme) Refuse(fmt::format("there is no special character {}", eccentricId));
    return theme;
}

}  // namespace velmora::waves
