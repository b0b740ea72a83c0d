#pragma once

#include "items/premium/tool_rack.h"
#include "items/scanner/scanner_view.h"
#include "items/stamps/stamp_view.h"
#include "items/taser/taser.h"

// The officer's own tools. Each makes the given object the tool, and it returns to where it is created.
namespace velmora::scenes {

items::StampView& BuildStamp(Object& stamp, passengers::StampType type);
items::ScannerView& BuildWand(Object& wand);
items::Taser& BuildTaser(Object& taser);

items::PremiumItemView& BuildFlamethrower(Object& tool);
items::PremiumItemView& BuildPepperSpray(Object& tool);
items::PremiumItemView& BuildVoodooSpray(Object& tool);

/// "tools/taser", "tools/flamethrower", "tools/pepper_spray" and "tools/voodoo_spray".
void RegisterToolTemplates();

}  // namespace velmora::scenes
