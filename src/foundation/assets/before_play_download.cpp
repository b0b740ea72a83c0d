#include "foundation/assets/before_play_download.h"

#include "engine/assets/assets.h"
#include "foundation/locator/provider.h"

namespace velmora::foundation {

std::shared_ptr<ShelvablesLoadState> ShelvablesHelperProvider::GetShelvablesLoadState() {
    return Provider::Service<ShelvablesLoadState>("ShelvablesHelperProvider.ShelvablesLoadState");
}

Observable<Unit> ShelvablesPreloadRuntime::Initialize() {
    return rx::Call([this, state = ShelvablesHelperProvider::GetShelvablesLoadState()] {
        RunDownloadAsync(state->BeforePlayAssetsPercentageDownloaded)
            .ToObservable()
            .Subscribe(
                *this, [state] { state->BeforePlayAssetsCompleted.Finish({}); },
                [state](const Error& error) { state->BeforePlayAssetsCompleted.OnError(error); });
    });
}

Task<> ShelvablesPreloadRuntime::RunDownloadAsync(ReactiveProperty<float> progress) {
    const auto bytes = co_await Assets::DownloadSize(BeforePlayLabel);
    if (bytes < 1) {
        Log::Info("ShelvablesPreloadRuntime :: All bundles already cached");
    } else {
        Log::Info("ShelvablesPreloadRuntime :: Downloading {0} KB for label {1}", BToKb(bytes), BeforePlayLabel);
        const auto download = Assets::Download(BeforePlayLabel);
        while (!download.IsDone()) {
            co_await rx::NextFrame();
            progress.Set(download.Progress());
            Log::Info("ShelvablesPreloadRuntime :: Progress: {:.2f}%", download.Progress() * 100);
        }
        download.Release();
        // The play scenes then load with whatever content is there.
        if (const auto failure = download.Failure()) {
            Log::Error("ShelvablesPreloadRuntime :: Download failed: {}", failure->Message());
            co_return;
        }
        Log::Info("ShelvablesPreloadRuntime :: Download complete");
    }
    Log::Info("ShelvablesPreloadRuntime :: Download completed");
}

}  // namespace velmora::foundation
