/*
 * Relays clicks on the confirm button through its own subject, and each one executes the shared
 * disconnect command.
 */
#include "passengers/line/disconnect_view.h"

#include "passengers/api/line.h"

namespace velmora::passengers {

void DisconnectFromServerView::Start() {
    confirmButton->OnClick().Subscribe(*this, [this] { clicks_.OnNext(); });
    OnClickAsObservable().Subscribe(*this, [] { PassengersLineProvider::GetDisconnectFromServer()->Execute(); });
}

}  // namespace velmora::passengers
