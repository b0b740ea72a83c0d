/*
 * Draws random looks for passengers and reworks existing ones. The theme is settled first, then
 * the body, then the parts, because the choice of parts depends on both. Fixed characters skip the
 * drawing of parts.
 */
#include "waves/looks/passenger_template_factory.h"

#include "waves/chance.h"

namespace velmora::waves {
namespace {

using enum BodyPart;

Body DrawBody(const CharacterThemeConfig& theme) {
    return RandomWithChance(theme.maleChance) ? Body::Male : Body::Female;
}

void DrawParts(PassengerLook& look, std::initializer_list<BodyPart> parts) {
    for (const BodyPart part : parts) look.parts[part] = PickFrom(look.theme->GetPartPointers({part, look.body}));
}

}  // namespace

PassengerLook PassengerTemplateFactory::GeneratePassengerTemplate(std::optional<Body> wish) const {
    const GameMode mode = gameModes_->GetCurrentGameMode();
    const ThemePtr theme = themes_->GetRandomTheme(mode == GameMode::Skinned || mode == GameMode::Multiplayer);
    if (!theme) throw InvalidOperationException("No character theme serves the skin being played");

    // A theme with a male chance of 100 beats the wish, and the wish beats the odds: at 70, a wish
    // for a woman gives a woman without a draw.
    const Body body = theme->maleChance == 100 ? Body::Male : wish ? *wish : DrawBody(*theme);
    PassengerLook look{.theme = theme, .body = body};
    // The odds are drawn for a fixed character too, so that each look takes the same draws.
    const bool hasHair = !look.IsMale() || RandomWithChance(theme->maleHairChance);
    const bool hasBeard = look.IsMale() && theme->allowBeard && RandomWithChance(theme->beardChance);
    // A fixed character leaves here with no parts and an undrawn skin tone.
    if (theme->isFixed) return look;

    look.skinTone = PickFrom(theme->skinTones);
    DrawParts(look, {Torso, Pants, Shoes, Eyebrows, Head, LeftHand, RightHand});
    if (hasHair) DrawParts(look, {Hair});
    if (hasBeard) DrawParts(look, {Beard});
    return look;
}

PassengerLook PassengerTemplateFactory::ChangeClothes(PassengerLook passenger) {
    if (passenger.theme->isFixed) return passenger;
    // The parameter is a copy, so the caller's look keeps its id and clothes.
    passenger.eccentricId.clear();
    DrawParts(passenger, {Torso, Pants, Shoes});
    return passenger;
}

PassengerLook PassengerTemplateFactory::SpecialCharacter(ThemePtr theme, std::string eccentricId) {
    // The body is drawn first because the next statement moves the theme away.
    const Body body = DrawBody(*theme);
    return {.theme = std::move(theme), .body = body, .eccentricId = std::move(eccentricId)};
}

}  // namespace velmora::waves
