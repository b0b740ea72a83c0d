/*
 * Sends each entry that passes the filter to standard error, a rotating file and the living hooks.
 * Filters, file and hook list share one lock, which Write holds until the last listener has
 * returned, so entries from different threads do not mix. Hooks join the list when constructed and
 * leave it when destroyed.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/core/enum_names.h"

namespace velmora {
namespace {

constexpr std::size_t LargestFileBytes = 4 << 20;

struct LogState {
    // Recursive because listeners run under the lock and may themselves write to the log on the
    // same thread.
    std::recursive_mutex lock;
    LogType filter = LogType::Log;
    LogType consoleFilter = LogType::Error;
    std::unique_ptr<spdlog::logger> file;
    std::vector<LogHook*> hooks;
};

LogState& State() {
    // Built on first use, so logging also works during the construction of other static objects.
    static LogState state;
    return state;
}

}  // namespace

void Log::Write(const LogEntry& entry) {
    auto& state = State();
    const std::scoped_lock lock(state.lock);
    if (entry.type < state.filter) return;
    const std::string about = entry.context.empty() ? "" : fmt::format(" ({})", entry.context);
    if (entry.type >= state.consoleFilter) {
        fmt::print(stderr, "[{}] {}{}\n", EnumName(entry.type), entry.message, about);
    }
    if (state.file) state.file->info("[{}] {}{}", EnumName(entry.type), entry.message, about);
    // Goes by index because a listener may add a hook, and the growing vector would invalidate
    // iterators.
    for (std::size_t i = 0; i < state.hooks.size(); ++i) state.hooks[i]->listener_(entry);
}

void Log::SetFilter(LogType mildest) {
    const std::scoped_lock lock(State().lock);
    State().filter = mildest;
}

// Works on what the main filter lets through, so a milder value here than there has no further
// effect.
void Log::SetConsoleFilter(LogType mildest) {
    const std::scoped_lock lock(State().lock);
    State().consoleFilter = mildest;
}

void Log::OpenFile(const std::filesystem::path& file) {
    // The single-threaded sink is enough, as Write uses it under the lock. One older file is kept
    // beside the current one, about 8 MiB together.
    auto logger = std::make_unique<spdlog::logger>(
        "", std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), LargestFileBytes, 1));
    logger->set_pattern("%Y-%m-%d %T.%e %v");
    // Write logs each line at info level, whatever its LogType, so each is flushed at once.
    logger->flush_on(spdlog::level::info);
    const std::scoped_lock lock(State().lock);
    State().file = std::move(logger);
}

LogHook::LogHook(std::function<void(const LogEntry&)> listener) : listener_(std::move(listener)) {
    const std::scoped_lock lock(State().lock);
    State().hooks.push_back(this);
}

LogHook::~LogHook() {
    // Waits for a Write under way on another thread, so that thread cannot call a listener that is
    // already gone.
    const std::scoped_lock lock(State().lock);
    std::erase(State().hooks, this);
}

}  // namespace velmora
