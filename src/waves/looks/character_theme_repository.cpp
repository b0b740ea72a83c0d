/*
 * Reads the groups that tie each skin to its themes and suitcases, and answers lookups among them.
 * One cache of loaded themes serves the whole reading, so a theme named in several groups is one
 * shared object. The lookup of suitcases depends on this, as it compares pointers and not names.
 * Random themes are drawn by weight within the group of the chosen skin.
 */
#include "waves/looks/character_theme_repository.h"

#include <fmt/format.h>

#include "waves/chance.h"

namespace velmora::waves {
namespace {

using LoadedThemes = std::map<std::string, ThemePtr>;

WeightedCharacterTheme ReadWeightedTheme(const ContentNode& node, LoadedThemes& loaded) {
    const auto name = node.Get<std::string>("theme");
    // Indexing adds a null entry for a new name, which the next line fills. Later mentions of the
    // name find the loaded theme.
    ThemePtr& theme = loaded[name];
    if (!theme) theme = CharacterThemeConfig::Load(name);
    node.Require(!theme->isFixed,
                 fmt::format("\"{}\" is one fixed character, who would be wanted and innocent at once", name));

    const int weight = node.Get("weight", 1);
    // A weight of 0 is allowed and keeps a theme known by name without its being drawn, as long as
    // another theme in the group has a positive weight.
    node.Require(weight >= 0, "the weight must not be negative");
    return {weight, theme};
}

CharacterThemeGroup ReadGroup(const ContentNode& node, LoadedThemes& loaded) {
    CharacterThemeGroup group{
        .skin = commerce::SkinsProvider::Find(node.Get<std::string>("skin")),
        .luggageList = node.Get<std::vector<std::string>>("luggageList"),
    };
    for (const auto& theme : node["themes"].Items()) group.themes.push_back(ReadWeightedTheme(theme, loaded));

    node["skin"].Require(group.skin != nullptr, "there is no such skin");
    node["themes"].Require(!group.themes.empty(), "needs a theme");
    node["luggageList"].Require(!group.luggageList.empty(), "needs a suitcase");
    return group;
}

// Takes each weight off the drawn number until it falls within one. With weights 3, 0 and 1 the
// draw is from 0 to 3: 0 to 2 give the first theme, and 3 passes the first two and gives the
// third. If all weights are 0, a draw of 0 ends at the last theme. The list must not be empty,
// which ReadGroup ensures.
ThemePtr DrawByWeight(const std::vector<WeightedCharacterTheme>& themes) {
    int total = 0;
    for (const auto& entry : themes) total += entry.weight;

    int drawn = WaveDraws::Range(0, total);
    for (const auto& [weight, theme] : themes) {
        if (drawn < weight) return theme;
        drawn -= weight;
    }
    return themes.back().theme;
}

}  // namespace

std::vector<CharacterThemeGroup> ReadThemeGroups(const ContentNode& file) {
    const ContentNode list = file["groups"];
    LoadedThemes loaded;
    std::vector<CharacterThemeGroup> groups;
    for (const auto& node : list.Items()) groups.push_back(ReadGroup(node, loaded));
    for (const auto& skin : commerce::SkinsProvider::AllSkins()) {
        list.Require(std::ranges::count(groups, skin, &CharacterThemeGroup::skin) > 0,
                     fmt::format("needs a group for the skin \"{}\"", skin->skinName));
    }
    return groups;
}

ThemePtr CharacterThemeRepository::GetRandomTheme(bool isSkinned) const {
    // The default skin's group is used when no skin is asked for. A skin without a group gives
    // null.
    const auto skin = isSkinned ? skins_->GetCurrentSkin() : skins_->GetDefaultSkin();
    const auto group = std::ranges::find(groups_, skin, &CharacterThemeGroup::skin);
    return group == groups_.end() ? nullptr : DrawByWeight(group->themes);
}

ThemePtr CharacterThemeRepository::GetTheme(std::string_view themeName) const {
    for (const auto& group : groups_) {
        for (const auto& entry : group.themes) {
            if (entry.theme->name == themeName) return entry.theme;
        }
    }
    return nullptr;
}

const std::vector<std::string>& CharacterThemeRepository::GetLuggageList(const ThemePtr& theme) const {
    // For a theme in several groups the first group decides. A theme in none gets the suitcases of
    // the first group, so there has to be at least one group.
    for (const auto& group : groups_) {
        if (std::ranges::count(group.themes, theme, &WeightedCharacterTheme::theme) > 0) return group.luggageList;
    }
    return groups_.front().luggageList;
}

}  // namespace velmora::waves
