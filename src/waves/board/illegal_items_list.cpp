/*
 * Carries the illegal items of each new wave from the spawn event to a board. The view creates its
 * presenter, which listens for the event and calls back into the view to fill it, then leaves the
 * next step to its subclass.
 */
#include "waves/board/illegal_items_list.h"

#include "waves/api/waves_provider.h"

namespace velmora::waves {

void IllegalItemsListPresenter::Init() {
    view_.Hide();
    WavesProvider::OnSpawnNewWaveEvent().Subscribe(disposables_, [this](const auto& event) { OnSpawnNewWave(event); });
}

void IllegalItemsListPresenter::OnSpawnNewWave(const OnSpawnNewWaveEvent& event) {
    view_.ShowItems(event.waveData.waveIllegalItems);
    OnItemsShowed();
}

void IllegalItemsListView::Start() {
    // The pictures are set up before the presenter exists, since from Init on an event may fill
    // them.
    InitImages();
    presenter_ = CreatePresenter();
    presenter_->Init();
}

void IllegalItemsListView::ShowItems(const std::vector<items::ItemPtr>& itemsData) {
    Hide();
    for (std::size_t index = 0; index < itemsData.size(); ++index) {
        try {
            ShowItem(*itemsData[index], index);
        } catch (...) {
            Log::Error("Error loading item image for {}", itemsData[index]->GetItemName());
            Log::Exception(Error::Current());
        }
    }
}

}  // namespace velmora::waves
