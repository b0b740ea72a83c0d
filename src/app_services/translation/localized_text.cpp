/*
 * Keeps labels in step with the current language. While enabled, a text listens for language
 * changes, and each one runs Refresh, which hands the current translator to the virtual
 * OnUpdateText. The plain text looks up its tid there; the parameterized one replays a stored
 * action, so its last key and values survive the change.
 */
#include "app_services/translation/localized_text.h"

#include "app_services/translation/translator_provider.h"
#include "engine/core/text.h"
#include "engine/ui/text.h"

namespace velmora::app_services {

void LocalizedText::OnEnabled() {
    TranslatorProvider::OnLanguageChanged().Subscribe(whileEnabled_, [this] { Refresh(); });
    // Catches a change that came while the object was disabled and not subscribed.
    if (TranslatorProvider::GetCurrentLanguage() != lastLanguage_) Refresh();
}

void LocalizedText::Refresh() {
    lastLanguage_ = TranslatorProvider::GetCurrentLanguage();
    // Before the first load there is no translator and the label stays as it is; the event of that
    // load brings it up to date.
    if (const auto translator = TranslatorProvider::GetTranslator()) OnUpdateText(*translator);
}

void LocalizedText::SetText(const std::string& translated) {
    const auto label = GetObject().Get<ui::Text>();
    if (!label) throw InvalidLocalizedText("Fixture: " + GetObject().Name() + " does not have a Text Component");
    label->SetText(reparseEscapedCharacters ? text::Replace(translated, "\\n", "\n") : translated);
}

void ParameterizedLocalizedText::OnCreated() {
    // An action set before creation wins over the fixed parameters. With neither, OnUpdateText
    // leaves the label alone.
    if (fixedParameters.empty() || lastAction_) return;
    lastAction_ = [this](const Translator& translator) { return translator.TranslateByPosition(tid, fixedParameters); };
}

void ParameterizedLocalizedText::OnUpdateText(const Translator& translator) {
    if (lastAction_) SetText(lastAction_(translator));
}

void ParameterizedLocalizedText::ExecuteAndSetAction(Action action) {
    lastAction_ = std::move(action);
    if (const auto translator = TranslatorProvider::GetTranslator()) OnUpdateText(*translator);
}

void ParameterizedLocalizedText::RefreshByPositionWithKey(std::string key, PositionalParams values) {
    // The action outlives this call, so it copies the key and the values.
    ExecuteAndSetAction([=](const Translator& translator) { return translator.TranslateByPosition(key, values); });
}

void ParameterizedLocalizedText::RefreshByNameWithKey(std::string key, NamedParams values) {
    ExecuteAndSetAction([=](const Translator& translator) { return translator.TranslateByName(key, values); });
}

void ParameterizedLocalizedText::RefreshWithParamsAndKey(std::string key, const MixedParams& values) {
    RefreshByNameWithKey(std::move(key), values.GetParameters());
}

void ParameterizedLocalizedText::RefreshByPositionWithKeyAndFixedParameters(std::string_view key) {
    // Leaves lastAction_ alone, so the next refresh replays the earlier action over this text.
    if (const auto translator = TranslatorProvider::GetTranslator())
        SetText(translator->TranslateByPosition(key, fixedParameters));
}

}  // namespace velmora::app_services
