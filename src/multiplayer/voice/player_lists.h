#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/subject.h"

// Whom the local player does not want to hear. Players go by their display names.
namespace velmora::multiplayer {

/// A peer's name without the comma that separates the names of a stored list.
std::string ListableName(std::string_view name);

/// A list of players, by name, compared exactly.
class IIdsRepository {
public:
    virtual ~IIdsRepository() = default;

    virtual void Add(const std::string& id) = 0;
    virtual void Remove(const std::string& id) = 0;
    virtual bool Contains(std::string_view id) const = 0;
};

/// A list that is forgotten when the game restarts.
class MutedIdsRepository : public IIdsRepository {
public:
    void Add(const std::string& id) override;
    void Remove(const std::string& id) override;
    bool Contains(std::string_view id) const override;

protected:
    std::vector<std::string> ids_;

private:
    virtual void Store() const {}
};

/// A list that is kept on the device. An empty store reads as one empty id, so a player is silent until he has a name.
class BlockedIdsRepository final : public MutedIdsRepository {
public:
    static constexpr auto PlayersKey = "MutedOculusIds";
    static constexpr auto BotsKey = "MutedBotsIds";

    explicit BlockedIdsRepository(std::string playerPrefsKey = PlayersKey);

private:
    void Store() const override;

    std::string key_;
};

class HasMicrophoneEnabledRepository {
public:
    static constexpr auto Key = "HasMicrophoneEnabled";

    bool Get() const;
    void Set(bool value);
};

/// The muted or the reported list has changed.
struct OnChangeMuteNewOculusId {};

/// The player has switched his own microphone.
struct OnChangeMicrophoneAvailability {
    bool available = true;
};

struct VoiceProvider {
    static std::shared_ptr<MutedIdsRepository> GetMutedOculusIdsRepository();
    static std::shared_ptr<BlockedIdsRepository> GetReportedOculusIdsRepository();
    static std::shared_ptr<HasMicrophoneEnabledRepository> GetHasMicrophoneEnabledRepository();
    static Subject<OnChangeMuteNewOculusId> GetOnChangeMuteNewOculusId();
    static Subject<multiplayer::OnChangeMicrophoneAvailability> OnChangeMicrophoneAvailability();
};

}  // namespace velmora::multiplayer
