#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/subject.h"
#include "multiplayer/api/session.h"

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
    /// Removes the first copy.
    void Remove(const std::string& id) override;
    bool Contains(std::string_view id) const override;

protected:
    std::vector<std::string> ids_;
};

/// The players whom the local player has muted.
class MutedOculusIdsRepository final : public MutedIdsRepository {};

/// The bots whom the local player has muted.
class MutedBotsIdsRepository final : public MutedIdsRepository {};

/// A list that is kept on the device under its own key, rewritten at every change. An empty store reads as one empty
/// id, so a player is silent until he has a name.
class BlockedIdsRepository : public MutedIdsRepository {
public:
    void Add(const std::string& id) override;
    void Remove(const std::string& id) override;

    virtual std::string_view PlayerPrefsKey() const = 0;

protected:
    /// Reads the stored list; each kind calls it once it is built, when its key is known.
    void Load();

private:
    void Store() const;
};

/// The players whom the local player has reported.
class BlockedOculusIdsRepository final : public BlockedIdsRepository {
public:
    static constexpr auto Key = "MutedOculusIds";

    BlockedOculusIdsRepository() { Load(); }
    std::string_view PlayerPrefsKey() const override { return Key; }
};

/// The bots whom the local player has reported.
class BlockedBotsIdsRepository final : public BlockedIdsRepository {
public:
    static constexpr auto Key = "MutedBotsIds";

    BlockedBotsIdsRepository() { Load(); }
    std::string_view PlayerPrefsKey() const override { return Key; }
};

/// Whether the player lets his microphone be heard.
class IHasMicrophoneEnabledRepository {
public:
    virtual ~IHasMicrophoneEnabledRepository() = default;

    virtual void Set(bool value) = 0;
    virtual bool Get() const = 0;
};

/// The device's setting, read once when it is built.
class HasMicrophoneEnabledRepository final : public IHasMicrophoneEnabledRepository {
public:
    static constexpr auto Key = "HasMicrophoneEnabled";

    HasMicrophoneEnabledRepository();

    void Set(bool value) override;
    bool Get() const override { return value_; }

private:
    bool value_;
};

/// The muted or the reported list has changed.
struct OnChangeMuteNewOculusId {};

/// The player has switched his own microphone.
struct OnChangeMicrophoneAvailability {
    bool available = true;
};

struct VoiceProvider {
    static std::shared_ptr<IHasMicrophoneEnabledRepository> GetHasMicrophoneEnabledRepository();
    static Subject<OnChangeMuteNewOculusId> GetOnChangeMuteNewOculusId();
    static Subject<multiplayer::OnChangeMicrophoneAvailability> OnChangeMicrophoneAvailability();
};

}  // namespace velmora::multiplayer
