#pragma once

#include "foundation/runtime/runtime.h"

namespace velmora::foundation {

/// How far the content that play scenes need has come.
struct ShelvablesLoadState {
    AsyncSubject<> BeforePlayAssetsCompleted;
    /// From 0 to 1. It does not tell that the download has ended: the subject does.
    ReactiveProperty<float> BeforePlayAssetsPercentageDownloaded;
    /// Whether the scene now loading waits for it.
    bool IsLoadingGameScene = false;
};

struct ShelvablesHelperProvider {
    static std::shared_ptr<ShelvablesLoadState> GetShelvablesLoadState();
};

/// Starts the download without holding up the start.
class ShelvablesPreloadRuntime final : public VRRuntimeBehaviour {
public:
    static constexpr const char* BeforePlayLabel = "beforeplay";

    static float BToKb(std::int64_t bytes) { return float(bytes) / 1000; }
    Observable<Unit> Initialize() override;

private:
    static Task<> RunDownloadAsync(ReactiveProperty<float> progress);
};

}  // namespace velmora::foundation
