#pragma once

#include <memory>
#include <optional>

#include "waves/api/game_mode.h"
#include "waves/api/passenger_data.h"

namespace velmora::waves {

/// Draws looks from the themes of the skin being played.
class PassengerTemplateFactory {
public:
    PassengerTemplateFactory(std::shared_ptr<ICharacterThemeRepository> themes,
                             std::shared_ptr<IGameModeRepository> gameModes)
        : themes_(std::move(themes)), gameModes_(std::move(gameModes)) {}

    /// Without a wish the theme's odds decide the sex; a theme of men only overrides the wish.
    PassengerLook GeneratePassengerTemplate(std::optional<Body> wish = std::nullopt) const;

    /// The same person in a new top, trousers and shoes. A fixed character keeps his own.
    static PassengerLook ChangeClothes(PassengerLook passenger);

    /// An eccentric or a progression passenger, whose template carries his look.
    static PassengerLook SpecialCharacter(ThemePtr theme, std::string eccentricId);

private:
    std::shared_ptr<ICharacterThemeRepository> themes_;
    std::shared_ptr<IGameModeRepository> gameModes_;
};

}  // namespace velmora::waves
