/*
 * Gives the bomb's events as shared subjects, one for each stage from the bomb's appearance to the
 * end of the game-over news. Emitters and listeners meet only here: DefuseBombAction, for example,
 * signals the defusal and FollowBombs hears it, without either knowing the other. Subjects are
 * returned by value, so each copy must reach the same subscribers, and the string key is what ties
 * separate calls together.
 */
#include "foundation/locator/provider.h"
#include "round/api/bomb.h"

namespace velmora::round {

Subject<round::OnBombStartedEvent> SentrovaEventsProvider::OnBombStartedEvent() {
    return Provider::Shared<Subject<round::OnBombStartedEvent>>("SentrovaEventsProvider.OnBombStartedEvent");
}

Subject<round::OnBombSequenceDecodedEvent> SentrovaEventsProvider::OnBombSequenceDecodedEvent() {
    return Provider::Shared<Subject<round::OnBombSequenceDecodedEvent>>(
        "SentrovaEventsProvider.OnBombSequenceDecodedEvent");
}

Subject<round::OnBombDefusedEvent> SentrovaEventsProvider::OnBombDefusedEvent() {
    return Provider::Shared<Subject<round::OnBombDefusedEvent>>("SentrovaEventsProvider.OnBombDefusedEvent");
}

Subject<round::OnBombExplodedEvent> SentrovaEventsProvider::OnBombExplodedEvent() {
    return Provider::Shared<Subject<round::OnBombExplodedEvent>>("SentrovaEventsProvider.OnBombExplodedEvent");
}

Subject<round::OnBombFailedDefuse> SentrovaEventsProvider::OnBombFailedDefuse() {
    return Provider::Shared<Subject<round::OnBombFailedDefuse>>("SentrovaEventsProvider.OnBombFailedDefuse");
}

// The key differs from the method's name, so another lookup of this subject has to use the key as
// written here.
Subject<round::OnTerroristShowBombEvent> SentrovaEventsProvider::OnTerroristShowBombEvent() {
    return Provider::Shared<Subject<round::OnTerroristShowBombEvent>>("SentrovaEventsProvider.OnBombDroppedEvent");
}

Subject<round::OnTryTakingBombEvent> SentrovaEventsProvider::OnTryTakingBombEvent() {
    return Provider::Shared<Subject<round::OnTryTakingBombEvent>>("SentrovaEventsProvider.OnTryTakingBombEvent");
}

Subject<round::OnShowGameOverNewsEvent> SentrovaEventsProvider::OnShowGameOverNewsEvent() {
    return Provider::Shared<Subject<round::OnShowGameOverNewsEvent>>("SentrovaEventsProvider.OnShowGameOverNewsEvent");
}

// Sent by GameOverSpaceView once the news and the loading curtain have had their time.
Subject<round::OnShowGameOverFinishedEvent> SentrovaEventsProvider::OnShowGameOverFinishedEvent() {
    return Provider::Shared<Subject<round::OnShowGameOverFinishedEvent>>(
        "SentrovaEventsProvider.OnShowGameOverFinishedEvent");
}

}  // namespace velmora::round
