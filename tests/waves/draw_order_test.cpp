#include <deque>

#include "waves/chance.h"
#include "waves/waves_test.h"

namespace velmora::waves {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// Notes each draw by its range ("2-6" for a whole number from 2 to 5, "key" for one from 0 to 1). Every chance
/// fails, the given answers come first, and the other draws walk through their ranges.
struct ScriptedDraws final : foundation::IRandomValuesService {
    float GetValue() override {
        drawn.push_back("key");
        return 0.5f;
    }
    int GetValueBetween(int min, int max) override {
        drawn.push_back(fmt::format("{}-{}", min, max));
        if (!answers.empty()) return std::exchange(answers, {answers.begin() + 1, answers.end()}).front();
        if (min == 0 && max == 100) return 99;
        return min + int(drawn.size()) % std::max(max - min, 1);
    }

    /// Where the first draw of this range stands from `from` on, or the end.
    std::size_t Find(std::string_view range, std::size_t from = 0) const {
        return std::find(drawn.begin() + std::ptrdiff_t(from), drawn.end(), range) - drawn.begin();
    }
    std::vector<std::string> From(std::size_t at, std::size_t count) const {
        return {drawn.begin() + std::ptrdiff_t(at), drawn.begin() + std::ptrdiff_t(std::min(at + count, drawn.size()))};
    }

    std::deque<int> answers;
    std::vector<std::string> drawn;
};

class DrawOrder : public WavesTest {
protected:
    PassengerPtr Generate(PassengerRole role) {
        WaveStock stock{.wanted = {},
                        .illegalItems = Await(passengerItems->GetRandomIllegalItems(8, {}).ToObservable())};
        for (int id = 0; id < 6; ++id) stock.wanted.push_back(looks.GeneratePassengerTemplate(Body::Male));
        PassengerGenerator generator(looks, *passengerItems, luggage, stock);

        const WaveDraws::Scripted scripted(draws);
        return Await(generator.Generate(0, std::move(role)).ToObservable());
    }
    WaveData BuildScripted(WaveType type) {
        const WaveDraws::Scripted scripted(draws);
        return Build(type);
    }

    ScriptedDraws draws;
    std::shared_ptr<PassengerItemsService> passengerItems = WavesProvider::PassengerItemsService();
    PassengerTemplateFactory looks{CharacterProvider::CharacterThemeRepository(), WavesProvider::GameModeRepository()};
    LuggageGenerationService luggage{items::PassengerItemsProvider::GetItemShapes(), passengerItems};
};

TEST_F(DrawOrder, ALookDrawsItsThemeSexAndOddsBeforeItsSkinAndParts) {
    {
        const WaveDraws::Scripted scripted(draws);
        const PassengerLook woman = looks.GeneratePassengerTemplate();
        EXPECT_FALSE(woman.IsMale());
    }
    // Theme, sex, skin, then torso, pants, shoes, eyebrows, head, hands and the hair that every woman has.
    EXPECT_THAT(draws.drawn,
                ElementsAre("0-1", "0-100", "0-5", "0-8", "0-6", "0-5", "0-4", "0-10", "0-2", "0-2", "0-12"));

    draws.drawn.clear();
    {
        const WaveDraws::Scripted scripted(draws);
        const PassengerLook man = looks.GeneratePassengerTemplate(Body::Male);
        EXPECT_FALSE(man.HasHair() || man.HasBeard());
    }
    // A wished-for sex is not drawn; the odds of hair and beard come before the skin, and lost ones take no part.
    EXPECT_THAT(draws.drawn,
                ElementsAre("0-1", "0-100", "0-100", "0-5", "0-8", "0-5", "0-4", "0-5", "0-10", "0-2", "0-1"));
}

TEST_F(DrawOrder, ACriminalDrawsHisCrimeThenHisLookThenPocketsSuitcaseHeadgearAndLastHisMood) {
    // A pocket and a face: the clothes of the wanted man, one thing in the pockets.
    draws.answers = {0, 0, 0, 0, 0, 1};
    const auto criminal = Generate({.illegalSpotsToDraw = 2, .isCriminal = true, .drawsStubbornness = true});
    EXPECT_TRUE(criminal->hasIllegalItem && criminal->hasIllegalFace && !criminal->hasIllegalLuggage);
    EXPECT_EQ(criminal->wearItems.size(), 1u);

    EXPECT_THAT(draws.From(0, 13), ElementsAre("0-3", "0-2", "0-8", "0-5", "0-4", "1-6", "0-8", "key", testing::_,
                                               "key", "key", "key", "key"));
    // The suitcase ends with the turns of its last filler; the headgear's odds and the mood follow.
    const auto tail =
        std::find_if(draws.drawn.rbegin(), draws.drawn.rend(), [](const auto& d) { return d != "0-100"; });
    EXPECT_EQ(*tail, "key");
    EXPECT_GE(tail - draws.drawn.rbegin(), 7);
    EXPECT_EQ(std::count(draws.drawn.begin(), draws.drawn.end(), "0-100"), tail - draws.drawn.rbegin());
}

TEST_F(DrawOrder, TheSuitcasesIllegalItemIsDrawnWithTheCrimeAndPackedFirstAtARandomCell) {
    draws.answers = {2};
    const auto criminal = Generate({.illegalSpotsToDraw = 1, .isCriminal = true, .drawsStubbornness = true});
    ASSERT_TRUE(criminal->hasIllegalLuggage);
    EXPECT_TRUE(criminal->luggageItems.front().itemData->HasCategory(items::PassengerItemCategory::Illegal));

    // The spot, the item from the pool, and then the fresh look begins with its theme.
    EXPECT_THAT(draws.From(0, 4), ElementsAre("0-3", "0-8", "0-1", "0-100"));
    const auto pockets = draws.Find("1-6");
    auto packing = pockets + 1;
    while (draws.drawn.at(packing) == "key") ++packing;
    EXPECT_THAT(draws.From(packing, 6), ElementsAre("0-3", "0-4", "key", "key", "key", "key"));
}

TEST_F(DrawOrder, AWaveCountsItsPassengersAfterTheWantedFacesAndABombWaveBefore) {
    SetWaveNumber(0);
    BuildScripted(WaveType::BaseGameplay);
    const auto counts = draws.Find("4-6");
    EXPECT_EQ(std::count(draws.drawn.begin(), draws.drawn.begin() + std::ptrdiff_t(counts), "0-10"), 6)
        << "six wanted heads first";
    // Then the criminals, the part of the board nobody carries, and the first criminal's three spots.
    EXPECT_THAT(draws.From(counts, 6), ElementsAre("4-6", "1-2", "2-6", "0-3", "0-2", "0-1"));

    draws.drawn.clear();
    BuildScripted(WaveType::SentrovaGameplay);
    EXPECT_THAT(draws.From(0, 2), ElementsAre("4-6", "1-2"));
    const auto decoys = draws.Find("2-6");
    EXPECT_EQ(std::count(draws.drawn.begin(), draws.drawn.begin() + std::ptrdiff_t(decoys), "0-10"), 6);
    // The first terrorist begins with his bomb's spot.
    EXPECT_THAT(draws.From(decoys + 1, 1), ElementsAre("0-4"));
}

}  // namespace
}  // namespace velmora::waves
