/*
 * Builds waves under many modes, skins, toggles, bingo cards and seeds, and checks that they are
 * fair and hold what the settings call for. The free functions judge a finished wave: the face and
 * board comparisons feed ExpectFair, which the seeded tests apply to each wave they build. Other
 * tests change a few settings on the shared fixture, build, and count passengers by what they
 * carry. The suitcase tests go past the builder and call the luggage service directly. Settings
 * must be in place before a build starts, since the card, toggles and special passengers are
 * shared objects.
 */
#include "engine/core/random.h"
#include "engine/render/box.h"
#include "engine/render/model_data.h"
#include "passengers/api/passenger_events.h"
#include "round/progression/progression_service.h"
#include "waves/waves_test.h"

namespace velmora::waves {
namespace {

using enum WaveType;
using items::ItemPtr;
using Category = items::PassengerItemCategory;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr auto Sabotages = app_services::FeatureTogglesIds::IsSabotagesEnabled;

/// As the player sees them at the desk and on the board: a character is himself in any clothes.
bool HasSameFace(PassengerLook a, PassengerLook b) {
    if (a.theme->name != b.theme->name) return false;
    // For a fixed character the name settles it, so his body, skin and parts are not compared.
    if (a.theme->isFixed) return true;
    // Both looks are passed by value, so erasing the clothes leaves the wave's own passengers
    // untouched.
    for (const auto clothes : {BodyPart::Torso, BodyPart::Pants, BodyPart::Shoes}) {
        a.parts.erase(clothes);
        b.parts.erase(clothes);
    }
    return a.body == b.body && a.skinTone == b.skinTone && a.parts == b.parts;
}

bool IsWanted(const WaveData& wave, const PassengerData& passenger) {
    return std::ranges::any_of(wave.criminalsData, [&](const auto& wanted) { return HasSameFace(*wanted, passenger); });
}

// Compares the items and not the pointers, so another object that equals one on the board counts
// as shown.
bool IsOnBoard(const WaveData& wave, const ItemPtr& item) {
    return std::ranges::any_of(wave.waveIllegalItems, [&](const ItemPtr& shown) { return *shown == *item; });
}

bool Has(const PassengerData& passenger, std::string_view name) {
    return std::ranges::any_of(passenger.GetAllItems(),
                               [&](const ItemPtr& item) { return item->GetItemName() == name; });
}

// The matcher may also be a pointer to a member, such as &PassengerData::isCriminal, since
// std::function can call those on a passenger.
int Count(const WaveData& wave, const std::function<bool(const PassengerData&)>& matches) {
    return int(std::ranges::count_if(wave.passengersData, [&](const auto& passenger) { return matches(*passenger); }));
}

int CountWith(const WaveData& wave, Category category) {
    return Count(wave, [&](const auto& passenger) { return passenger.HasItemCategory(category); });
}

// Gathers the cells that the packed items cover and compares them with the whole grid of 3 rows by
// 4 columns. A gap makes the list too short and an overlap leaves a cell in it twice, so either
// one fails.
void ExpectFullSuitcase(const PassengerData& passenger) {
    std::vector<items::Cell> covered;
    for (const auto& packed : passenger.luggageItems)
        std::ranges::copy(packed.GetCoveredCells(), back_inserter(covered));
    std::ranges::sort(covered);

    std::vector<items::Cell> expected;
    // Index 7 stands for row 1, column 3. Without a suitcase the loop ends at once, and the
    // passenger must have nothing packed.
    for (int i = 0; passenger.hasLuggage && i < 12; ++i) expected.push_back({i / 4, i % 4});
    EXPECT_EQ(covered, expected);
}

// The rules that hold for a wave of any type: a full board, six wanted people, and passengers
// whose guilt can be read from the board.
void ExpectFair(const WaveData& wave) {
    // A set drops repeated ids, so a size of 12 means twelve different items.
    std::set<int> board;
    for (const auto& item : wave.waveIllegalItems) board.insert(item->GetId());
    EXPECT_EQ(board.size(), 12u);
    EXPECT_EQ(wave.criminalsData.size(), 6u);

    for (const auto& passenger : wave.passengersData) {
        ExpectFullSuitcase(*passenger);
        const auto illegal = passenger->GetIllegalItems();
        // A bomb is illegal without being shown on the board.
        for (const auto& item : illegal) EXPECT_TRUE(item->HasCategory(Category::Bomb) || IsOnBoard(wave, item));
        // Guilt has to match in both directions: no criminal without an illegal item or face, and
        // no innocent with either.
        EXPECT_EQ(passenger->isCriminal, !illegal.empty() || passenger->hasIllegalFace);
        // A criminal whose face is not marked illegal is left out of both checks, so his likeness
        // to a wanted person is not judged here.
        if (passenger->hasIllegalFace) EXPECT_TRUE(IsWanted(wave, *passenger)) << passenger->id;
        if (!passenger->isCriminal) EXPECT_FALSE(IsWanted(wave, *passenger)) << passenger->id;
        EXPECT_FALSE(passenger->HasItemCategory(Category::CaringObject));
        EXPECT_LE(std::ssize(passenger->wearItems), PassengerData::MaxCarryItems);
    }
}

class WaveBuilder : public WavesTest {
protected:
    static round::CharacterThemes Pirates() {
        return {FixedTheme("captain"), FixedTheme("cook"), FixedTheme("lookout")};
    }
};

TEST_F(WaveBuilder, ThousandsOfSeededWavesAreFair) {
    constexpr std::array Types{BaseGameplay, BaseMechanicsFTUE, SentrovaGameplay, SentrovaFTUE, Multiplayer};
    constexpr std::array Modes{GameMode::Classic, GameMode::Skinned, GameMode::Multiplayer};
    constexpr std::array Skins{"Classic", "SentrovaGuard", "Zombie"};

    // Holding on to each wave keeps its templates loaded, which spares the next ones their frames.
    std::vector<WaveData> waves;
    int innocents = 0, lookalikes = 0;
    // Stops at the first unfair wave, so the trace names the seed that produced it.
    for (int seed = 0; seed < 2500 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        // The mode changes every 250 seeds and the skin every 750. Seed 1000 gives 1000 / 250 % 3
        // = 1, the skinned mode, and 1000 / 750 % 3 = 1, the guard skin. All nine pairs are met by
        // seed 2249.
        if (seed % 250 == 0) Play(Modes[seed / 250 % 3], Skins[seed / 750 % 3]);
        // Seeded before the settings are drawn, because they come from the same random source and
        // must be repeatable too.
        Random::Seed(seed);
        SetWaveNumber(Random::Range(0, 6));
        toggles.Set(Sabotages, Random::Range(0, 2));
        special->themes = Pirates();
        // Leaves 0 to 3 pirates. With 0 the group is still set, but empty.
        special->themes->resize(Random::Range(0, 4));
        // The card is shared by all rounds, so the targets of the last one have to go first.
        card->targets.clear();
        if (Random::Range(0, 2)) card->AddEccentric("7");
        for (const auto name : {"snake", "chainsaw", "donut", "ukulele"}) {
            if (Random::Range(0, 3) == 0) card->AddItem(name);
        }

        // Five types go evenly into the 250 seeds of a block, so each type meets each pair of mode
        // and skin.
        const WaveData wave = Build(Types[seed % Types.size()]);
        ExpectFair(wave);
        innocents += Count(wave, [](const auto& passenger) { return !passenger.isCriminal; });
        lookalikes +=
            Count(wave, [&](const auto& passenger) { return !passenger.isCriminal && IsWanted(wave, passenger); });
        if (seed < 50) waves.push_back(wave);
    }
    // Without innocents the count of lookalikes would be 0 for no good reason.
    EXPECT_GT(innocents, 0);
    EXPECT_EQ(lookalikes, 0);
}

TEST_F(WaveBuilder, OnlyAFaceCriminalWearsAFaceOfTheBoardWithTheShippedCharacters) {
    const auto shipped = passengers::PassengerProvider::EccentricPassengerRepository();
    shipped->LoadPointers();
    // Replaces the fixture's single test character with the shipped ones for the builds below.
    UseEccentrics([shipped] { return shipped; });
    const auto groups = round::ProgressionPassengerRepository().GetAllValidPointers();
    constexpr std::array Types{BaseGameplay, SentrovaGameplay, Multiplayer};
    constexpr std::array Modes{GameMode::Classic, GameMode::Sentrova, GameMode::Skinned, GameMode::Multiplayer};

    std::vector<WaveData> waves;
    // The local count hides the fixture's member of the same name, which is why the loop reaches
    // that one through "this".
    int planted = 0, special = 0;
    for (int seed = 0; seed < 1500 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        // Seed 500 gives mode 500 / 100 % 4 = 1, the bomb mode, and 500 / 400 % 2 = 1, the guard
        // skin.
        if (seed % 100 == 0) Play(Modes[seed / 100 % Modes.size()], seed / 400 % 2 ? "SentrovaGuard" : "Classic");
        Random::Seed(seed);
        SetWaveNumber(Random::Range(0, 8));
        toggles.Set(Sabotages, Random::Range(0, 2));
        // A whole group just after its unlock, or one of its passengers.
        this->special->themes = groups[Random::Range(0, int(groups.size()))].passengers;
        if (Random::Range(0, 2)) this->special->themes->resize(1);
        card->targets.clear();
        // The characters are numbered from 1, so the last id equals the count.
        for (int id = 1; id <= shipped->Count(); ++id) {
            if (Random::Range(0, 3) == 0) card->AddEccentric(fmt::format("{}", id));
        }
        if (Random::Range(0, 2)) card->AddItem("snake");

        const WaveData wave = Build(Types[seed % Types.size()]);
        ExpectFair(wave);
        // A planted character has an id that the shipped repository knows. The second count takes
        // in all special passengers, so the difference between the two is those who came with the
        // progression.
        planted += Count(wave, [&](const auto& p) { return shipped->GetTheme(p.eccentricId) != nullptr; });
        special += Count(wave, [](const auto& p) { return p.IsEccentric(); });
        if (seed < 50) waves.push_back(wave);
    }
    // Both kinds must turn up often, or the fairness checks would have said little about them.
    EXPECT_GT(planted, 500);
    EXPECT_GT(special - planted, 500);
}

TEST_F(WaveBuilder, BasicTrainingTeachesOneCrimeAtATimeAndLeavesTheSpecialWavePending) {
    special->themes = Pirates();
    const WaveData wave = Build(BaseMechanicsFTUE);

    std::vector<std::string> lessons;
    for (const auto& p : wave.passengersData) {
        // Turns each passenger into a short line, such as "face stubborn -" for a stubborn
        // criminal with a wanted face and no suitcase.
        lessons.push_back(fmt::format("{}{}{}{}{}", p->hasIllegalItem ? "pocket " : "",
                                      p->hasIllegalLuggage ? "packed " : "", p->hasIllegalFace ? "face " : "",
                                      p->isStubborn ? "stubborn " : "", p->hasLuggage ? "case" : "-"));
        if (p->isCriminal) EXPECT_TRUE(IsWanted(wave, *p));
    }
    EXPECT_THAT(lessons, ElementsAre("pocket -", "packed case", "face stubborn -", "case"));
    // The special passengers are still waiting, so the training has not used them up.
    EXPECT_TRUE(special->themes);
}

TEST_F(WaveBuilder, BombTrainingHidesOneBombCarriesOneAndEndsWithFood) {
    const auto passengers = Build(SentrovaFTUE).passengersData;
    ASSERT_EQ(passengers.size(), 3u);

    const ItemPtr container = passengers[0]->luggageItems.front().itemData;
    EXPECT_TRUE(container->HasCategory(Category::FTUEHiddenContainer));
    EXPECT_TRUE(passengers[0]->HasItemCategory(Category::Bomb));
    // The bomb is among his items but not visible in the suitcase, so it has to be inside the
    // container.
    EXPECT_FALSE(passengers[0]->HasVisibleBombInLuggage());
    EXPECT_FALSE(passengers[0]->HasItemCategory(Category::Food));
    EXPECT_TRUE(passengers[1]->IsCarryItemABomb());
    for (const auto& packed : passengers[2]->luggageItems) EXPECT_TRUE(packed.itemData->HasCategory(Category::Food));
}

TEST_F(WaveBuilder, ThreeInFiveOfABombWaveAreTerroristsAndItsWantedListKeepsItsOrder) {
    // Three fifths, rounded to the nearest whole number: 4 passengers give 2.4 and so 2
    // terrorists, while 6 give 3.6 and so 4.
    const std::map<int, int> terroristsAmong{{4, 2}, {5, 3}, {6, 4}, {7, 4}, {8, 5}, {9, 5}, {10, 6}};
    for (int i = 0; i < 30; ++i) {
        SetWaveNumber(i % 6);
        const WaveData wave = Build(SentrovaGameplay);
        // A wave of fewer than 4 or more than 10 passengers makes at() throw, so the size is
        // checked as well.
        EXPECT_EQ(CountWith(wave, Category::Bomb), terroristsAmong.at(int(wave.passengersData.size())));
        // The wanted list has to stay sorted by id, with a man first and a woman second.
        EXPECT_TRUE(std::ranges::is_sorted(wave.criminalsData, {}, &PassengerData::id));
        EXPECT_TRUE(wave.criminalsData[0]->IsMale() && !wave.criminalsData[1]->IsMale());
    }
}

TEST_F(WaveBuilder, AMatchHasTerroristsOnlyWithTheGuardSkinAndSabotagesOnlyWhenEnabled) {
    Play(GameMode::Multiplayer);
    toggles.Set(Sabotages, true);
    const WaveData classic = Build(Multiplayer);
    EXPECT_EQ(classic.passengersData.size(), 20u);
    // The three flags add up as 0 or 1 each, so this counts the criminals with exactly two crimes.
    EXPECT_EQ(
        Count(classic, [](const auto& p) { return p.hasIllegalFace + p.hasIllegalItem + p.hasIllegalLuggage == 2; }),
        5);
    EXPECT_EQ(CountWith(classic, Category::Bomb), 0);
    // A criminal whose pockets are full goes without his.
    EXPECT_THAT(CountWith(classic, Category::Sabotage), testing::AllOf(testing::Ge(5), testing::Le(7)));

    // The toggle is turned off along with the change of skin, so this second wave covers both
    // opposite cases.
    Play(GameMode::Multiplayer, "SentrovaGuard");
    toggles.Set(Sabotages, false);
    const WaveData guard = Build(Multiplayer);
    EXPECT_EQ(CountWith(guard, Category::Bomb), 6);
    EXPECT_EQ(Count(guard, &PassengerData::isCriminal), 6);
    EXPECT_EQ(CountWith(guard, Category::Sabotage), 0);
}

TEST_F(WaveBuilder, ASkinBringsItsItemsOnlyToTheSkinnedModeAndItsThemesToMatchesToo) {
    // Gives two answers for a mode: whether anybody carries the skin's item, and whether the first
    // passenger wears one of its themes.
    const auto play = [&](GameMode mode) {
        Play(mode, "Zombie");
        const WaveData wave = Build(Multiplayer);
        const bool hasBrains = Count(wave, [](const auto& passenger) { return Has(passenger, "brain"); }) > 0;
        return std::pair(hasBrains, wave.passengersData[0]->theme->name.starts_with("zombie"));
    };
    EXPECT_EQ(play(GameMode::Classic), std::pair(false, false));
    EXPECT_EQ(play(GameMode::Multiplayer), std::pair(false, true));
    EXPECT_EQ(play(GameMode::Skinned), std::pair(true, true));
}

TEST_F(WaveBuilder, PlantsEachBingoTargetOnceAndSkipsThoseThatNoLongerExist) {
    // The last of these names no existing item and "99" no existing character. Both must be
    // skipped with a warning, in this order.
    for (const auto name : {"snake", "ukulele", "gramophone"}) card->AddItem(name);
    card->AddEccentric("7");
    card->AddEccentric("99");
    const WaveData wave = Build(BaseGameplay);

    // An illegal target must also be on the board, where it takes the last place.
    EXPECT_EQ(wave.waveIllegalItems.back()->GetItemName(), "snake");
    EXPECT_EQ(Count(wave, [](const auto& p) { return Has(p, "snake"); }), 1);
    EXPECT_EQ(Count(wave, [](const auto& p) { return p.hasBingoItem && Has(p, "ukulele"); }), 1);
    // Two of the three items exist, so two passengers carry the mark.
    EXPECT_EQ(Count(wave, &PassengerData::hasBingoItem), 2);
    EXPECT_EQ(Count(wave, [&](const auto& p) { return p.eccentricId == "7" && p.theme == eccentrics->theme; }), 1);
    EXPECT_THAT(Logged(LogType::Warning), ElementsAre(HasSubstr("gramophone"), HasSubstr("99")));
}

TEST_F(WaveBuilder, TheGameBuilderMadeBeforeTheBingoStartUpStillPlantsTheCardsTargets) {
    // The game's own builder, asked for before the bingo start-up has handed over its card.
    Provider::Set<IWaveBuilderService>(nullptr);
    const auto early = WavesProvider::WaveBuilderService();
    // Building without a card has to work, planting nothing and leaving a note in the log.
    const auto withoutCard = Await(early->BuildWave(BaseGameplay));
    EXPECT_EQ(Count(withoutCard, &PassengerData::hasBingoItem), 0);
    EXPECT_THAT(Logged(LogType::Log), testing::Contains(HasSubstr("No bingo start-up has run")));

    card->AddItem("ukulele");
    WavesProvider::SetBingoWaveService(card);
    // The same builder must still be in use, which shows that the late card reached it without a
    // new one being made.
    EXPECT_EQ(WavesProvider::WaveBuilderService(), early);
    EXPECT_EQ(Count(Await(early->BuildWave(BaseGameplay)), &PassengerData::hasBingoItem), 1);
}

TEST_F(WaveBuilder, ACardFullOfIllegalItemsStillGivesAFairWave) {
    const auto illegal = items::PassengerItemsProvider::PassengerItemsRepository()->GetAllIllegalItemsExceptBomb();
    // Twelve targets are as many as the board has places, so the card alone could fill it.
    for (int i = 0; i < 12; ++i) card->AddItem(illegal[i]->itemName);
    ExpectFair(Build(BaseGameplay));
}

TEST_F(WaveBuilder, OverlappingBuildsDoNotDisturbEachOther) {
    const auto builder = WavesProvider::WaveBuilderService();
    // Both builds are under way before either is awaited, so anything they shared while running
    // could spoil one of the waves.
    const auto first = builder->BuildWave(Multiplayer);
    const auto second = builder->BuildWave(Multiplayer);
    ExpectFair(Await(first));
    ExpectFair(Await(second));
}

TEST_F(WaveBuilder, ASabotageThatFindsNoRoomIsLeftOut) {
    toggles.Set(Sabotages, true);
    items::PassengerItemPointer trunk{.itemName = "trunk"};
    // The trunk covers all twelve cells, so nothing else can fit beside it.
    for (int i = 0; i < 12; ++i) trunk.shape.cells.push_back({i / 4, i % 4});
    const auto required =
        std::make_shared<items::PassengerItemData>(std::make_shared<items::PassengerItemPointer>(trunk), nullptr);

    const LuggageGenerationService luggage(items::PassengerItemsProvider::GetItemShapes(),
                                           WavesProvider::PassengerItemsService());
    // A sabotage is asked for as well, yet the single item in the result is the required trunk.
    EXPECT_EQ(Await(luggage.Generate({}, required, true).ToObservable()).size(), 1u);
}

TEST_F(WaveBuilder, ASuitcaseLeavesSabotagesOutOfItsFillersOnlyWhenItCarriesNone) {
    toggles.Set(Sabotages, true);
    const LuggageGenerationService luggage(items::PassengerItemsProvider::GetItemShapes(),
                                           WavesProvider::PassengerItemsService());
    // The most sabotages found in one suitcase, counted only over the even-numbered ones that ask
    // for one.
    int mostWithOne = 0;
    for (int suitcase = 0; suitcase < 300 && !HasFailure(); ++suitcase) {
        const bool carriesOne = suitcase % 2 == 0;
        const auto packed = Await(luggage.Generate({}, nullptr, carriesOne).ToObservable());
        const int sabotages = int(std::ranges::count_if(
            packed, [](const auto& item) { return item.itemData->HasCategory(Category::Sabotage); }));
        if (!carriesOne) EXPECT_EQ(sabotages, 0);
        // The sabotage that was asked for is packed before the fillers, so it comes first in the
        // list.
        if (carriesOne) EXPECT_TRUE(packed.front().itemData->HasCategory(Category::Sabotage));
        if (carriesOne) mostWithOne = std::max(mostWithOne, sabotages);
    }
    EXPECT_GT(mostWithOne, 1) << "the fillers beside a sabotage may be sabotages too";
}

/// What an item's model takes of each cell of the suitcase, seen from above, as it lies there.
std::map<items::Cell, Box> Footprint(const items::LuggageItem& packed) {
    const auto model = LoadModel("items/" + packed.itemData->GetItemName());
    const Pose pose = packed.GetLocalPose();
    std::map<items::Cell, Box> taken;
    for (const auto& vertex : model->mesh.vertices) {
        const Vec3 at = pose.position + pose.rotation * vertex.position;
        // Rounds to the nearest cell, counted in steps of the cell spacing: 1.4 steps along x is
        // column 1. Rows run towards negative z, so -2 steps along z is row 2.
        const auto nearest = [](float metres) { return int(std::lround(metres / items::ShapeConstants::Offset)); };
        const items::Cell cell{-nearest(at.z), nearest(at.x)};
        const Vec2 point(at.x, at.z);
        // The first vertex in a cell starts a box without size, and later ones in that cell
        // stretch it.
        const auto [slot, added] = taken.try_emplace(cell, Box{point, point});
        if (!added) slot->second = {glm::min(slot->second.min, point), glm::max(slot->second.max, point)};
    }
    return taken;
}

TEST_F(WaveBuilder, PackedItemsNeverOverlap) {
    const LuggageGenerationService luggage(items::PassengerItemsProvider::GetItemShapes(),
                                           WavesProvider::PassengerItemsService());
    toggles.Set(Sabotages, true);
    for (int suitcase = 0; suitcase < 400 && !HasFailure(); ++suitcase) {
        // Every other suitcase carries a sabotage, so both ways of packing are tried.
        const auto packed = Await(luggage.Generate({}, nullptr, suitcase % 2 == 0).ToObservable());
        ASSERT_FALSE(packed.empty());
        std::vector<std::map<items::Cell, Box>> footprints;
        for (const auto& item : packed) footprints.push_back(Footprint(item));
        for (std::size_t a = 0; a < packed.size(); ++a) {
            // Starting after the first item compares each pair once and never an item with itself.
            for (std::size_t b = a + 1; b < packed.size(); ++b) {
                for (const auto& [cell, box] : footprints[a]) {
                    const auto other = footprints[b].find(cell);
                    // A cell that just one of the two items reaches can't hold an overlap.
                    if (other == footprints[b].end()) continue;
                    // Sharing a cell is allowed. The pair fails only when the boxes that their
                    // vertices span within that cell overlap.
                    EXPECT_TRUE(box.Within(other->second).IsEmpty())
                        << packed[a].itemData->GetItemName() << " and " << packed[b].itemData->GetItemName()
                        << " share cell " << cell.row << ", " << cell.col;
                }
            }
        }
    }
}

TEST_F(WaveBuilder, AHelmetIsWornAloneAndFakesOnlyWhereNothingGrows) {
    using enum items::WearableType;
    std::set<items::WearableType> seen;
    for (int i = 0; i < 10; ++i) {
        for (const auto& passenger : Build(Multiplayer).passengersData) {
            std::set<items::WearableType> worn;
            // The type is dereferenced unchecked, so each item in this list is taken to have one.
            for (const auto& item : passenger->wearableItems) worn.insert(*item->GetWearableType());
            EXPECT_FALSE(worn.contains(Helmet) && worn.size() > 1);
            EXPECT_FALSE(worn.contains(Mask) && (worn.contains(Glasses) || worn.contains(Beard)));
            // A fake grows only on a bare spot, so false hair rules out real hair, and a false
            // beard needs a man without one.
            EXPECT_FALSE(worn.contains(Hair) && passenger->HasHair());
            EXPECT_FALSE(worn.contains(Beard) && (passenger->HasBeard() || !passenger->IsMale()));
            // Merging moves the types out of this passenger's set, so it has to come after the
            // checks.
            seen.merge(worn);
        }
    }
    // All ten types must have been worn by somebody across the ten waves, or the rules above could
    // hold for want of headgear.
    EXPECT_EQ(seen.size(), 10u);
}

TEST_F(WaveBuilder, ANewWaveFollowsModeAndTrainingAndIsCurrentBeforeItIsAnnounced) {
    // Reads the current wave at the moment of the announcement, so a wave stored too late would
    // leave the name of the one before it.
    const auto& current = Record(WavesProvider::OnSpawnNewWaveEvent().Select(
        [] { return WavesProvider::GetWaveService()->GetCurrentWave().GetName(); }));
    const auto create = [&](GameMode mode, bool basicsDone, bool bombsDone) {
        Play(mode);
        return Await(WavesProvider::CreateNewWave()->Execute(basicsDone, bombsDone)).waveType;
    };
    EXPECT_EQ(create(GameMode::Classic, false, true), BaseMechanicsFTUE);
    // The missing bomb training does not matter outside the bomb mode, nor do the missing basics
    // matter within it, as the fourth call shows.
    EXPECT_EQ(create(GameMode::Skinned, true, false), BaseGameplay);
    EXPECT_EQ(create(GameMode::Sentrova, true, false), SentrovaFTUE);
    EXPECT_EQ(create(GameMode::Sentrova, false, true), SentrovaGameplay);
    // Training flights take a number too, so the second and fourth waves are 02 and 04.
    EXPECT_THAT(current, ElementsAre("TRAINING", "FLIGHT AB02", "TRAINING", "FLIGHT AB04"));
}

TEST_F(WaveBuilder, AWaveArrivesOnALaterFrameEvenWhenEverythingIsLoaded) {
    Random::Seed(1);
    std::vector<WaveData> loaded;
    // Twenty waves are kept alive so that their templates stay loaded and the build below has
    // little or nothing to wait for.
    for (int i = 0; i < 20; ++i) loaded.push_back(Build(Multiplayer));

    const auto& arrived = Record(WavesProvider::WaveBuilderService()->BuildWave(BaseGameplay).AsUnit());
    // Nothing may arrive during the call itself, and a single step must then be enough.
    EXPECT_TRUE(arrived.empty());
    Step();
    EXPECT_EQ(arrived.size(), 1u);
}

TEST_F(WaveBuilder, AFailedBuildIsReportedAndNeitherStoredNorAnnounced) {
    // Makes the loading of item templates fail, which shows in the item path within the reported
    // exception.
    templatesLoad = false;
    const auto& announced = Record(WavesProvider::OnSpawnNewWaveEvent());
    WavesProvider::CreateNewWave()->Execute(true, true).Subscribe(subscriptions);
    Advance(1s);

    EXPECT_THAT(TakeExceptions(), testing::Contains(HasSubstr("items/")));
    EXPECT_TRUE(announced.empty());
    // Zero is the number from before any wave, so the failed one was not stored.
    EXPECT_EQ(WavesProvider::GetWaveService()->GetCurrentWave().waveNumber, 0);
}

}  // namespace
}  // namespace velmora::waves
