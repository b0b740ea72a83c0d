#pragma once

#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "scenes/booth/layout.h"

// The small steps that every place is built with.
namespace velmora::scenes {

/// An empty child that stands on the spot.
Object& AddAt(Object& parent, std::string name, const layout::Spot& spot);
/// A model on a child named after it.
Object& AddProp(Object& parent, const std::string& model, const layout::Spot& spot = {});
/// The same for what must not cast a shadow: roofs, walls, the ground and what is painted on it.
Object& AddBackdrop(Object& parent, const std::string& model, const layout::Spot& spot = {});
/// An invisible box that things bump into.
Object& AddSolid(Object& parent, std::string name, const layout::Block& block);

/// An icon and a translated word, with nothing behind them: the lettering of a sign that a model provides.
void AddLettering(Object& parent, const layout::Board& board, std::string_view icon, std::string_view key);

}  // namespace velmora::scenes
