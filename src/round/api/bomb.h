#pragma once

#include <memory>

#include "engine/reactive/subject.h"

namespace velmora::round {

/// A bomb's countdown has started.
struct OnBombStartedEvent {};
/// The colour pattern has been repeated; the wire to cut is now shown.
struct OnBombSequenceDecodedEvent {};
/// The right wire was cut.
struct OnBombDefusedEvent {};
/// The wrong wire was cut, or the countdown ran out.
struct OnBombExplodedEvent {};
/// A wrong colour was pressed; the bomb is still live.
struct OnBombFailedDefuse {};
/// The terrorist at the desk has pulled out his bomb.
struct OnTerroristShowBombEvent {};
/// The player has touched the bomb in a terrorist's hand.
struct OnTryTakingBombEvent {};
/// Starts the news report that follows an explosion.
struct OnShowGameOverNewsEvent {};
/// That report has ended.
struct OnShowGameOverFinishedEvent {};

struct SentrovaEventsProvider {
    static Subject<round::OnBombStartedEvent> OnBombStartedEvent();
    static Subject<round::OnBombSequenceDecodedEvent> OnBombSequenceDecodedEvent();
    static Subject<round::OnBombDefusedEvent> OnBombDefusedEvent();
    static Subject<round::OnBombExplodedEvent> OnBombExplodedEvent();
    static Subject<round::OnBombFailedDefuse> OnBombFailedDefuse();
    static Subject<round::OnTerroristShowBombEvent> OnTerroristShowBombEvent();
    static Subject<round::OnTryTakingBombEvent> OnTryTakingBombEvent();
    static Subject<round::OnShowGameOverNewsEvent> OnShowGameOverNewsEvent();
    static Subject<round::OnShowGameOverFinishedEvent> OnShowGameOverFinishedEvent();
};

/// Whether the passenger at the desk holds a bomb. The line sets it at every assignment.
class IPassengerSentrovaRepository {
public:
    virtual ~IPassengerSentrovaRepository() = default;

    virtual bool HasBombCarried() const = 0;
    virtual void SetBombCarried(bool value) = 0;
};

/// Counts a found bomb in the wave's score.
class IBombFoundAction {
public:
    virtual ~IBombFoundAction() = default;

    virtual void Execute() = 0;
};

/// Counts a defused bomb, lifts the vignette, and only then announces it.
class IDefuseBombAction {
public:
    virtual ~IDefuseBombAction() = default;

    virtual void Execute() = 0;
};

struct SentrovaProvider {
    static std::shared_ptr<IDefuseBombAction> DefuseBomb();
    static std::shared_ptr<IBombFoundAction> BombFound();
    static std::shared_ptr<IPassengerSentrovaRepository> PassengerSentrovaRepository();
};

}  // namespace velmora::round
