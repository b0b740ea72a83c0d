/*
 * Checks translation from the raw text formats up to what the player sees. The first tests build
 * translators directly from strings and look at parsing, layering and the filling in of values.
 * The others use the Languages fixture, which works on the shared translator, environment,
 * preferences and toggles, and follow a language choice through to labels, materials and
 * analytics. Because that state outlives a test, the fixture puts the translator and the locale
 * variable back.
 */
#include "app_services/api/translate.h"
#include "app_services/language/language_provider.h"
#include "app_services/language/localized_material.h"
#include "app_services/translation/localized_text.h"
#include "app_services/translation/translator_provider.h"
#include "engine/device/preferences.h"
#include "engine/ui/text.h"
#include "support/app_services_fakes.h"
#include "support/game_test.h"

namespace velmora::app_services {
namespace {

using testing::ElementsAre;

TEST(TranslationFormats, SemicolonTextsAreLayeredAndMaySpanLines) {
    // Earlier texts win over later ones: "TID_both" comes from the first, "TID_ONLY" from the
    // second although the third has it too. Keys ignore case, a third column is ignored, a blank
    // line inside a text is dropped, and a key without a semicolon gets an empty text.
    const auto translator = TranslatorFactory::Create(
        {"TID ID;es\nTID_both;ambos;ignored\nTID_LONG;uno\r\n\r\ndos\nTID_BARE\n\"TID_Q\";\"a\nb\"",
         "TID ID;en\nTID_BOTH;both\nTID_ONLY;only", "TID_ONLY;x\nTID_SHARED;shared"});
    const std::pair<const char*, const char*> expected[]{{"tid_both", "ambos"},    {"TID_ONLY", "only"},
                                                         {"TID_SHARED", "shared"}, {"TID_LONG", "uno\ndos"},
                                                         {"TID_BARE", ""},         {"TID_Q", "a\nb"}};
    for (const auto& [key, text] : expected) EXPECT_EQ(translator->Translate(key), text);
    // A header line ending in a carriage return is not recognised as this format, though the lines
    // after the header may end that way, as in the sample above.
    EXPECT_FALSE(IsLocalizationFormat("TID ID;es\r\nTID_A;a"));
}

TEST(TranslationFormats, KeyValueTextsAreTrimmedAndHavePlurals) {
    // Quotes protect the comma in "Hello, you", and a line without a comma is skipped. Doubled
    // quotes stand for single ones, which makes the coin row a JSON object with a "one" and an
    // "other" form.
    const auto translator =
        TranslatorFactory::Create({"Greeting ,  \"Hello, you\" \r\nno comma\n"
                                   R"(coin,"{""one"":""@%1 coin"",""other"":""@%1 coins""}")"
                                   "\nodd,the \"one\" or \"other\" one"});
    // The row's key is "Greeting": the lookup ignores case, outer spaces and the TID_ prefix.
    EXPECT_EQ(translator->Translate("TID_GREETING "), "Hello, you");
    EXPECT_EQ(translator->TranslateSingularOrPlural("TID_COIN", 1), "1 coin");
    EXPECT_EQ(translator->TranslateSingularOrPlural("TID_COIN", 3), "3 coins");
    // Quoted words "one" and "other" alone do not make a text a plural; it has to come back
    // unchanged.
    EXPECT_EQ(translator->Translate("odd"), "the \"one\" or \"other\" one");
}

TEST(Translator, FillsWhatItCanAndLeavesTheRestAsWritten) {
    const auto translator =
        TranslatorFactory::Create({"score,{name} has @%1 points\nouter,{#score}! @%0 @%99999999999 {#nope} { x}"});
    EXPECT_EQ(translator->TranslateWith("score", MixedParams().SetNamedValue("name", "Ann").SetPositionalValues({"7"})),
              "Ann has 7 points");
    // "{#score}" is replaced by the text of that key, and the 7 is filled in there as well. No
    // names are given, so "{name}" stays. So do position 0, since positions start at 1, the
    // position too large for a 32-bit number, the unknown key and the braces with a space.
    EXPECT_EQ(translator->TranslateByPosition("outer", {"7"}), "{name} has 7 points! @%0 @%99999999999 {#nope} { x}");
}

TEST(Translator, ATextThatRefersToItselfComesToAnEnd) {
    const auto translator = TranslatorFactory::Create({"loop,x{#loop}\nvalue,@%1"});
    // The text itself gives one x and each expansion adds another, so 17 of them mean 16
    // expansions before the reference is left as written.
    EXPECT_EQ(translator->TranslateByPosition("loop", {}), std::string(17, 'x') + "{#loop}");
    // If filled-in values were expanded again, the marks would grow sixfold each time: after six
    // rounds 6^6 = 46,656 marks of three characters, already about 140,000 characters.
    EXPECT_LT(translator->TranslateByPosition("value", {"@%1@%1@%1@%1@%1@%1"}).size(), 100'000u);
}

class Languages : public GameTest {
protected:
    Languages() { TranslatorProvider::InitTranslator("en"); }
    ~Languages() override {
        // Tests set this variable to choose a system language; left in place it would decide the
        // language of later tests.
        unsetenv("LC_ALL");
        TranslatorProvider::InitTranslator("en");
    }

    // Each code gets a material object of its own, so comparing pointers tells which entry was
    // chosen. The fields are filled before the caller's Step, in which the widget picks its
    // material.
    LocalizedMaterialWidget& AddSign(std::vector<std::string> codes) {
        auto& widget = Object::Create("Sign").Add<LocalizedMaterialWidget>();
        widget.meshRenderer = widget.GetObject().Add<MeshRenderer>();
        for (auto& code : codes) widget.localizedMaterials.push_back({std::move(code), std::make_shared<Material>()});
        return widget;
    }

    AnalyticsRecorder analytics;
    ToggleOverrides toggles;
    ILanguageService& service = *LanguageProvider::GetLanguageService();
};

TEST_F(Languages, AMissingKeyOrLanguageFallsBack) {
    TranslatorProvider::InitTranslator("JA");
    // Recording must begin before the lookups, as a missing key is announced when it is asked for.
    const auto& missing = Record(TranslatorProvider::GetTranslator()->OnKeyNotFound());
    EXPECT_EQ(Translate("common.play"), "Play");
    EXPECT_EQ(Translate("tid_unknown"), "TID_UNKNOWN");
    // "common.play" is not in the list: a text found in the fallback language does not count as
    // missing.
    EXPECT_THAT(missing, ElementsAre("TID_UNKNOWN"));
    EXPECT_THROW(TranslatorLoader({.fallbackLanguage = "xx"}), LanguageNotFoundException);
}

TEST_F(Languages, TheToggleComesBeforeTheChoiceAndTheChoiceBeforeTheSystem) {
    // Japanese is not among the offered languages, so the system's wish is passed over for
    // English; Portuguese is offered and is taken.
    setenv("LC_ALL", "ja_JP.UTF-8", true);
    EXPECT_EQ(service.GetCurrentLanguage().code, LanguageCode::EN);
    setenv("LC_ALL", "pt_BR.UTF-8", true);
    EXPECT_EQ(service.GetCurrentLanguage().code, LanguageCode::PT);
    // A saved code that matches no language is ignored, and the system language still applies.
    Preferences::SetString("SELECTED_LANGUAGE_KEY", "xx");
    EXPECT_EQ(service.GetCurrentLanguage().code, LanguageCode::PT);
    Preferences::SetString("SELECTED_LANGUAGE_KEY", "de");
    EXPECT_EQ(service.GetCurrentLanguage().code, LanguageCode::DE);
    // With the toggle off the default language is used, but the saved choice stays, and the
    // available languages are still listed in full.
    toggles.Set(FeatureTogglesIds::SupportsMultiLanguage, false);
    EXPECT_TRUE(service.IsCurrentLanguageDefault());
    EXPECT_EQ(Preferences::GetString("SELECTED_LANGUAGE_KEY"), "de");

    std::vector<LanguageCode> listed;
    for (const Language& language : service.GetAvailableLanguages()) listed.push_back(language.code);
    EXPECT_THAT(listed, ElementsAre(LanguageCode::EN, LanguageCode::ES, LanguageCode::PT, LanguageCode::FR,
                                    LanguageCode::DE, LanguageCode::IT));
    EXPECT_EQ(service.GetLanguageFullName(LanguageCode::PT), "Português");
}

TEST_F(Languages, ASignWithoutThePlayersLanguageKeepsItsOwnPicture) {
    setenv("LC_ALL", "pt_BR.UTF-8", true);
    auto &english = AddSign({"en", "es"}), &portuguese = AddSign({"en", "pt"});
    // Taken before the Step, so it is the material the sign had before the widget could change it.
    const auto authored = english.meshRenderer->SharedMaterial();
    Step();
    EXPECT_EQ(english.meshRenderer->SharedMaterial(), authored);
    EXPECT_EQ(portuguese.meshRenderer->SharedMaterial(), portuguese.localizedMaterials[1].material);
}

TEST(PlayersLanguages, EachLanguageIsListedOnceWhileSomebodySpeaksIt) {
    PlayersLanguageRepository players;
    // German is added twice, as by two players. Removing it once leaves one speaker, so it stays
    // listed; only the second removal takes it out.
    for (const auto code : {LanguageCode::DE, LanguageCode::EN, LanguageCode::DE}) players.Add(PlayerLanguage(code));
    players.Remove(PlayerLanguage(LanguageCode::DE));
    EXPECT_THAT(players.GetLanguages(), ElementsAre(LanguageCode::EN, LanguageCode::DE));
    players.Remove(PlayerLanguage(LanguageCode::DE));
    EXPECT_THAT(players.GetLanguages(), ElementsAre(LanguageCode::EN));
}

TEST_F(Languages, AChangeReachesTextsMaterialsAndAnalytics) {
    const auto addText = []() -> ui::Text& { return Object::Create("Label").Add<ui::Text>(); };
    auto &shown = addText(), &hidden = addText(), &withValue = addText();
    shown.GetObject().Add<LocalizedText>("common.play");
    hidden.GetObject().Add<LocalizedText>("common.play");
    // An inactive label may miss the change itself, so it must pick up the new language when it is
    // activated again below.
    hidden.GetObject().SetActive(false);
    withValue.GetObject().Add<ParameterizedLocalizedText>().RefreshByPositionWithKey("common.level", {"3"});

    auto& widget = AddSign({"fr"});
    Step();
    // The sign has only a French material, so under English it must not be used yet; otherwise the
    // check after the change would prove nothing.
    EXPECT_NE(widget.meshRenderer->SharedMaterial(), widget.localizedMaterials[0].material);

    service.SetLanguage(LanguageCode::FR);
    hidden.GetObject().SetActive(true);
    EXPECT_EQ(shown.GetText(), "Jouer");
    EXPECT_EQ(hidden.GetText(), "Jouer");
    EXPECT_EQ(withValue.GetText(), "Niveau 3");
    EXPECT_EQ(widget.meshRenderer->SharedMaterial(), widget.localizedMaterials[0].material);
    // The choice and the event use the upper-case code, the analytics user property the lower-case
    // one.
    EXPECT_EQ(Preferences::GetString("SELECTED_LANGUAGE_KEY"), "FR");
    EXPECT_EQ(analytics.Events("gpy_change_language").at(0)["language"], "FR");
    EXPECT_EQ(analytics.User()["app_language"], "fr");
}

}  // namespace
}  // namespace velmora::app_services
