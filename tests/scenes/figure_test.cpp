/*
 * Checks that the character content fits the code that animates it: theme models and photos, the
 * bones that clips move, the passenger controller's triggers, and the layers of a face. The first
 * test only reads content, while the others put a figure on the fixture's stage, and those that
 * animate run frames before looking at its state.
 */
#include "scenes/people/figure.h"

#include "engine/assets/assets.h"
#include "engine/core/content.h"
#include "support/world_test.h"

namespace velmora::scenes {
namespace {

class Figures : public WorldTest {
protected:
    // Initialised after the WorldTest base, so the world is already there, and made anew for each
    // test.
    Object& stage = Object::Create("Stage");
};

TEST_F(Figures, EveryThemeHasItsModelsAndEveryHeadItsWholeFace) {
    // Has to come before the loop, which looks the photos up through Assets.
    RegisterCharacterPhotos();
    const auto face = LoadAnimatorController("people/face");

    for (const auto& file : Content::List("themes", ".json")) {
        // A theme is loaded by its bare name: "themes/guard.json" gives "guard".
        const auto theme = waves::CharacterThemeConfig::Load(std::filesystem::path(file).stem());
        if (theme->isFixed) {
            EXPECT_TRUE(Assets::Find<Texture>(theme->photo)) << theme->name;
            EXPECT_TRUE(LoadModelMesh("characters/" + theme->name)->FindBlendShape("Talk")) << theme->name;
        }
        for (const auto& [key, pointers] : theme->partPointers) {
            for (const auto& pointer : pointers) {
                // Loaded before the test for heads, so the pointers of other body parts are
                // followed as well, even though only heads are looked at further.
                const auto mesh = LoadModelMesh(pointer.reference);
                if (key.part != waves::BodyPart::Head) continue;
                // The theme refers to this shape by its index, so the mesh must have it at that
                // very place and not merely have it.
                EXPECT_EQ(mesh->FindBlendShape("HeadBlendShape.FemaleShape"), theme->headBlendShapeIndex);
                // Every blend shape that the face controller drives must exist on the head, or
                // that part of an expression would not show.
                for (const auto& [target, property] : face->channels) {
                    if (property != AnimationChannel::Property::BlendShape) continue;
                    EXPECT_TRUE(mesh->FindBlendShape(target)) << pointer.reference << " lacks " << target;
                }
            }
        }
    }
}

TEST_F(Figures, ClipsMoveOnlyBonesThatExistAndLeaveTheHeadsSizeAlone) {
    const Figure figure = AddBareFigure(stage);
    for (const auto& key : AnimationClipKeys("people/")) {
        for (const auto& [channel, curves] : LoadAnimationClip(key)->tracks) {
            // These tracks name a shape and not a bone, so there is nothing to find under the
            // figure's root.
            if (channel.property == AnimationChannel::Property::BlendShape) continue;
            EXPECT_TRUE(figure.root->Find(channel.target)) << key << " moves " << channel.target;
            // Reads as a rule: a track on Head may only rotate it, neither move nor scale it.
            EXPECT_TRUE(channel.target != "Head" || channel.property == AnimationChannel::Property::Rotation) << key;
        }
    }
}

// A trigger that found no way would lie in wait, and fire at a later and wrong moment.
TEST_F(Figures, APassengerAnswersEachVariedTriggerWithEveryIndex) {
    const Figure figure = AddBareFigure(stage, figure_controllers::Passenger);
    const std::pair<std::string, std::size_t> variants[] = {
        {"standingIdle", 6}, {"accepted", 6}, {"tPoseIdle", 2}, {"rejected", 2}};
    // The count is the number of distinct states that indices 0 to 5 must reach. With 6 each index
    // has its own state; with 2 the six indices share two, and still none may leave the trigger
    // set.
    for (const auto& [trigger, count] : variants) {
        std::set<std::string> states;
        for (int index = 0; index < 6; ++index) {
            // Trigger and index are both set before the frame runs, so the transition is chosen
            // with the new index and not the last one.
            figure.animator->SetTrigger(trigger);
            figure.animator->SetInteger("animationIndex", index);
            Step();
            EXPECT_FALSE(figure.animator->IsTriggerSet(trigger));
            states.insert(figure.animator->CurrentState().name);
        }
        EXPECT_EQ(states.size(), count) << trigger;
    }
}

TEST_F(Figures, AFaceTalksWhileItSmilesAndKeepsItsEyesShutThroughTheBlinking) {
    const Figure figure = AddStranger(stage, "traveller", 1, figure_controllers::Passenger);
    const auto head = figure.parts.at(waves::BodyPart::Head);
    figure.animator->SetTrigger("expressionHappy");
    // Layer 1 gets a weight of 3, yet Talk must read exactly 100, and Smile must keep its 100
    // beside it.
    figure.animator->SetLayerWeight(1, 3);
    figure.animator->Play("NormalLipsync", 1, 0.9f);
    Advance(1s);
    EXPECT_EQ(head->BlendShapeWeight("Smile"), 100);
    EXPECT_EQ(head->BlendShapeWeight("Talk"), 100);

    figure.animator->SetTrigger("expressionEyesClosed");
    Advance(1s);
    EXPECT_EQ(head->BlendShapeWeight("Smile"), 0);
    // The wait is meant to run out: it ends early, and fails the test, at the first frame in ten
    // seconds in which the eyes are less than fully shut.
    EXPECT_FALSE(AdvanceUntil([&] { return head->BlendShapeWeight("Blink") < 100; }, 10s));
}

}  // namespace
}  // namespace velmora::scenes
