#include "app_services/analytics/crash_reporter.h"

#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdio>

#include "app_services/analytics/analytics_client.h"
#include "engine/core/files.h"

namespace velmora::app_services {
namespace {

constexpr AnalyticsClient Client{"crashlytics"};
constexpr auto MarkerName = "crashed";
constexpr int FatalSignals[]{SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTRAP};

// A signal handler may not allocate, so all it needs is laid out beforehand.
char markerPath[PATH_MAX];
struct sigaction formerActions[NSIG];

void OnFatalSignal(int signal, siginfo_t* info, void*) {
    if (const int marker = open(markerPath, O_WRONLY | O_CREAT, 0600); marker >= 0) close(marker);
    sigaction(signal, &formerActions[signal], nullptr);
    // A fault happens again on return, where a debugger or a core dump wants it. The others have to be sent again.
    if (info->si_code <= 0 || signal == SIGTRAP) raise(signal);
}

}  // namespace

void CrashlyticsUtils::WatchForCrashes() {
    const bool isWatching = markerPath[0] != 0;
    std::snprintf(markerPath, sizeof markerPath, "%s", DataDirectory::Path(MarkerName).c_str());
    if (isWatching) return;

    struct sigaction action{};
    action.sa_sigaction = OnFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    for (const int signal : FatalSignals) sigaction(signal, &action, &formerActions[signal]);
}

bool CrashlyticsUtils::DidCrashInPreviousExecution() {
    std::error_code failure;
    const bool wasMarked = std::filesystem::remove(DataDirectory::Path(MarkerName), failure);
    if (failure) Log::Error("Error accessing to FirebaseCrashlytics class.");
    return wasMarked;
}

void CrashlyticsUtils::ForceNativeCrash() {
    Client.Send("crash", {{"message", "This is a test crash, ignore."}});
    std::abort();
}

void CrashlyticsUtils::SetUserId(const std::string& id) { Client.Send("set_user", {{"user_id", id}}); }

void CrashlyticsUtils::SetCustomKey(const std::string& key, std::string_view value) {
    Client.Send("set_custom_key", {{key, value}});
}

}  // namespace velmora::app_services
