/*
 * Small builders that put a child under a parent, dress it and, except for the lettering, return
 * it for further additions.
 */
#include "scenes/places/props.h"

#include "engine/physics/collider.h"
#include "engine/render/model.h"
#include "scenes/kit/kit.h"

namespace velmora::scenes {

Object& AddAt(Object& parent, std::string name, const layout::Spot& spot) {
    return parent.AddChild(std::move(name), spot.position, spot.Rotation());
}

Object& AddProp(Object& parent, const std::string& model, const layout::Spot& spot) {
    return AddAt(parent, model, spot).With(Model(model));
}

Object& AddBackdrop(Object& parent, const std::string& model, const layout::Spot& spot) {
    return AddAt(parent, model, spot).With(Model(model).WithoutShadow());
}

Object& AddSolid(Object& parent, std::string name, const layout::Block& block) {
    // A solid takes its block's centre but no rotation, so its box lies along the parent's axes.
    auto& solid = parent.AddChild(std::move(name), block.center);
    solid.Add<BoxCollider>(block.size);
    return solid;
}

void AddLettering(Object& parent, const layout::Board& board, std::string_view icon, std::string_view key) {
    constexpr float UnitsTall = 60;
    // The canvas counts 60 units over the board's height, whatever that is: on a board 0.54 m
    // tall, the 48-unit icon is about 0.43 m.
    auto& canvas = kit::WorldCanvas(AddAt(parent, "Sign", board.spot), "Lettering", {}, board.size, UnitsTall);
    auto& row = kit::Row(canvas).At(ui::Center);
    kit::Icon(row, icon, 48, palette::Yellow);
    kit::Label(row, key, kit::Title);
}

}  // namespace velmora::scenes
