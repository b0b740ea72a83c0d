#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "items/api/item_data.h"
#include "waves/api/character_theme.h"

namespace velmora::waves {

/// Where a criminal's crime shows.
enum class PassengerIllegalSpot { BodyItem, Face, Luggage };

enum class PassengerBombSpot { Luggage, HiddenLuggage, HiddenBody, CarryOn };

/// What a passenger looks like, without his belongings.
struct PassengerLook {
    ThemePtr theme;
    Body body = Body::Male;
    Vec4 skinTone{0};
    /// In dressing order. A bald or beardless look lacks that part, and that of a fixed theme has none.
    std::map<BodyPart, CharacterPartConfigPointer> parts;
    /// The id of an eccentric character, the theme's name for a progression passenger, otherwise empty.
    std::string eccentricId;

    bool IsMale() const { return body == Body::Male; }
    bool IsEccentric() const { return !eccentricId.empty(); }
    bool HasHair() const { return parts.contains(BodyPart::Hair); }
    bool HasBeard() const { return parts.contains(BodyPart::Beard); }
    /// The same person, whatever his clothes: what the wanted board and the passport show of him.
    bool HasSameFaceAs(const PassengerLook& other) const;
};

/// A passenger of a wave, or a face on its wanted board. Nobody changes a record once the wave is built.
struct PassengerData : PassengerLook {
    static constexpr int MaxCarryItems = 6;

    /// His place in the order of generation. It starts again at 0 with every wave.
    int id = 0;

    /// What he has in his pockets.
    std::vector<items::ItemPtr> wearItems;
    std::vector<items::LuggageItem> luggageItems;
    /// What he has on his head.
    std::vector<items::ItemPtr> wearableItems;
    /// What he holds in his hand, or null.
    items::ItemPtr carryItem;

    /// He must be denied.
    bool isCriminal = false;
    bool hasIllegalFace = false;
    bool hasIllegalLuggage = false;
    bool hasIllegalItem = false;
    bool hasLuggage = true;
    bool hasBingoItem = false;
    /// He refuses to leave when denied.
    bool isStubborn = false;

    /// Pockets, suitcase and hand, and then what is hidden directly inside those.
    std::vector<items::ItemPtr> GetAllItems() const;
    std::vector<items::ItemPtr> GetIllegalItems() const;
    bool HasItemCategory(items::PassengerItemCategory category) const;
    bool IsCarryItemABomb() const;
    bool HasVisibleBombInLuggage() const;

    bool operator==(const PassengerData& other) const { return id == other.id; }
};

using PassengerPtr = std::shared_ptr<const PassengerData>;

}  // namespace velmora::waves
