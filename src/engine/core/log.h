#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/error.h"

namespace velmora {

/// From the mildest to the gravest.
enum class LogType { Log, Warning, Assert, Error, Exception };

struct LogEntry {
    LogType type = LogType::Log;
    std::string message;
    /// A literal that lets hooks tell a kind of line apart. Empty for ordinary lines.
    std::string_view channel;
    /// What the line is about, such as the object that could not do its work. Empty for most lines.
    std::string context;
};

/// The game's log. Safe from any thread.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write({LogType::Log, fmt::vformat(format, fmt::make_format_args(args...))});
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write({LogType::Warning, fmt::vformat(format, fmt::make_format_args(args...))});
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write({LogType::Error, fmt::vformat(format, fmt::make_format_args(args...))});
    }
    static void Exception(const velmora::Error& error) { Write({LogType::Exception, error.ToString()}); }
    /// A warning about something, which is named with it.
    static void WarningAbout(std::string context, std::string message) {
        Write({LogType::Warning, std::move(message), {}, std::move(context)});
    }
    static void Write(const LogEntry& entry);

    /// Milder entries are dropped, for the hooks too.
    static void SetFilter(LogType mildest);
    /// Which entries also go to standard error. Errors and graver, unless set.
    static void SetConsoleFilter(LogType mildest);
    /// Also writes to a file of bounded size.
    static void OpenFile(const std::filesystem::path& file);
};

/// Hears every entry for as long as it lives, on the thread that wrote it.
class LogHook {
public:
    explicit LogHook(std::function<void(const LogEntry&)> listener);
    LogHook(const LogHook&) = delete;
    LogHook& operator=(const LogHook&) = delete;
    ~LogHook();

private:
    friend class Log;
    std::function<void(const LogEntry&)> listener_;
};

/// Runs a callback; what it throws is logged and goes no further.
template <class F>
void Guarded(F&& callback) noexcept {
    try {
        callback();
    } catch (...) {
        Log::Exception(Error::Current());
    }
}

}  // namespace velmora
