#include "people_sheets.h"

#include "contact_sheet.h"
#include "scenes/people/figure.h"

namespace velmora::gallery {

Image StrangerSheet(const std::string& theme, int count, Framing framing, const SheetOptions& options) {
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

}  // namespace velmora::gallery
