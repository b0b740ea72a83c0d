#pragma once

#include <functional>

#include "app_services/translation/translator.h"
#include "engine/scene/component.h"

namespace velmora::app_services {

using InvalidLocalizedText = NamedException<"Velmora.NimbelTranslationClient.InvalidLocalizedText">;

/// Keeps the text on its object in the current language.
class LocalizedText : public Component {
public:
    static constexpr auto DefaultId = "TID_MISSING_ID";

    explicit LocalizedText(std::string tid = DefaultId) : tid(std::move(tid)) {}

    std::string tid;
    /// Turns a backslash followed by n into a line break.
    bool reparseEscapedCharacters = true;

protected:
    virtual void OnUpdateText(const Translator& translator) { SetText(translator.Translate(tid)); }
    void SetText(const std::string& translated);

private:
    void OnEnabled() override;
    void OnDisabled() override { whileEnabled_.Clear(); }
    void Refresh();

    CompositeDisposable whileEnabled_;
    std::string lastLanguage_;
};

/// A translated text with parameters, which it keeps for the next change of language.
class ParameterizedLocalizedText final : public LocalizedText {
public:
    using LocalizedText::LocalizedText;

    /// Shown until a refresh gives others.
    PositionalParams fixedParameters;

    void RefreshByPosition(PositionalParams values) { RefreshByPositionWithKey(tid, std::move(values)); }
    void RefreshByName(NamedParams values) { RefreshByNameWithKey(tid, std::move(values)); }
    void RefreshWith(const MixedParams& values) { RefreshWithParamsAndKey(tid, values); }
    void RefreshByPositionWithKey(std::string key, PositionalParams values);
    void RefreshByNameWithKey(std::string key, NamedParams values);
    void RefreshWithParamsAndKey(std::string key, const MixedParams& values);
    /// Lasts only until the language changes.
    void RefreshByPositionWithKeyAndFixedParameters(std::string_view key);

private:
    using Action = std::function<std::string(const Translator&)>;

    void OnCreated() override;
    void OnUpdateText(const Translator& translator) override;
    void ExecuteAndSetAction(Action action);

    Action lastAction_;
};

}  // namespace velmora::app_services
