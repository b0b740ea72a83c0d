#include "scenes/lobby/avatars.h"

#include <map>

#include "commerce/api/expansions.h"
#include "commerce/avatars/avatar_views.h"
#include "commerce/avatars/hand_state_controller.h"
#include "commerce/wardrobes/wearables_views.h"
#include "engine/animation/body_ik.h"
#include "engine/core/text.h"
#include "engine/render/model.h"
#include "engine/render/picture.h"
#include "multiplayer/api/hands.h"
#include "multiplayer/api/player_voice.h"
#include "scenes/kit/kit.h"
#include "scenes/people/figure.h"

namespace velmora::scenes {
namespace {

using commerce::PlayerAvatar;
using commerce::ProductIds;

/// At rest, a little below and to the side of the eye, as if held in front of a desk.
constexpr Vec3 LeftHandRest{-0.2f, -0.3f, 0.42f}, RightHandRest{0.2f, -0.3f, 0.42f};
constexpr Vec3 HandTurn{10, 0, 0};

/// The palm of a hand model faces down with its fingers forward; on the skeleton's hanging arm they point down, with
/// the palm towards the leg.
constexpr Vec3 RightHandOnItsBone{90, 90, 0}, LeftHandOnItsBone{90, -90, 0};

/// A hand of the avatar's own whose fingers close as the hand states above it say: the player's own, or those of the
/// player whom the body stands for.
void AddFingers(Object& hand, const std::string& model, HandSide side) {
    hand.With(Model(model));
    auto& poses = hand.Add<multiplayer::HandStateAnimator>();
    poses.hand = side;
    poses.animator = hand.Add<Animator>("people/hand");
}

/// Its arms reach and its head turns for the targets that its view gives it, and its hands are the avatar's own.
void AddLimbs(const Figure& figure, const std::string& model) {
    auto& solver = figure.root->Add<FullBodyIK>();
    solver.pelvis = figure.root->Find("Hips");
    solver.chest = figure.root->Find("Chest");
    solver.head = figure.head;
    for (const auto& [arm, side] : {std::pair(&solver.leftArm, "Left"), std::pair(&solver.rightArm, "Right")}) {
        arm->upperArm = figure.root->Find(fmt::format("{}UpperArm", side));
        arm->forearm = figure.root->Find(fmt::format("{}Forearm", side));
        arm->hand = figure.root->Find(fmt::format("{}Hand", side));
    }
    for (const auto& [wrist, side, turn, name] :
         {std::tuple(solver.leftArm.hand, HandSide::Left, LeftHandOnItsBone, "left_hand"),
          std::tuple(solver.rightArm.hand, HandSide::Right, RightHandOnItsBone, "right_hand")})
        AddFingers(wrist->AddChild("Fingers", Vec3(0), Euler(turn)), fmt::format("{}/{}", model, name), side);
}

/// A body whose torso and pants can be swapped and whose head can carry things.
ObjectTemplate Body(std::string model, bool dressable) {
    return {"Body", [model = std::move(model), dressable](Object& object) {
                const Figure figure = AddAvatar(object, model);
                AddLimbs(figure, model);
                // Its mouth moves with the voice of the player whom it stands for in a match.
                figure.root->Add<multiplayer::PlayerAvatarVoiceLipSync>().anim = figure.animator;
                if (!dressable) return;
                auto& wearables = figure.root->Add<commerce::WearablesComponent>();
                wearables.headAttachments = figure.root;
                wearables.emptyWearablePrefab = {"Wearable", [](Object& holder) {
                                                     holder.Add<commerce::EmptyWearableView>().meshFilter =
                                                         holder.Add<SkinnedMeshRenderer>();
                                                 }};
                wearables.torsoMeshRenderer = figure.parts.at(waves::BodyPart::Torso);
                wearables.torsoDefaultMesh = wearables.torsoMeshRenderer->GetMesh();
                wearables.pantsMeshRenderer = figure.parts.at(waves::BodyPart::Pants);
                wearables.pantsDefaultMesh = wearables.pantsMeshRenderer->GetMesh();
            }};
}

/// One of the hands that the player sees of himself, with its fingers posed by the hand states above it.
ObjectTemplate Hand(std::string model, HandSide side, bool isWerewolf) {
    return {"Hand", [model = std::move(model), side, isWerewolf](Object& object) {
                AddFingers(object, model, side);
                if (isWerewolf) object.Add<commerce::WerewolfHandPositionIsUp>().isRight = side == HandSide::Right;
            }};
}

std::shared_ptr<const PlayerAvatar> MakeAvatar(int id, std::string name, std::string productId, bool dressable) {
    const auto look = text::ToLower(name);
    const bool werewolf = id == avatar_ids::Werewolf;
    return std::make_shared<PlayerAvatar>(PlayerAvatar{
        .id = id,
        .name = "PlayerAvatar_" + name,
        .productId = std::move(productId),
        .supportsWearables = dressable,
        .leftHand = Hand(fmt::format("avatars/{}/left_hand", look), HandSide::Left, werewolf),
        .rightHand = Hand(fmt::format("avatars/{}/right_hand", look), HandSide::Right, werewolf),
        .body = Body("avatars/" + look, dressable),
    });
}

}  // namespace

std::shared_ptr<const commerce::PlayerAvatarList> AvatarCatalogue() {
    static const auto catalogue = std::make_shared<const commerce::PlayerAvatarList>(std::vector{
        MakeAvatar(avatar_ids::Default, "Default", "", true),
        MakeAvatar(avatar_ids::Vampire, "Vampire", ProductIds::VampireAvatar, false),
        MakeAvatar(avatar_ids::Werewolf, "Werewolf", ProductIds::WerewolfAvatar, false),
        MakeAvatar(avatar_ids::Zombie, "Zombie", ProductIds::ZombieAvatar, false),
    });
    return catalogue;
}

std::shared_ptr<Texture> AvatarPortrait(const commerce::PlayerAvatar& avatar, PortraitLook look) {
    // The plain one is also shown large over the mirror; the others only on a button.
    static constexpr std::array<int, 3> Sizes{320, 160, 160};
    static constexpr std::array<Color, 3> Backdrops{palette::Clear, palette::Slate, palette::Sky};
    static std::map<std::pair<int, PortraitLook>, std::shared_ptr<Texture>> portraits;
    auto& portrait = portraits[{avatar.id, look}];
    if (!portrait) {
        const auto index = std::size_t(look);
        auto options = PortraitOptions(Sizes[index], Sizes[index]);
        options.background = Backdrops[index];
        portrait = RenderPicture(*LoadModelMesh("avatars/" + text::ToLower(avatar.DisplayName())), options);
    }
    return portrait;
}

void AddAvatarHands(const PlayerRig& rig) {
    auto& eye = rig.camera.GetObject();
    auto& left = eye.AddChild("Left hand", LeftHandRest, Euler(HandTurn));
    auto& right = eye.AddChild("Right hand", RightHandRest, Euler(HandTurn));
    auto& hands = eye.Add<commerce::PlayerHandsView>();
    hands.leftHandContainer = left;
    hands.rightHandContainer = right;
    // The phone's hands have a trigger, which a tool's use pulls; a headset's controllers give all three.
    auto& fingers = eye.Add<commerce::LocalHandStateController>();
    for (const auto& [hand, grip, trigger, primary] :
         {std::tuple(&*rig.secondaryHand.handInteractor, &fingers.leftControllerActionGrip,
                     &fingers.leftControllerActionTrigger, &fingers.leftControllerActionPrimary),
          std::tuple(&*rig.primaryHand.handInteractor, &fingers.rightControllerActionGrip,
                     &fingers.rightControllerActionTrigger, &fingers.rightControllerActionPrimary)}) {
        *grip = InputAction(hand->grip);
        *trigger = InputAction(hand->trigger);
        *primary = InputAction(hand->primary);
    }

    auto& howl =
        kit::IconButton(rig.screen, "front_hand").At(ui::BottomLeft, kit::Margin, kit::Margin).Named("Raise hands");
    auto& raise = howl.GetObject().Add<commerce::RaiseHandsButton>();
    raise.button = howl;
    raise.leftHandContainer = left;
    raise.rightHandContainer = right;
    auto& onlyWerewolf = eye.Add<commerce::ShowForAvatar>();
    onlyWerewolf.avatarId = avatar_ids::Werewolf;
    onlyWerewolf.content = howl.GetObject();
}

}  // namespace velmora::scenes
