#pragma once

#include "items/api/hidden_item_area.h"

namespace velmora::items {

class IScannerView {
public:
    virtual ~IScannerView() = default;

    virtual void TurnOnAlert() = 0;
    virtual void TurnOffAlert() = 0;
    /// Shows or hides the wand.
    virtual void Toggle(bool isOn) = 0;
    virtual Observable<bool> OnGrabStateChanged() const = 0;
};

/// Keeps the wand's alert on while it is over a pocket with something in it.
class ScannerPresenter {
public:
    explicit ScannerPresenter(IScannerView& view);

    void OnAreaEntered(BaseHiddenPassengerItemArea& area);
    void OnAreaExited(BaseHiddenPassengerItemArea& area);

private:
    struct Find {
        Ref<BaseHiddenPassengerItemArea> area;
        /// Waits for the item to be taken out.
        Disposable watch;
    };

    /// Also forgets the pockets that have gone or been emptied, since those leave without an exit.
    void Forget(const BaseHiddenPassengerItemArea& area);

    IScannerView& view_;
    std::vector<Find> itemsInScanner_;
    CompositeDisposable disposables_;
};

}  // namespace velmora::items
