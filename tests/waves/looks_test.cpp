/*
 * Checks how looks are drawn from weighted themes, how theme files are refused, and how a look or
 * special character survives being turned into a network record and back. Factories made from
 * hand-written themes isolate the drawing rules, while the network tests take passengers from
 * built waves and resolve them against the shared theme repository. A record that can't be
 * resolved has to yield an empty result.
 */
#include "waves/api/network_passenger_data.h"
#include "waves/looks/character_theme_repository.h"
#include "waves/looks/theme_file.h"
#include "waves/waves_test.h"

namespace velmora::waves {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Looks : public WavesTest {
protected:
    static ContentNode File(std::string_view text) { return {Json::Parse(text), "file"}; }

    // Puts the given themes into a single group under the default skin, so nothing but their
    // weights and contents decides a draw.
    static PassengerTemplateFactory FactoryOf(std::vector<WeightedCharacterTheme> themes) {
        std::vector<CharacterThemeGroup> groups{{commerce::SkinsProvider::DefaultSkin(), std::move(themes)}};
        return {std::make_shared<CharacterThemeRepository>(groups, commerce::SkinsProvider::GetSkinsRepository()),
                WavesProvider::GameModeRepository()};
    }

    std::shared_ptr<ICharacterThemeRepository> themes = CharacterProvider::CharacterThemeRepository();
};

TEST_F(Looks, ThemesAreDrawnByWeight) {
    const auto factory = FactoryOf({{0, FixedTheme("never")}, {1, FixedTheme("rare")}, {3, FixedTheme("common")}});
    std::map<std::string, int> drawn;
    for (int i = 0; i < 2000; ++i) ++drawn[factory.GeneratePassengerTemplate().theme->name];
    EXPECT_EQ(drawn["never"], 0);
    // The weights add up to 4, so "rare" is expected in 2000 * 1/4 = 500 draws. The standard
    // deviation is about 19, which makes 60 roughly three of them.
    EXPECT_NEAR(drawn["rare"], 500, 60);
}

TEST_F(Looks, OnlyAThemeOfMenOverridesTheWishedSex) {
    // The doubled braces come out of the formatting as single ones, and the lone pair takes the
    // chance of a man.
    const auto bodyOf = [](int maleChance, std::optional<Body> wish) {
        const auto theme =
            ReadTheme("test", File(fmt::format(R"({{"basedOn": "traveller", "maleChance": {}}})", maleChance)));
        return FactoryOf({{1, theme}}).GeneratePassengerTemplate(wish).body;
    };
    // A chance of 100 turns a wished-for woman into a man, but a chance of 0 does not turn a
    // wished-for man into a woman. Without a wish the chance alone decides.
    EXPECT_EQ(bodyOf(100, Body::Female), Body::Male);
    EXPECT_EQ(bodyOf(0, Body::Male), Body::Male);
    EXPECT_EQ(bodyOf(0, std::nullopt), Body::Female);
}

TEST_F(Looks, AThemeWithTooFewFacesOrASkinWithoutAGroupIsRefused) {
    // Two kinds of hair are given where the message asks for 8.
    EXPECT_THAT(
        [] { ReadTheme("few", File(R"({"basedOn": "traveller", "parts": {"Female": {"Hair": ["a", "b"]}}})")); },
        ThrowsMessage<ContentException>(HasSubstr("8 of Hair-Female")));
    // Only "Classic" has a group here, and the message has to name a skin that was left out.
    EXPECT_THAT(
        [] {
            ReadThemeGroups(File(
                R"({"groups": [{"skin": "Classic", "themes": [{"theme": "traveller"}], "luggageList": ["case"]}]})"));
        },
        ThrowsMessage<ContentException>(HasSubstr("SentrovaGuard")));
}

TEST_F(Looks, EveryLookSurvivesTheNetwork) {
    for (const auto& passenger : Build(WaveType::Multiplayer).passengersData) {
        const auto look = NetworkPassengerData::From(*passenger).ToLook(*themes);
        ASSERT_TRUE(look);
        EXPECT_TRUE(look->theme == passenger->theme && look->body == passenger->body &&
                    look->skinTone == passenger->skinTone);
        EXPECT_EQ(look->parts, passenger->parts);
    }
}

TEST_F(Looks, ADamagedRecordFromAPeerGivesNoLook) {
    using Record = NetworkPassengerData;
    // Each entry spoils one field: a length or character out of range, a part number that is too
    // high, belongs to another body part or is missing, and a skin tone that is not a number.
    const std::function<void(Record&)> damages[] = {
        [](Record& r) { r.themeNameLength = 0xFFFFFFFF; },
        [](Record& r) { r.themeName[0] = 0xFFFFFFFF; },
        [](Record& r) { r.hairId = 100000; },
        [](Record& r) { r.headId = r.shoesId; },
        [](Record& r) { r.headId = Record::EmptyBodyPart; },
        [](Record& r) { r.skinTone[1] = NAN; },
    };
    const auto sound = Record::From(*Build(WaveType::BaseGameplay).passengersData[0]);
    for (const auto& damage : damages) {
        // A fresh copy for each damage keeps the earlier ones from adding up, so each has to be
        // caught by itself.
        Record record = sound;
        damage(record);
        EXPECT_FALSE(record.ToLook(*themes));
    }
    // Six damaged records must leave six warnings, one for each refusal.
    EXPECT_EQ(Logged(LogType::Warning).size(), std::size(damages));
}

TEST_F(Looks, SpecialCharactersTravelByNumber) {
    using Record = NetworkEccentricPassengerData;
    // The progression holds a single theme, so index 0 is its only valid one.
    const round::ProgressionListConfigRepository progression({FixedTheme("captain")});
    EXPECT_EQ(Record::From({.eccentricId = "7"})->ToTheme(*eccentrics, progression), eccentrics->theme);
    // The identifier travels as a number, so one that is not numeric gives no record at all.
    EXPECT_FALSE(Record::From({.eccentricId = "captain"}));
    EXPECT_EQ(Record::FromForProgressive(0).ToTheme(*eccentrics, progression)->name, "captain");
    EXPECT_FALSE(Record::FromForProgressive(-1).ToTheme(*eccentrics, progression));
    EXPECT_FALSE(Record{8}.ToTheme(*eccentrics, progression));
}

}  // namespace
}  // namespace velmora::waves
