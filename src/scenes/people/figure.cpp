/*
 * Assembles people from one shared skeleton and separate skinned parts, and renders portraits of
 * those that are a single model. AddFigure makes the bones, the empty renderers and, if a
 * controller is named, the animator; the public functions differ in which parts they ask for and
 * how they fill them. A stranger is a bare figure dressed in a look drawn from a theme by number,
 * and the photo assets are rendered when their key is asked for.
 */
#include "scenes/people/figure.h"

#include <random>

#include "engine/assets/assets.h"
#include "engine/core/enum_names.h"

namespace velmora::scenes {
namespace {

using waves::BodyPart;

constexpr std::string_view Skeleton = "people/skeleton";
constexpr std::array AllParts{BodyPart::Beard, BodyPart::Hair, BodyPart::Eyebrows, BodyPart::Torso,    BodyPart::Pants,
                              BodyPart::Shoes, BodyPart::Head, BodyPart::LeftHand, BodyPart::RightHand};

Figure AddFigure(Object& parent, std::string_view controller, std::span<const BodyPart> parts) {
    const BuildScope scope;
    const auto skeleton = LoadModel(Skeleton);
    Object& root = parent.AddChild("Figure");
    // Has to come before the lookups below, which find the head, the worn things, the hand and the
    // pockets by name among the objects made here.
    AddJointsAndAnchors(root, *skeleton);

    Figure figure{
        .root = root, .head = root.Find("Head"), .wearables = root.Find("Wearables"), .carry = root.Find("Carry")};
    for (const auto& anchor : skeleton->anchors) {
        if (anchor.name.ends_with("Pocket")) figure.pockets.push_back(root.Find(anchor.name));
    }
    for (const auto part : parts) {
        // The renderer starts without a mesh, so a part shows nothing until Dress or one of the
        // callers gives it one. The root is passed along because the bones lie below it.
        figure.parts[part] =
            root.AddChild(fmt::format("{}Mesh", EnumName(part))).Add<SkinnedMeshRenderer>(nullptr, root);
    }
    if (!controller.empty()) figure.animator = root.Add<Animator>(controller);
    return figure;
}

waves::PassengerLook StrangerOf(const waves::ThemePtr& theme, int number) {
    // A generator of its own, so that scenery leaves the game's random sequence alone.
    std::mt19937 generator(static_cast<unsigned>(number));
    // The remainder runs from 0 to 99, so 0 percent never happens and 100 always does; at 70, the
    // remainders 0 to 69 count as yes.
    const auto happens = [&](int percent) { return int(generator() % 100) < percent; };
    // The choices must not be empty, since the remainder is taken by their number.
    const auto oneOf = [&](const auto& choices) { return choices.at(generator() % choices.size()); };

    waves::PassengerLook look{.theme = theme,
                              .body = happens(theme->maleChance) ? waves::Body::Male : waves::Body::Female};
    look.skinTone = oneOf(theme->skinTones);
    // Each draw moves the generator on, so the order of AllParts helps decide who a number is.
    // Reordering it, or adding a draw, gives the existing numbers other faces and clothes.
    for (const auto part : AllParts) {
        // The beard's chance is drawn last, and only for a man in a theme that allows beards; for
        // others the generator doesn't move here.
        if (part == BodyPart::Beard && !(look.IsMale() && theme->allowBeard && happens(theme->beardChance))) continue;
        if (part == BodyPart::Hair && look.IsMale() && !happens(theme->maleHairChance)) continue;
        look.parts[part] = oneOf(theme->GetPartPointers({part, look.body}));
    }
    return look;
}

}  // namespace

Figure AddBareFigure(Object& parent, std::string_view controller) { return AddFigure(parent, controller, AllParts); }

void Dress(const Figure& figure, const waves::PassengerLook& look) {
    const auto material = std::make_shared<Material>();
    // One material serves the whole figure, so head and hands share a skin tone. SkinTint counts
    // from one, the array from zero.
    material->tints[Model::SkinTint - 1] = {look.skinTone.r, look.skinTone.g, look.skinTone.b};
    for (const auto& [part, renderer] : figure.parts) {
        const auto worn = look.parts.find(part);
        // A part that the look lacks has its mesh taken away, so dressing a figure again leaves no
        // beard or hair of the previous look behind.
        renderer->SetMesh(worn == look.parts.end() ? nullptr : LoadModelMesh(worn->second.reference));
        renderer->SetMaterial(material);
    }
}

Figure AddCharacter(Object& parent, std::string_view model, std::string_view controller) {
    Figure figure = AddFigure(parent, controller, std::array{BodyPart::Head});
    // The head was the only part asked for, so the whole model hangs on its renderer.
    figure.parts.at(BodyPart::Head)->SetMesh(LoadModelMesh(model));
    return figure;
}

Figure AddAvatar(Object& parent, std::string_view model) {
    Figure figure =
        AddFigure(parent, figure_controllers::Avatar, std::array{BodyPart::Head, BodyPart::Torso, BodyPart::Pants});
    const auto show = [&](BodyPart part, std::string_view name) {
        figure.parts.at(part)->SetMesh(LoadModelMesh(fmt::format("{}/{}", model, name)));
    };
    show(BodyPart::Head, "body");
    show(BodyPart::Torso, "torso");
    show(BodyPart::Pants, "pants");
    return figure;
}

Figure AddStranger(Object& parent, const std::string& theme, int number, std::string_view controller) {
    Figure figure = AddBareFigure(parent, controller);
    Dress(figure, StrangerOf(waves::CharacterThemeConfig::Load(theme), number));
    return figure;
}

PictureOptions PortraitOptions(int width, int height) {
    // A frame 0.6 wide and 0.76 high, from the chest to just above the skull. The viewer is turned
    // by 180 degrees because a figure faces +Z.
    constexpr Bounds HeadAndShoulders{{-0.3f, 1.1f, 0}, {0.3f, 1.86f, 0}};
    return {.width = width, .height = height, .viewer = Euler(0, 180, 0), .frame = HeadAndShoulders, .margin = 0};
}

void RegisterCharacterPhotos() {
    constexpr std::string_view Photos = "photos/";
    Assets::RegisterFolder<Texture>(std::string(Photos), [Photos](const std::string& key) -> std::shared_ptr<Texture> {
        // Turns "photos/guard" into "characters/guard". A name without such a model gives null
        // instead of a picture.
        const auto model = "characters/" + key.substr(Photos.size());
        return HasModel(model) ? RenderPicture(*LoadModelMesh(model), PortraitOptions()) : nullptr;
    });
}

}  // namespace velmora::scenes
