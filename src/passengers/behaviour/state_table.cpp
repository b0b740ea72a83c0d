/*
 * Fills the table of what one passenger can do, each state under the key by which SetState finds
 * it. States with a class of their own go in through Add, which takes the key from the class name,
 * while simpler reactions share two classes and differ in key and data. The base state copies
 * view, machine and position out of the context, which need not outlive this call.
 */
#include "items/api/item_events.h"
#include "passengers/behaviour/bomb_states.h"
#include "passengers/behaviour/line_states.h"
#include "passengers/behaviour/verdict_states.h"

namespace velmora::passengers {

// The order matters: a passenger begins in the first state, and a name finds the first key that contains it.
void PassengerStateMachine::CreateStates(const StateContext& context) {
    using namespace expressions;
    using Names = items::PassengerStateNames;
    using Releases = items::ItemPassengerInteractionRequestEvent;
    constexpr bool SaidOnce = true;

    // One class serves many entries, so the key is passed in. Asking IsInState by class cannot
    // tell them apart; asking by key can.
    const auto addTimed = [&](std::string key, TimedReaction reaction) {
        states_.emplace_back(std::move(key), std::make_unique<PassengerReactionState>(context, reaction));
    };
    const auto addHeld = [&](std::string key, HeldReaction reaction) {
        states_.emplace_back(std::move(key),
                             std::make_unique<PassengerReactionCancelledByItemState>(context, reaction));
    };

    Add<PassengerSpawnState>(context);
    Add<PassengerIdleState>(context);
    Add<PassengerWaitingState>(context);
    Add<PassengerWalkState>(context);
    Add<PassengerLeaveToPlaneState>(context);
    // "PassengerLeaveToDetention" alone would find this entry, as it stands before the next; the
    // full names each fit only their own key.
    Add<PassengerLeaveToDetentionState>(context);
    Add<PassengerLeaveToDetentionImmediatelyState>(context);
    Add<PassengerWaveState>(context);
    addTimed(KeyOf(Names::Pain), {"pain", 1500ms, EyesClosed, "hurt"});
    addTimed(KeyOf(Names::Sticky), {"sticky", 2230ms, Angry, "thats_sticky", SaidOnce});
    addTimed(KeyOf(Names::Boomerang), {"boomerang", 5380ms, Happy, "lets_play", SaidOnce});
    addTimed(KeyOf(Names::Maraka), {"marakas", 2260ms, Happy, "love_music", SaidOnce});
    addTimed(KeyOf(Names::Eat), {"eat", 3280ms, Happy, "eat", SaidOnce});
    Add<PassengerRejectState>(context);
    Add<PassengerTaserState>(context);
    Add<PassengerBurntState>(context);
    // GiveIn in verdict_states.cpp sets a return state on this reaction, so its class has to
    // implement IStateWithReturnState. The same holds for taser, burnt, woodoo and fireworks.
    addTimed(KeyOf(Names::Pepper), {"pepperGas", 6600ms, EyesClosed, "suffers"});
    Add<PassengerWoodooState>(context);
    Add<PassengerStubbornState>(context);
    Add<PassengerCarryBombState>(context);
    Add<PassengerArmsUpState>(context);
    Add<PassengerScaredState>(context);
    Add<PassengerBurningState>(context);
    // A key without the KeyOf prefix is found by this name or a part of it, but not by KeyOf of
    // the name, which is longer than the key.
    addTimed("PassengerFlashedState", {"camera", 5700ms, EyesClosed});
    addHeld("PassengerSelfieState", {"selfie", Happy, Releases::PhoneReleased, "selfieToIdle"});
    addHeld("PassengerDanceState", {"dance", Happy, Releases::RadioReleased, "danceToIdle"});
    addHeld(Names::Fireworks, {"firework", EyesClosed, Releases::FireworkReleased, "fireworkToIdle", Surprise});
    addHeld("PassengerCrucifixState", {"crucifix", EyesClosed, Releases::CrucifixReleased, "crucifixToIdle"});
    addTimed("PassengerHornState", {"horn", 4s, EyesClosed});
}

}  // namespace velmora::passengers
