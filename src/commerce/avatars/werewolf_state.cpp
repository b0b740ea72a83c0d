/*
 * Gives access to the shared hand positions and the shared howl event, both reached through the
 * service locator.
 */
#include "commerce/api/player_avatars.h"
#include "foundation/locator/provider.h"

namespace velmora::commerce {

std::shared_ptr<HandPositions> PlayerAvatarsProvider::GetHandPositions() { return Provider::Service<HandPositions>(); }

Subject<WerewolfHowlEvent> PlayerAvatarsProvider::GetWerewolfHowlEvent() {
    return Provider::Shared<Subject<WerewolfHowlEvent>>("PlayerAvatarsProvider.WerewolfHowlEvent");
}

}  // namespace velmora::commerce
