#pragma once

#include "engine/ui/image.h"

namespace velmora::foundation {

/// Shows how far the download has come since the bar appeared, while a play scene waits for it.
class ShelvablesDownloadLoadingBar final : public Component {
public:
    Ref<Object> content;
    Ref<ui::Image> loadingBar;

private:
    void Start() override;
    void Hide();

    CompositeDisposable disposables_;
};

}  // namespace velmora::foundation
