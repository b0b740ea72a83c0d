#include "foundation/assets/download_loading_bar.h"

#include "foundation/assets/before_play_download.h"

namespace velmora::foundation {

void ShelvablesDownloadLoadingBar::Start() {
    const auto state = ShelvablesHelperProvider::GetShelvablesLoadState();
    const float initial = state->BeforePlayAssetsPercentageDownloaded.Value();
    if (!state->IsLoadingGameScene || initial >= 1) return Hide();

    content->SetActive(true);
    state->BeforePlayAssetsCompleted.Subscribe(disposables_, [this] { Hide(); });
    state->BeforePlayAssetsPercentageDownloaded.Subscribe(
        disposables_, [this, initial](float progress) { loadingBar->fillAmount = InverseLerp(initial, 1, progress); });
}

void ShelvablesDownloadLoadingBar::Hide() {
    content->SetActive(false);
    disposables_.Dispose();
}

}  // namespace velmora::foundation
