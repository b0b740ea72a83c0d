#pragma once

#include <filesystem>
#include <future>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/scene/world.h"

namespace velmora {

/// The device's preference store. Changes reach the file soon and at quit, whether or not anybody asks for a save.
/// An entry of another type than the one asked for reads as absent.
class Preferences final : public System {
public:
    ~Preferences() override;

    /// Until this is called the values live in memory only. An unreadable file is set aside.
    static void Open(std::filesystem::path file);

    static bool HasKey(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static void SetString(std::string_view key, std::string_view value) { Set(key, value); }
    static void SetInt(std::string_view key, int value) { Set(key, value); }
    static void SetFloat(std::string_view key, float value) { Set(key, value); }
    static void DeleteKey(std::string_view key);
    /// Starts writing now rather than at the end of the frame.
    static void Save();

private:
    static void Set(std::string_view key, Json value);
    static const Json* Find(std::string_view key, Json::Kind kind);
    void Run(Phase phase) override;
    void Write();

    std::filesystem::path file_;
    Json values_ = Json::Object();
    bool changed_ = false;
    /// The disk may be slow, and a frame must not wait for it.
    std::future<void> writing_;
};

}  // namespace velmora
