#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::waves {
struct CharacterThemeConfig;
}

namespace velmora::passengers {

/// The named characters with a fixed look, whom the bingo card sends the player looking for. An id is a decimal number.
class IEccentricPassengerRepository {
public:
    virtual ~IEccentricPassengerRepository() = default;

    virtual void LoadPointers() = 0;
    /// The number of enabled characters.
    virtual int Count() const = 0;
    /// Drawn uniformly among the enabled ones.
    virtual std::string GetRandomEccentricPassengerId() = 0;
    virtual std::optional<std::string> GetPassportName(std::string_view id) const = 0;
    /// Empty for an unknown id. The theme's photo is the character's picture.
    virtual std::shared_ptr<const waves::CharacterThemeConfig> GetTheme(std::string_view id) const = 0;
};

}  // namespace velmora::passengers
