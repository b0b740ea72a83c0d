/*
 * Holds the theme groups in memory for as long as the repository lives and chooses among them by
 * skin, by name or by theme. The groups do not change after construction, whereas the current skin
 * is asked for at each random draw, so a change of skin takes effect with the next one.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "commerce/api/skins.h"
#include "engine/core/content.h"
#include "waves/api/character_theme.h"

namespace velmora::waves {

struct WeightedCharacterTheme {
    // Relative to the other weights of the group, not a percentage.
    int weight = 1;
    ThemePtr theme;
};

/// The travellers and suitcases of one skin.
struct CharacterThemeGroup {
    commerce::SkinPtr skin;
    std::vector<WeightedCharacterTheme> themes;
    std::vector<std::string> luggageList;
};

/// Every skin has to have a group.
std::vector<CharacterThemeGroup> ReadThemeGroups(const ContentNode& file);

class CharacterThemeRepository final : public ICharacterThemeRepository {
public:
    CharacterThemeRepository(std::vector<CharacterThemeGroup> groups, std::shared_ptr<commerce::ISkinsRepository> skins)
        : groups_(std::move(groups)), skins_(std::move(skins)) {}

    ThemePtr GetRandomTheme(bool isSkinned) const override;
    ThemePtr GetTheme(std::string_view themeName) const override;
    // The reference points into the stored groups, so it must not outlive the repository.
    const std::vector<std::string>& GetLuggageList(const ThemePtr& theme) const override;

private:
    std::vector<CharacterThemeGroup> groups_;
    std::shared_ptr<commerce::ISkinsRepository> skins_;
};

}  // namespace velmora::waves
