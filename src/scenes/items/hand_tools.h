#pragma once

#include "engine/render/particles.h"
#include "items/premium/tool_rack.h"
#include "items/scanner/scanner_view.h"
#include "items/stamps/stamp_view.h"
#include "items/taser/taser.h"

// The officer's own tools. Each makes the given object the tool, and it returns to where it is created.
namespace velmora::scenes {

/// A glowing lamp of a tool.
Object& AddLamp(Object& parent, Color color, float size);
/// The wand's red light, off until it finds something.
Object& AddWandAlert(Object& lampAnchor);

items::StampView& BuildStamp(Object& stamp, passengers::StampType type);
items::ScannerView& BuildWand(Object& wand);
items::Taser& BuildTaser(Object& taser);
/// The arcs that crackle round a dart while it holds its target.
ParticleSettings TaserArcs();

/// A premium tool's look and sound, which its copy in a match shares.
struct PremiumTool {
    std::string name;
    std::string model;
    std::function<ParticleSettings()> jet;
    std::string sound;

    /// The networked template of its copy.
    std::string ReplicaKey() const { return "replicas/tools/" + name; }

    static const PremiumTool& Flamethrower();
    static const PremiumTool& PepperSpray();
    static const PremiumTool& VoodooSpray();
};

items::PremiumItemView& BuildFlamethrower(Object& tool);
items::PremiumItemView& BuildPepperSpray(Object& tool);
items::PremiumItemView& BuildVoodooSpray(Object& tool);

/// "tools/taser", "tools/flamethrower", "tools/pepper_spray" and "tools/voodoo_spray".
void RegisterToolTemplates();

}  // namespace velmora::scenes
