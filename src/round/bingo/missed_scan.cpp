/*
 * Reports to analytics that a passenger who was eccentric or carried a bingo item ended up without
 * a mark on the card; other cases send nothing.
 */
#include "app_services/api/analytics.h"
#include "foundation/locator/provider.h"
#include "round/api/bingo.h"

namespace velmora::round {

void SendBingoMissedScan::Execute(bool hasBingoItem, bool isEccentric, bool bingoMarked) const {
    if ((hasBingoItem || isEccentric) && !bingoMarked) {
        app_services::TagEvent(app_services::EventCategories::Gameplay, "bingo_missed_scan");
    }
}

std::shared_ptr<SendBingoMissedScan> BingoWaveProvider::SendBingoMissedScan() {
    return Provider::Service<round::SendBingoMissedScan>("BingoWaveProvider.SendBingoMissedScan");
}

}  // namespace velmora::round
