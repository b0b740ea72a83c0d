#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "items/api/item_types.h"

namespace velmora::waves {

enum class Body { Male, Female };

/// The swappable meshes of a passenger, in the order in which he is dressed.
enum class BodyPart { Beard, Hair, Eyebrows, Torso, Pants, Shoes, Head, LeftHand, RightHand };

struct AvatarConfigPartKey {
    BodyPart part;
    Body body;

    friend auto operator<=>(AvatarConfigPartKey, AvatarConfigPartKey) = default;
};

/// Such as "Hair-Male".
std::string ToString(AvatarConfigPartKey key);

/// One body part on offer in a theme.
struct CharacterPartConfigPointer {
    AvatarConfigPartKey key;
    /// Unique within the theme; it is what other players are sent.
    int id = 0;
    /// The key of its model.
    std::string reference;

    bool operator==(const CharacterPartConfigPointer&) const = default;
};

/// One kind of traveller: the odds, parts, voices and templates that his look is drawn from.
struct CharacterThemeConfig {
    /// Reads and checks content/themes/<name>.json.
    static std::shared_ptr<const CharacterThemeConfig> Load(const std::string& name);

    std::string name;
    /// A fixed theme is one character whose template carries his look: no part or skin tone is drawn for him.
    bool isFixed = false;
    /// Chances are in percent.
    int maleChance = 50;
    bool allowBeard = true;
    int beardChance = 40;
    int maleHairChance = 60;
    std::vector<Vec4> skinTones{{0, 0, 0, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    std::vector<items::WearableItemsGroup> wearableItems;
    std::map<AvatarConfigPartKey, std::vector<CharacterPartConfigPointer>> partPointers;

    // Asset keys; empty for none.
    std::string itemVoice;
    std::string momentVoice;
    std::string passengerViewGenerationBlueprint;
    std::string passengerPictureViewGenerationBlueprint;
    std::string photo;

    int headBlendShapeIndex = 0;

    bool HasFixedPhoto() const { return !photo.empty(); }
    /// Throws for a key that the theme lacks.
    const std::vector<CharacterPartConfigPointer>& GetPartPointers(AvatarConfigPartKey key) const;
    /// Null for an id that the theme lacks.
    const CharacterPartConfigPointer* GetConfigWith(int id) const;
};

using ThemePtr = std::shared_ptr<const CharacterThemeConfig>;

class ICharacterThemeRepository {
public:
    virtual ~ICharacterThemeRepository() = default;
    /// A theme of the current skin, or of the default one when not `isSkinned`; null when no group serves it.
    virtual ThemePtr GetRandomTheme(bool isSkinned) const = 0;
    /// Null when no group holds a theme of that name.
    virtual ThemePtr GetTheme(std::string_view themeName) const = 0;
    /// The suitcase templates of the theme's group; those of the first group for a theme that stands in none.
    virtual const std::vector<std::string>& GetLuggageList(const ThemePtr& theme) const = 0;
};

struct CharacterProvider {
    static std::shared_ptr<ICharacterThemeRepository> CharacterThemeRepository();
};

}  // namespace velmora::waves
