#pragma once

#include <optional>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace velmora::ui {

/// A canvas as it is laid out at this moment. It points into the scene, so it is not kept across game code.
class Sheet {
public:
    struct Element {
        Object* object = nullptr;
        Rect* rect = nullptr;
        Layout* layout = nullptr;
        Group* group = nullptr;
        Control* control = nullptr;
        ScrollView* scrollView = nullptr;
        std::vector<Graphic*> graphics;
        std::vector<Element> children;

        /// About its pivot.
        Box box;
        /// To canvas units from the canvas's centre.
        glm::mat3 toCanvas{1};
        /// In canvas units.
        std::optional<Box> clip;
        Tone tone;
        bool interactable = true;
        bool touchable = true;

        Vec2 ToCanvas(Vec2 point) const { return toCanvas * Vec3(point, 1); }
        Vec2 FromCanvas(Vec2 point) const { return glm::inverse(toCanvas) * Vec3(point, 1); }
        bool ScrollsSideways() const { return layout && layout->kind == Layout::Kind::Row; }
    };

    /// What lies under a point.
    struct Hit {
        const Element* control = nullptr;
        const Element* scrollView = nullptr;
    };

    explicit Sheet(Canvas& canvas);

    const Element& Root() const { return root_; }
    const Element* Find(const Object& object) const;
    /// Nothing when a touch at this point, in canvas units, would pass through.
    std::optional<Hit> HitAt(Vec2 point) const;
    void Paint(QuadPainter& painter, GlyphAtlas& atlas, const Mat4& canvasToClip) const;

private:
    void Place(Element& element, const Element& parent, const Box& slot);
    void PlaceChildren(Element& element);

    bool inWorld_;
    Vec2 size_;
    Element root_;
};

}  // namespace velmora::ui
