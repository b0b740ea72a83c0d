#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reactive/subject.h"

namespace velmora::waves {
struct CharacterThemeConfig;
}

namespace velmora::round {

using CharacterThemes = std::vector<std::shared_ptr<const waves::CharacterThemeConfig>>;

class ProgressionService;
class ProgressionPassengerRepository;
struct WaveProgressionNotification;

/// A progression board has finished showing a notification.
struct OnProgressionNotificationFinishedEvent {};

/// Counts an approved passenger, right or wrong, towards the round's progress.
class IAddPassengerToRoundProgression {
public:
    virtual ~IAddPassengerToRoundProgression() = default;

    virtual void Execute() = 0;
};

/// Banks the round's count after a success, and forgets it either way.
class IProcessProgressionFinishRound {
public:
    virtual ~IProcessProgressionFinishRound() = default;

    virtual void Execute(bool success) = 0;
};

/// The special passengers of the wave being built: a whole group just after its unlock, and one at a time from then on.
class IGetSpecialProgressionWavePassengers {
public:
    virtual ~IGetSpecialProgressionWavePassengers() = default;

    virtual std::optional<CharacterThemes> Execute() = 0;
};

/// Gives every progression theme a stable index, by which it travels over the network.
class ProgressionListConfigRepository {
public:
    explicit ProgressionListConfigRepository(CharacterThemes allConfigs) : allConfigs_(std::move(allConfigs)) {}

    /// -1 for a theme that is not one of them.
    int IndexOf(std::string_view name) const;
    /// Empty for an index out of range.
    std::shared_ptr<const waves::CharacterThemeConfig> Get(int index) const;

private:
    CharacterThemes allConfigs_;
};

struct WavesProgressionProvider {
    static std::shared_ptr<IAddPassengerToRoundProgression> AddPassengerToRoundProgression();
    static std::shared_ptr<IProcessProgressionFinishRound> ProcessProgressionFinishRound();
    static std::shared_ptr<IGetSpecialProgressionWavePassengers> GetSpecialProgressionWavePassengers();
    static std::shared_ptr<round::ProgressionListConfigRepository> ProgressionListConfigRepository();
    static std::shared_ptr<round::ProgressionPassengerRepository> ProgressionPassengerRepository();
    static std::shared_ptr<round::ProgressionService> ProgressionService();

    static Subject<round::WaveProgressionNotification> WaveProgressionNotification();
    static Subject<OnProgressionNotificationFinishedEvent> OnProgressionNotificationFinished();
};

}  // namespace velmora::round
