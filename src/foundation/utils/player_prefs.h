#pragma once

#include <string>
#include <string_view>

namespace velmora::foundation {

/// The device's preference store, as repositories see it.
class IPlayerPrefs {
public:
    virtual ~IPlayerPrefs() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    /// Empty when absent.
    virtual std::string GetString(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void SetString(std::string_view key, std::string_view json) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void Save() = 0;
    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
};

class PlayerPrefsWrapper final : public IPlayerPrefs {
public:
    bool HasKey(std::string_view key) const override;
    std::string GetString(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void SetString(std::string_view key, std::string_view json) override;
    void SetInt(std::string_view key, int value) override;
    void Save() override;
    int GetInt(std::string_view key, int defaultValue) const override;
};

}  // namespace velmora::foundation
