#pragma once

#include <vector>

#include "app_services/language/language.h"

namespace velmora::app_services {

/// The language one player speaks.
class PlayerLanguage {
public:
    explicit PlayerLanguage(LanguageCode languageCode) : languageCode_(languageCode) {}

    LanguageCode GetLanguageCode() const { return languageCode_; }
    bool operator==(const PlayerLanguage&) const = default;

private:
    LanguageCode languageCode_;
};

/// The languages of the players in a session.
class IPlayersLanguageRepository {
public:
    virtual ~IPlayersLanguageRepository() = default;

    virtual void Add(const PlayerLanguage& language) = 0;
    /// For one player: others may speak it too.
    virtual void Remove(const PlayerLanguage& language) = 0;
    /// Each once, in the order they came.
    virtual std::vector<LanguageCode> GetLanguages() const = 0;
};

class PlayersLanguageRepository final : public IPlayersLanguageRepository {
public:
    void Add(const PlayerLanguage& language) override { languages_.push_back(language); }
    void Remove(const PlayerLanguage& language) override;
    std::vector<LanguageCode> GetLanguages() const override;

private:
    std::vector<PlayerLanguage> languages_;
};

}  // namespace velmora::app_services
