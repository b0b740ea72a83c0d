#pragma once

#include <string>

namespace velmora::waves {

/// `Sentrova` is the bomb expansion.
enum class GameMode { Classic, Sentrova, Skinned, Multiplayer };

std::string GetSceneName(GameMode gameMode);
/// Whether the mode's scene is loaded over the loading scene, which stays until the skin's scenery stands.
constexpr bool IsAdditiveLoading(GameMode gameMode) { return gameMode == GameMode::Skinned; }

class IGameModeRepository {
public:
    virtual ~IGameModeRepository() = default;
    virtual GameMode GetCurrentGameMode() const = 0;
    virtual void SetCurrentGameMode(GameMode gameMode) = 0;
};

/// Names the mode being played for analytics: by its skin when it is the skinned one.
class IGameModeTrackingProperty {
public:
    virtual ~IGameModeTrackingProperty() = default;
    virtual std::string GetTrackingProperty() const = 0;
};

}  // namespace velmora::waves
