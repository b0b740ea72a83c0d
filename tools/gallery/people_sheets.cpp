/*
 * Renders numbered strangers of a theme, either once each or once for every face clip, and hands
 * the pictures to a contact sheet. The strangers hang from a temporary stage object, which is
 * destroyed once the pictures have been read back.
 */
#include "people_sheets.h"

#include "contact_sheet.h"
#include "scenes/people/figure.h"

namespace velmora::gallery {

Image StrangerSheet(const std::string& theme, int count, Framing framing, const SheetOptions& options) {
    // Portraits ignore the yaws; the whole body uses only the first, so the list must not be
    // empty.
    const auto picture = framing == Framing::Portrait ? scenes::PortraitOptions(options.size, options.size)
                                                      : options.Picture(options.yaws.front());
    Object& stage = Object::Create("Strangers");
    ContactSheet sheet;
    for (int number = 0; number < count; ++number) {
        sheet.Add(RenderPicture(*scenes::AddStranger(stage, theme, number).root, picture)->ReadPixels());
    }
    stage.Destroy();
    return sheet.Compose(options.columns);
}

Image ExpressionSheet(const std::string& theme, int count, const SheetOptions& options) {
    const auto clips = AnimationClipKeys("face/");
    Object& stage = Object::Create("Strangers");
    ContactSheet sheet;
    for (int number = 0; number < count; ++number) {
        for (const auto& key : clips) {
            // Each clip gets a newly added stranger, so no expression builds on the last one's
            // pose.
            Object& stranger = *scenes::AddStranger(stage, theme, number).root;
            const auto clip = LoadAnimationClip(key);
            StrikePose(stranger, *clip, clip->length);
            sheet.Add(RenderPicture(stranger, scenes::PortraitOptions(options.size, options.size))->ReadPixels(),
                      options.hasCaptions ? key : "");
        }
    }
    stage.Destroy();
    // One column for each clip keeps a stranger to a row; the columns in the options are not used.
    return sheet.Compose(int(clips.size()));
}

}  // namespace velmora::gallery
