/*
 * Turns theme files into checked character themes and looks up body parts in them. A theme may
 * rest on one base file: the base is read first and the theme's own file over it, so that its
 * fields win. Only the merged result is checked for variety, and only then do the parts get their
 * ids. A broken rule is reported against the content node at fault.
 */
#include "waves/api/character_theme.h"

#include <fmt/format.h>

#include "engine/core/content.h"
#include "waves/api/network_passenger_data.h"
#include "waves/looks/theme_file.h"

namespace velmora::waves {
namespace {

using enum BodyPart;

// Nothing stops an innocent from drawing a wanted face, so it is variety that keeps the game fair.
constexpr int MinSkinTones = 5;
// The fewest models for each body that a theme has to offer, counted after merging with its base.
constexpr std::pair<BodyPart, int> MinParts[] = {{Head, 8},  {Hair, 8},  {Eyebrows, 4}, {Beard, 4},    {Torso, 1},
                                                 {Pants, 1}, {Shoes, 1}, {LeftHand, 1}, {RightHand, 1}};

ContentNode ReadThemeFile(const std::string& name) { return Content::ReadJson("themes/" + name + ".json"); }

Vec4 ReadSkinTone(const ContentNode& node) {
    // A tone is either a colour string or exactly four numbers, which are taken as they stand.
    if (node.Raw().Is(Json::Kind::String)) {
        const auto color = node.As<Color>();
        return {color.r, color.g, color.b, color.a};
    }
    const auto numbers = node.As<std::vector<float>>();
    node.Require(numbers.size() == 4, "expected a colour or four numbers");
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void ReadParts(const ContentNode& bodies, CharacterThemeConfig& theme) {
    for (const auto& [bodyName, parts] : bodies.Fields()) {
        const auto body = ParseEnum<Body>(bodyName);
        parts.Require(body.has_value(), "is no kind of body");
        for (const auto& [partName, models] : parts.Fields()) {
            const auto part = ParseEnum<BodyPart>(partName);
            models.Require(part.has_value(), "is no body part");

            const AvatarConfigPartKey key{*part, *body};
            // A list replaces the one inherited for the same part and body, while keys that the
            // file leaves out keep the base's models. An empty list therefore removes the
            // inherited ones.
            auto& pointers = theme.partPointers[key] = {};
            for (const auto& model : models.Items()) {
                const auto reference = model.As<std::string>();
                // Compared only within this list, so the same reference may appear again under
                // another part or body.
                model.Require(std::ranges::count(pointers, reference, &CharacterPartConfigPointer::reference) == 0,
                              "is listed twice");
                pointers.push_back({.key = key, .reference = reference});
            }
        }
    }
}

/// What the file does not state stays as it is.
void ReadOver(const ContentNode& file, CharacterThemeConfig& theme) {
    // The present value serves as the default, which lets the same function read the base and then
    // the theme over it.
    const auto read = [&](std::string_view field, auto& value) { value = file.Get(field, value); };
    const auto readChance = [&](std::string_view field, int& percent) {
        read(field, percent);
        if (percent < 0 || percent > 100) file[field].Fail("expected a percentage");
    };

    read("isFixed", theme.isFixed);
    readChance("maleChance", theme.maleChance);
    read("allowBeard", theme.allowBeard);
    readChance("beardChance", theme.beardChance);
    readChance("maleHairChance", theme.maleHairChance);
    read("wearableItems", theme.wearableItems);
    read("itemVoice", theme.itemVoice);
    read("momentVoice", theme.momentVoice);
    read("passengerViewGenerationBlueprint", theme.passengerViewGenerationBlueprint);
    read("passengerPictureViewGenerationBlueprint", theme.passengerPictureViewGenerationBlueprint);
    read("photo", theme.photo);
    read("headBlendShapeIndex", theme.headBlendShapeIndex);
    if (const auto tones = file.Find("skinTones")) {
        // Tones are replaced as a whole and not added to those of the base, unlike parts, which
        // are merged key by key.
        theme.skinTones.clear();
        for (const auto& tone : tones->Items()) theme.skinTones.push_back(ReadSkinTone(tone));
    }
    if (const auto parts = file.Find("parts")) ReadParts(*parts, theme);
}

// Needs the merged theme, since a file based on another may state only a few fields itself. The
// error still names the theme's own file.
void CheckVariety(const ContentNode& file, const CharacterThemeConfig& theme) {
    file.Require(std::ssize(theme.skinTones) >= MinSkinTones,
                 fmt::format("needs at least {} skin tones", MinSkinTones));
    for (const Body body : {Body::Male, Body::Female}) {
        // Short of that the wanted board asks for a woman, however unlikely she is.
        if (body == Body::Female && theme.maleChance == 100) continue;
        for (const auto [part, least] : MinParts) {
            // Beards count only for men, and only where the theme allows them.
            if (part == Beard && (body == Body::Female || !theme.allowBeard)) continue;
            const auto found = theme.partPointers.find({part, body});
            file.Require(found != theme.partPointers.end() && std::ssize(found->second) >= least,
                         fmt::format("needs at least {} of {}", least, ToString({part, body})));
        }
    }
}

}  // namespace

std::string ToString(AvatarConfigPartKey key) { return fmt::format("{}-{}", EnumName(key.part), EnumName(key.body)); }

ThemePtr ReadTheme(const std::string& name, const ContentNode& file) {
    // Checked before anything is loaded, as the name has to fit the fixed capacity of the
    // passenger data.
    file.Require(name.size() <= NetworkPassengerData::ThemeNameCapacity,
                 "the name is too long to be sent to other players");
    auto theme = std::make_shared<CharacterThemeConfig>();
    theme->name = name;
    if (const auto baseName = file.Find("basedOn")) {
        const ContentNode base = ReadThemeFile(baseName->As<std::string>());
        // Bases go one level deep. This also rules out a circle of themes, because a base that
        // names a base is refused before it is read.
        baseName->Require(!base.Find("basedOn"), "names a theme that is itself based on another");
        ReadOver(base, *theme);
    }
    ReadOver(file, *theme);
    // A fixed character has one look by design, so the minimum counts do not apply to him.
    if (!theme->isFixed) CheckVariety(file, *theme);

    // Ids run on through all parts, so each is unique within its theme: if the first list has 8
    // models, they get 0 to 7 and the next list starts at 8. They are given after merging, and
    // adding or removing a model shifts those behind it. An id means nothing without its theme.
    int nextId = 0;
    for (auto& [key, pointers] : theme->partPointers) {
        for (auto& pointer : pointers) pointer.id = nextId++;
    }
    return theme;
}

ThemePtr CharacterThemeConfig::Load(const std::string& name) { return ReadTheme(name, ReadThemeFile(name)); }

// A missing key throws, but a key with an empty list returns that list. The reference points into
// the theme and lasts no longer than it does.
const std::vector<CharacterPartConfigPointer>& CharacterThemeConfig::GetPartPointers(AvatarConfigPartKey key) const {
    const auto found = partPointers.find(key);
    if (found == partPointers.end())
        throw KeyNotFoundException(fmt::format("The theme {} has no {}", name, ToString(key)));
    return found->second;
}

// Searches every part, which works because ids do not repeat across lists. An unknown id gives
// null, and the pointer found belongs to the theme.
const CharacterPartConfigPointer* CharacterThemeConfig::GetConfigWith(int id) const {
    for (const auto& [key, pointers] : partPointers) {
        const auto found = std::ranges::find(pointers, id, &CharacterPartConfigPointer::id);
        if (found != pointers.end()) return &*found;
    }
    return nullptr;
}

}  // namespace velmora::waves
