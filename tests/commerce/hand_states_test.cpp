/*
 * Checks how grip, trigger and primary button values become a HandState for each hand, and how
 * that state reaches the animators of the hand models. The fixture sets values on two Hand
 * components, the controller reads them through its input actions, and the models under the same
 * rig follow what it publishes. Each test steps the game between setting a control and reading the
 * result.
 */
#include "commerce/avatars/hand_state_controller.h"
#include "engine/animation/animator.h"
#include "scenes/lobby/avatars.h"
#include "support/game_test.h"

namespace velmora::commerce {
namespace {

using multiplayer::HandState;

/// The player's own hands, held by a script as a controller's grip, trigger and primary button would, with the
/// avatar's hand models under them.
class LocalHandStates : public GameTest {
protected:
    LocalHandStates() {
        auto& rig = Object::Create("Rig");
        left = rig.AddChild("Left controller").Add<Hand>(HandSide::Left);
        right = rig.AddChild("Right controller").Add<Hand>(HandSide::Right);
        auto& controller = rig.Add<LocalHandStateController>();
        controller.leftControllerActionGrip = InputAction(left->grip);
        controller.leftControllerActionTrigger = InputAction(left->trigger);
        controller.leftControllerActionPrimary = InputAction(left->primary);
        controller.rightControllerActionGrip = InputAction(right->grip);
        controller.rightControllerActionTrigger = InputAction(right->trigger);
        controller.rightControllerActionPrimary = InputAction(right->primary);
        states = controller;
        // The models hang under the rig that carries the controller, because a model takes its
        // state from a provider above it; the last test shows one outside the rig staying open.
        leftModel = AddHandModel(rig.AddChild("Left hand"), HandSide::Left);
        rightModel = AddHandModel(rig.AddChild("Right hand"), HandSide::Right);
        // Lets the new components start before a test presses anything, as a control already held
        // when the handlers register is not heard.
        Step(2);
    }

    /// The avatar's own hand model, as the player sees it of himself.
    static Ref<Animator> AddHandModel(Object& parent, HandSide side) {
        const auto avatar = scenes::AvatarCatalogue()->GetById(0);
        auto& hand = (side == HandSide::Left ? avatar->leftHand : avatar->rightHand).Instantiate(parent);
        return hand.GetInChildren<Animator>();
    }

    Ref<Hand> left, right;
    Ref<LocalHandStateController> states, later;
    Ref<Animator> leftModel, rightModel;
};

TEST_F(LocalHandStates, EachControlClosesItsFingersOfItsOwnHandAndLetsTheOthersBe) {
    // Recording begins with the state held now, so the four entries counted below are open, index,
    // index with the last three fingers, and index again.
    const auto& heard = Record(states->LeftHand());
    left->trigger.Set(1);
    left->grip.Set(1);
    right->primary.Set(1);
    Step(2);
    EXPECT_EQ(states->LeftHand().Value(), (HandState{.mrp = true, .index = true}));
    EXPECT_EQ(states->RightHand().Value(), HandState{.thumb = true});
    EXPECT_TRUE(leftModel->GetBool("MRPFingers") && leftModel->GetBool("Index") && !leftModel->GetBool("Thumb"));
    EXPECT_TRUE(rightModel->GetBool("Thumb") && !rightModel->GetBool("MRPFingers"));

    // Letting go of the grip while the trigger is held opens only the last three fingers.
    left->grip.Set(0);
    Step(2);
    EXPECT_EQ(states->LeftHand().Value(), HandState{.index = true});
    EXPECT_FALSE(leftModel->GetBool("MRPFingers"));
    EXPECT_TRUE(leftModel->GetBool("Index"));
    // Only changes are told, and a control counts from its press point.
    left->trigger.Set(0.5f);
    right->grip.Set(0.3f);
    Step();
    // A trigger eased to 0.5 still counts as held, so there is no fifth entry, and a grip at 0.3
    // does not yet close the right hand's fingers.
    EXPECT_EQ(heard.size(), 4u);
    EXPECT_EQ(states->RightHand().Value(), HandState{.thumb = true});
}

TEST_F(LocalHandStates, AControlHeldBeforeItsHandlersRegisterWaitsForItsNextPress) {
    Object::Create("Later", [&](Object& object) {
        auto& late = object.Add<LocalHandStateController>();
        late.leftControllerActionGrip = InputAction(left->grip);
        // Set inside the setup callback, so the grip is already down when the controller begins to
        // listen.
        left->grip.Set(1);
        later = late;
    });
    Step();
    EXPECT_EQ(later->LeftHand().Value(), HandState{});
    // Release and press fall in the same frame, and the press is still heard.
    left->grip.Set(0);
    left->grip.Set(1);
    Step();
    EXPECT_EQ(later->LeftHand().Value(), HandState{.mrp = true});
}

TEST_F(LocalHandStates, AHandModelWithNoProviderAboveItStaysOpen) {
    const auto alone = AddHandModel(Object::Create("Mirror"), HandSide::Left);
    left->grip.Set(1);
    Step(2);
    EXPECT_FALSE(alone->GetBool("MRPFingers"));
    EXPECT_TRUE(leftModel->GetBool("MRPFingers"));
}

}  // namespace
}  // namespace velmora::commerce
