#pragma once

#include <memory>
#include <vector>

#include "app_services/translation/translation_parser.h"
#include "engine/reactive/subject.h"

namespace velmora::app_services {

/// The values of `@%1`, `@%2` and so on.
using PositionalParams = std::vector<std::string>;
/// The values of `{name}`.
using NamedParams = std::map<std::string, std::string, std::less<>>;

/// Named and positional values in one set.
class MixedParams {
public:
    MixedParams& SetNamedValue(std::string key, std::string value);
    MixedParams& SetPositionalValues(const PositionalParams& values);
    const NamedParams& GetParameters() const { return parameters_; }

private:
    NamedParams parameters_;
};

/// Gives the text of a key, with its parameters and its `{#OTHER_KEY}` references filled in. A placeholder without
/// a value stays as written, and a missing key reads as itself in upper case.
class Translator {
public:
    virtual ~Translator() = default;

    virtual Observable<std::string> OnKeyNotFound() const = 0;
    /// As it stands, with nothing filled in.
    virtual std::string Translate(std::string_view key) const = 0;
    virtual std::string TranslateByPosition(std::string_view key, const PositionalParams& values) const = 0;
    virtual std::string TranslateByName(std::string_view key, const NamedParams& values) const = 0;
    virtual void AddKeys(const TranslationMap& translations) = 0;

    std::string TranslateWith(std::string_view key, const MixedParams& values) const;
    /// Any number but 1 takes the key with "_plural" added. `@%1` is the number.
    std::string TranslateSingularOrPlural(std::string_view key, int value) const;
};

struct TranslatorFactory {
    static std::shared_ptr<Translator> Create(const LanguageTexts& texts);
    static void AddExtraLanguageData(Translator& translator, const LanguageTexts& texts);
};

}  // namespace velmora::app_services
