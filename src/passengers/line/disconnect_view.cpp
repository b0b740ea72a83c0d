#include "passengers/line/disconnect_view.h"

#include "passengers/api/line.h"

namespace velmora::passengers {

void DisconnectFromServerView::OnCreated() {
    confirmButton->OnClick().Subscribe(*this, [] { PassengersLineProvider::GetDisconnectFromServer()->Execute(); });
}

}  // namespace velmora::passengers
