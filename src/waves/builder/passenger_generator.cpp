/*
 * Turns a role into a finished passenger: the crime is settled first, and the look, pockets,
 * suitcase and clothing then follow from the settled role. The stock is shared by all passengers
 * of the wave. They have to be generated one after another, since a special character may replace
 * an entry of the wanted board, and later random looks are compared with that board.
 */
#include "waves/builder/passenger_generator.h"

#include "engine/core/log.h"
#include "waves/builder/wearable_choice.h"
#include "waves/chance.h"

namespace velmora::waves {
namespace {

using items::Categories;
using items::ItemPtr;
using enum items::PassengerItemCategory;

constexpr int MaxPocketItems = 5;
/// Percent.
constexpr int StubbornChance = 75;
/// Percent. Otherwise the sabotage is in the suitcase.
constexpr int SabotageWearChance = 50;

/// A terrorist has no food, so that the dog's bark is about the bomb.
Categories ExcludedFromFillers(const PassengerRole& role) {
    // Tests the spot and not isTerrorist, so it gives the right answer only after DrawCrime has
    // filled the spot in.
    return role.bombSpot ? Categories{Illegal, Food} : Categories{Illegal};
}

}  // namespace

Task<PassengerPtr> PassengerGenerator::Generate(int id, PassengerRole role) {
    // Has to come first: it changes this copy of the role, and everything below reads the spots it
    // settles.
    DrawCrime(role);
    const ItemPtr luggageRequired = co_await GetLuggageRequiredItem(role);
    const ItemPtr bingoItem = co_await GetBingoItem(role);

    auto passenger = std::make_shared<PassengerData>(PassengerData{ChooseLook(id, role)});
    passenger->id = id;
    passenger->isCriminal = role.IsCriminal();
    passenger->hasIllegalFace = role.Shows(PassengerIllegalSpot::Face);
    passenger->hasIllegalLuggage = role.Shows(PassengerIllegalSpot::Luggage);
    passenger->hasIllegalItem = role.Shows(PassengerIllegalSpot::BodyItem);
    passenger->hasLuggage = role.hasLuggage;
    passenger->hasBingoItem = bingoItem != nullptr;
    // The one bomb spot handled here. Luggage and HiddenLuggage arrive as the suitcase's required
    // item, and HiddenBody goes into the pockets.
    if (role.bombSpot == PassengerBombSpot::CarryOn) passenger->carryItem = stock_.bomb;

    // Outside a match the left side is false, so nothing is drawn and a sabotage goes to the
    // suitcase.
    const bool sabotageInWear = role.drawsSabotagePlace && RandomWithChance(SabotageWearChance);
    passenger->wearItems = co_await GetRandomPassengerItems(role, bingoItem, role.hasSabotage && sabotageInWear);
    if (role.hasLuggage) {
        passenger->luggageItems =
            co_await GetRandomLuggageItems(role, luggageRequired, role.hasSabotage && !sabotageInWear);
    }
    passenger->wearableItems = co_await WearableChoice(passengerItems_, *passenger).GetRandomWearableItems();
    passenger->isStubborn = role.drawsStubbornness ? RandomWithChance(StubbornChance) : role.isStubborn;
    co_return passenger;
}

void PassengerGenerator::DrawCrime(PassengerRole& role) {
    // A spot that the role already names is kept.
    if (role.isTerrorist && !role.bombSpot) {
        role.bombSpot = PickFrom(std::vector{PassengerBombSpot::Luggage, PassengerBombSpot::HiddenLuggage,
                                             PassengerBombSpot::HiddenBody, PassengerBombSpot::CarryOn});
    }
    // One spot after another, each from those not yet taken.
    std::vector untaken{PassengerIllegalSpot::BodyItem, PassengerIllegalSpot::Face, PassengerIllegalSpot::Luggage};
    // With two spots to draw, the first comes from three and the second from the two left. A
    // number above three stops when none is left.
    for (int drawn = 0; drawn < role.illegalSpotsToDraw && !untaken.empty(); ++drawn) {
        const auto spot = untaken.begin() + WaveDraws::Range(0, int(untaken.size()));
        role.illegalSpots.push_back(*spot);
        untaken.erase(spot);
    }
}

// The suitcase takes one required item, so the first case that applies decides. Null means that
// fillers alone may pack it.
Task<ItemPtr> PassengerGenerator::GetLuggageRequiredItem(PassengerRole role) const {
    if (role.Shows(PassengerIllegalSpot::Luggage)) co_return PickFrom(stock_.illegalItems);
    if (role.bombSpot == PassengerBombSpot::Luggage) co_return stock_.bomb;
    if (role.bombSpot == PassengerBombSpot::HiddenLuggage) {
        co_return co_await GetLegalItemWithHiddenBomb(stock_.isTraining ? FTUEHiddenContainer : HiddenContainer,
                                                      {Illegal});
    }
    co_return nullptr;
}

// The first rule that applies wins: bingo eccentric, progression theme, face of the board, random
// look. A special character therefore keeps his own look even when his face is wanted.
PassengerLook PassengerGenerator::ChooseLook(int id, const PassengerRole& role) {
    const bool isWanted = role.Shows(PassengerIllegalSpot::Face);
    const auto special = [&](const ThemePtr& theme, const std::string& eccentricId) {
        auto look = PassengerTemplateFactory::SpecialCharacter(theme, eccentricId);
        // The board takes over his look, so that it shows the face that really comes to the desk.
        // The records are made from the board only after all passengers are generated.
        if (isWanted) stock_.wanted.at(id) = look;
        return look;
    };

    if (role.bingoTarget.eccentricTheme) return special(role.bingoTarget.eccentricTheme, role.bingoTarget.eccentricId);
    if (role.progressionTheme) return special(role.progressionTheme, role.progressionTheme->name);
    // In training a criminal wears the face at his id whatever his crime is. The id must lie
    // within the board, as at() throws otherwise.
    if (isWanted || (stock_.isTraining && role.IsCriminal())) {
        return PassengerTemplateFactory::ChangeClothes(stock_.wanted.at(id));
    }
    // Nobody but the criminal who wears it may have a face of the wanted board.
    constexpr int MostDraws = 100;
    PassengerLook look = looks_.GeneratePassengerTemplate();
    // One draw before the loop and up to 99 inside it make 100 at most. The bound ends the search
    // even if the board leaves hardly any face free, and the last look drawn is then used.
    for (int draws = 1; draws < MostDraws && HasWantedFace(look); ++draws) look = looks_.GeneratePassengerTemplate();
    return look;
}

bool PassengerGenerator::HasWantedFace(const PassengerLook& look) const {
    return std::ranges::any_of(stock_.wanted, [&](const PassengerLook& wanted) { return wanted.HasSameFaceAs(look); });
}

// Null stands both for a role without a target item and for a target that is refused, and Generate
// sets hasBingoItem from it. A planted eccentric has no item here and so does not set that flag.
Task<ItemPtr> PassengerGenerator::GetBingoItem(PassengerRole role) const {
    const items::ItemEntry& item = role.bingoTarget.item;
    if (!item) co_return nullptr;
    // IsCriminal also holds for terrorists, so they may carry an illegal target.
    if (item->IsIllegal() && !role.IsCriminal()) {
        Log::Info("Cannot add illegal bingo target target to innocent passenger");
        co_return nullptr;
    }
    co_return co_await passengerItems_.GetItemFor(item->id);
}

Task<std::vector<ItemPtr>> PassengerGenerator::GetRandomPassengerItems(PassengerRole role, ItemPtr bingoItem,
                                                                       bool hasSabotage) const {
    // The upper bound is exclusive, so this gives 1 to 5. It is a goal for the fillers and no cap:
    // with a total of 1, an illegal item and a bingo item still make two.
    const int total = WaveDraws::Range(1, MaxPocketItems + 1);
    items::ItemQuery fillers{.invalidCategories = ExcludedFromFillers(role), .invalidItems = stock_.bingoItems};
    // Only a criminal may turn out to have a second one.
    if (!hasSabotage || !role.IsCriminal()) fillers.invalidCategories.push_back(Sabotage);

    std::vector<ItemPtr> pockets;
    if (role.Shows(PassengerIllegalSpot::BodyItem)) pockets.push_back(PickFrom(stock_.illegalItems));
    if (role.bombSpot == PassengerBombSpot::HiddenBody) {
        pockets.push_back(co_await GetLegalItemWithHiddenBomb(HiddenContainer, fillers.invalidCategories));
    }
    if (bingoItem) pockets.push_back(bingoItem);
    // A sabotage gives way when the planted items already reach the total, for example a total of
    // 1 with a bingo item.
    if (hasSabotage && std::ssize(pockets) < total) pockets.push_back(co_await passengerItems_.GetSabotage());
    while (std::ssize(pockets) < total) pockets.push_back(co_await passengerItems_.GetRandomPassengerItem(fillers));

    // Without the shuffle the planted items would come before the fillers and give themselves away
    // by their place.
    co_return RandomizeList(pockets);
}

Task<std::vector<items::LuggageItem>> PassengerGenerator::GetRandomLuggageItems(PassengerRole role,
                                                                                ItemPtr requiredItem,
                                                                                bool hasSabotage) const {
    items::ItemQuery fillers{.invalidCategories = ExcludedFromFillers(role), .validCategories = role.luggageCategories};
    // A match's suitcase never has a sabotage among its fillers; elsewhere the packing rules it out unless the
    // passenger carries one.
    if (role.drawsSabotagePlace) fillers.invalidCategories.push_back(Sabotage);
    // The required item may be null.
    co_return co_await luggage_.Generate(std::move(fillers), std::move(requiredItem), hasSabotage);
}

// Relies on stock_.bomb, which the wave builder fetches only for the bomb waves and for matches.
Task<ItemPtr> PassengerGenerator::GetLegalItemWithHiddenBomb(items::PassengerItemCategory container,
                                                             Categories invalidCategories) const {
    const auto item = co_await passengerItems_.GetRandomPassengerItem(
        {.invalidCategories = std::move(invalidCategories), .validCategories = Categories{container}});
    // The bomb goes into the very object that the service returned, before the passenger gets it.
    item->AddHiddenItem(stock_.bomb);
    co_return item;
}

}  // namespace velmora::waves
