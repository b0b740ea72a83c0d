/*
 * Keeps a list of the filled pockets under the wand and derives the alert from it: on when the
 * first one is added, off when none is left. A pocket leaves the list on its exit or when its item
 * is activated. Toggle events go to the view, and grab changes go out to the rest of the game.
 */
#include "items/scanner/scanner_presenter.h"

#include "app_services/api/analytics.h"
#include "items/api/scanner.h"

namespace velmora::items {

ScannerPresenter::ScannerPresenter(IScannerView& view) : view_(view) {
    ScannerProvider::OnToggleScannerEvent().Subscribe(disposables_,
                                                      [this](ToggleScannerEvent event) { view_.Toggle(event.isOn); });
    view.OnGrabStateChanged().Subscribe(disposables_, [this](bool isGrabbed) {
        if (!isGrabbed) view_.TurnOffAlert();
        ScannerProvider::OnScannerGrabEvent().Set({isGrabbed});
    });
}

void ScannerPresenter::OnAreaEntered(BaseHiddenPassengerItemArea& area) {
    if (!area.HasItem()) return;
    app_services::TagEvent(app_services::EventCategories::Gameplay, "scan_passenger");

    // Dropping the pocket first prevents a second entry for it, and clears stale ones that would
    // make the list look occupied below.
    Forget(area);
    if (itemsInScanner_.empty()) view_.TurnOnAlert();
    itemsInScanner_.push_back(
        {area, area.OnActivated().Subscribe(disposables_, [this, &area] { OnAreaExited(area); })});
    area.ShowGrabArea();
}

void ScannerPresenter::OnAreaExited(BaseHiddenPassengerItemArea& area) {
    Forget(area);
    if (itemsInScanner_.empty()) view_.TurnOffAlert();
}

void ScannerPresenter::Forget(const BaseHiddenPassengerItemArea& area) {
    std::erase_if(itemsInScanner_, [&](const Find& find) {
        // The reference is tested first because a listed pocket may have been destroyed.
        const bool stays = find.area && find.area.Get() != &area && find.area->IsRunning() && find.area->HasItem();
        if (!stays) find.watch.Dispose();
        return !stays;
    });
}

}  // namespace velmora::items
