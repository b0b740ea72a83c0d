/*
 * Renders models and animation clips into contact sheets. Both kinds put a tinted model into the
 * world, take its picture, read the pixels back and destroy it again. A model is staged once and
 * seen from every yaw, while a clip is staged anew for each moment.
 */
#include "sheets.h"

#include "contact_sheet.h"
#include "engine/animation/animation_targets.h"
#include "engine/render/model.h"

namespace velmora::gallery {
namespace {

constexpr std::array ClipMoments{0.12f, 0.37f, 0.62f, 0.87f};
/// How far a clip may reach out of its model's bounds and stay in the picture, as a share of the model's height.
constexpr float ClipReach = 0.08f;

// A key without a slash comes back whole, since rfind's npos plus one wraps to 0.
std::string LastWord(const std::string& key) { return key.substr(key.rfind('/') + 1); }

Object& Stage(const std::string& model) {
    return Object::Create(model).With(Model(model).Tinted(PaletteColor("fair"), Model::SkinTint));
}

}  // namespace

Image ModelSheet(std::span<const std::string> keys, const SheetOptions& options) {
    ContactSheet sheet;
    for (const auto& key : keys) {
        Object& subject = Stage(key);
        const auto caption = fmt::format("{} {}", LastWord(key), LoadModelMesh(key)->TriangleCount());
        for (const float yaw : options.yaws) {
            sheet.Add(RenderPicture(subject, options.Picture(yaw))->ReadPixels(), options.hasCaptions ? caption : "");
        }
        subject.Destroy();
    }
    return sheet.Compose(options.columns);
}

Image ClipSheet(std::span<const std::string> keys, const std::string& model, const SheetOptions& options) {
    const Bounds bounds = LoadModel(model)->bounds;
    PictureOptions picture = options.Picture(options.yaws.front());
    // Only the top is raised, so a model 2 units high gets 0.16 more above its head. The same
    // frame serves every clip, which keeps their scale equal.
    picture.frame = Bounds{bounds.min, bounds.max + axis::Up * bounds.Size().y * ClipReach};
    picture.margin = 0;

    ContactSheet sheet;
    for (const auto& key : keys) {
        const auto clip = LoadAnimationClip(key);
        for (const float moment : ClipMoments) {
            Object& subject = Stage(model);
            // A clip of length 2 is posed at 0.24, 0.74, 1.24 and 1.74.
            StrikePose(subject, *clip, clip->length * moment);
            const bool isCaptioned = options.hasCaptions && moment == ClipMoments.front();
            sheet.Add(RenderPicture(subject, picture)->ReadPixels(), isCaptioned ? LastWord(key) : "");
            subject.Destroy();
        }
    }
    // Twelve columns hold three clips in a row; a number that is not a multiple of four splits a
    // clip's moments across rows.
    return sheet.Compose(options.columns > 0 ? options.columns : 3 * int(ClipMoments.size()));
}

}  // namespace velmora::gallery
