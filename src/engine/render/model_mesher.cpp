/*
 * Builds a tree of pieces into one mesh with anchors, joints, bones and blend shapes. Assembler
 * walks the tree from the leaves up: each piece gathers its own shape and its children, hands its
 * finish and binding down to them, then is placed, copied and wrapped in its parent's space. Mesh
 * builds the plain form first, lists its joints, writes its vertices and then builds the tree
 * again for each blend shape. Those later builds are compared with the vertices one by one, so the
 * order of patches and points must not change between builds.
 */
#include "engine/render/model_mesher.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <span>

namespace velmora::recipe {
namespace {

/// The surface of one shape on its way up the tree, gathering what the pieces around it say.
struct Patch {
    // Where the shape stands in the recipe, for error messages.
    const OutlineLine* line;
    Surface surface;
    Finish finish;
    // Two bones and the heights at which each takes over. Transforms leave the heights alone, so
    // they are measured in the finished model.
    std::optional<Binding> binding;
    // Wrapped patches are no ground for later ones, so two that overlap do not pile up.
    bool isWrapped = false;
};

struct Assembly {
    std::vector<Patch> patches;
    std::vector<ModelAnchor> anchors;
    std::vector<ModelJoint> joints;

    void Add(Assembly other) {
        std::ranges::move(other.patches, std::back_inserter(patches));
        std::ranges::move(other.anchors, std::back_inserter(anchors));
        std::ranges::move(other.joints, std::back_inserter(joints));
    }

    template <class Visit>
    void ForEachPoint(Visit visit) {
        // The visitor is copied for each patch, so one that counts or gathers must keep its state
        // by reference.
        for (auto& patch : patches) std::ranges::for_each(patch.surface.points, visit);
    }

    Bounds Measure() {
        // Starts out empty, so that the first point opens the bounds and the origin is not drawn
        // in.
        std::optional<Bounds> bounds;
        ForEachPoint([&](const Surface::Point& point) {
            const Bounds here{point.position, point.position};
            bounds = bounds.value_or(here).Including(here);
        });
        return bounds.value_or(Bounds{});
    }
};

void SwapSide(std::string& name) { name = OtherSide(name); }

/// A mirror image is turned right side out, and what was named for one side is named for the other.
void FinishMirroring(Assembly& assembly) {
    for (auto& patch : assembly.patches) {
        // Mirroring reverses the winding of a triangle; swapping two corners makes it face
        // outwards again.
        for (auto& triangle : patch.surface.triangles) std::swap(triangle[1], triangle[2]);
        if (!patch.binding) continue;
        SwapSide(patch.binding->first);
        SwapSide(patch.binding->second);
    }
    for (auto& anchor : assembly.anchors) {
        SwapSide(anchor.name);
        SwapSide(anchor.bone);
    }
    for (auto& joint : assembly.joints) {
        SwapSide(joint.name);
        SwapSide(joint.parent);
    }
}

// Moves points, anchors and joints alike, unlike Taper and Bend, which touch points alone. The
// matrix must be invertible, so no scale may be 0.
void Transform(Assembly& assembly, const Mat4& matrix) {
    const glm::mat3 linear(matrix);
    // The inverse transpose keeps normals square to a surface that is stretched unevenly: doubling
    // x turns the direction (1, 1, 0) into (0.5, 1, 0).
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    const auto move = [&](Vec3& position) { position = matrix * Vec4(position, 1); };

    assembly.ForEachPoint([&](Surface::Point& point) {
        move(point.position);
        point.normal = glm::normalize(forNormals * point.normal);
    });
    for (auto& [name, bone, pose] : assembly.anchors) {
        move(pose.position);
        // A stretching or mirroring matrix is no rotation, so the turn is rebuilt from where it
        // sends the forward and up axes.
        pose.rotation = LookRotation(linear * (pose.rotation * axis::Forward), linear * (pose.rotation * axis::Up));
    }
    for (auto& joint : assembly.joints) move(joint.position);
    if (glm::determinant(linear) < 0) FinishMirroring(assembly);
}

// Scales x and z around the Y axis, from 1 at the lowest point to topScale at the highest. With a
// topScale of 0.5 and a height of 2, the slope is -0.25 and the middle is scaled by 0.75.
void Taper(Assembly& assembly, float topScale) {
    const Bounds bounds = assembly.Measure();
    if (bounds.Size().y == 0) return;
    const float slope = (topScale - 1) / bounds.Size().y;
    assembly.ForEachPoint([&](Surface::Point& point) {
        auto& [position, normal, uv] = point;
        const float scale = 1 + slope * (position.y - bounds.min.y);
        const float outward = position.x * normal.x + position.z * normal.z;
        // Where the sides draw in, normals tip upwards. This needs the position from before the
        // scaling, which therefore comes last.
        normal = glm::normalize(Vec3{normal.x, normal.y * scale - slope * outward, normal.z});
        position *= Vec3{scale, 1, scale};
    });
}

// Shifts points by the square of their distance from x = 0, so the middle stays put and the
// farthest end moves by the whole endOffset. If x runs from -1 to 2, the end at -1 moves by a
// quarter of it.
void Bend(Assembly& assembly, Vec3 endOffset) {
    const Bounds bounds = assembly.Measure();
    const float reach = std::max(-bounds.min.x, bounds.max.x);
    if (reach == 0) return;
    assembly.ForEachPoint([&](Surface::Point& point) {
        const float along = point.position.x / reach;
        point.position += endOffset * along * along;
        point.normal =
            glm::normalize(point.normal - axis::Right * glm::dot(point.normal, endOffset) * 2.f * along / reach);
    });
}

// The order matters: the taper sees the unscaled shape, and the bend comes after the scale, so its
// offset is not stretched but does turn with the piece.
void Place(Assembly& assembly, const Placement& placement) {
    if (placement.taper != 1) Taper(assembly, placement.taper);
    if (placement.scale != Vec3(1)) Transform(assembly, Compose(Vec3(0), Euler(0, 0, 0), placement.scale));
    if (placement.bend != Vec3(0)) Bend(assembly, placement.bend);
    Transform(assembly, Compose(placement.position, Euler(placement.turn)));
}

/// The foremost point of the patches at a place in the XY plane.
std::optional<Surface::Point> FrontAt(std::span<const Patch> patches, Vec2 place) {
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    constexpr float Slack = -1e-9f;

    std::optional<Surface::Point> front;
    for (const auto& patch : patches) {
        if (patch.isWrapped) continue;
        for (const auto& triangle : patch.surface.triangles) {
            const auto& points = patch.surface.points;
            const auto &a = points[triangle[0]], &b = points[triangle[1]], &c = points[triangle[2]];
            const Vec2 toA = Vec2(a.position) - place, toB = Vec2(b.position) - place, toC = Vec2(c.position) - place;
            // Each share is twice the area of the triangle between the place and the opposite
            // edge. For corners (0, 0), (1, 0), (0, 1) and the place (0.25, 0.25) they are 0.5,
            // 0.25 and 0.25, the weights of the three corners.
            Vec3 shares{cross(toB, toC), cross(toC, toA), cross(toA, toB)};
            const float total = shares.x + shares.y + shares.z;
            // The slack lets in places right on an edge, so that no gap opens between neighbours.
            // Triangles seen from behind have a negative total, and those seen edge-on have almost
            // none; both are skipped, which also keeps the division sound.
            if (shares.x < Slack || shares.y < Slack || shares.z < Slack || total <= -Slack) continue;
            shares /= total;
            const Vec3 position = glm::mat3(a.position, b.position, c.position) * shares;
            if (front && front->position.z >= position.z) continue;
            front = {position, glm::mat3(a.normal, b.normal, c.normal) * shares};
        }
    }
    return front;
}

/// Makes each point's Z a height over the front of the ground.
void Wrap(Assembly& assembly, std::span<const Patch> ground) {
    constexpr float LeastFacing = 0.2f;
    assembly.ForEachPoint([&](Surface::Point& point) {
        const auto front = FrontAt(ground, point.position);
        // A point with no ground behind it keeps its Z as it is.
        if (!front) return;
        // The tilt of the ground at this point. The lower limit keeps it finite where the ground
        // turns almost side-on.
        const Vec2 slope = Vec2(front->normal) / std::max(LeastFacing, front->normal.z);
        point.position.z += front->position.z;
        point.normal = glm::normalize(point.normal + Vec3(slope * point.normal.z, 0));
    });
    for (auto& patch : assembly.patches) patch.isWrapped = true;
}

// Runs at each level from the inside out and fills in what is still unset, so the innermost
// setting wins. Swaps come before the inheriting, so they change paints chosen further in, not the
// one this piece itself gives.
void HandDown(const Piece& piece, Assembly& assembly) {
    const auto inherit = [](auto& own, const auto& outer) {
        if (!own) own = outer;
    };
    for (auto& patch : assembly.patches) {
        auto& finish = patch.finish;
        const auto swap =
            std::ranges::find_if(piece.swaps, [&](const auto& pair) { return pair.first == finish.paint; });
        if (swap != piece.swaps.end()) finish.paint = swap->second;
        inherit(finish.paint, piece.finish.paint);
        inherit(finish.tint, piece.finish.tint);
        inherit(finish.glow, piece.finish.glow);
        inherit(finish.opacity, piece.finish.opacity);
        inherit(finish.shade, piece.finish.shade);
        inherit(patch.binding, piece.binding);
    }
    for (auto& anchor : assembly.anchors) {
        if (anchor.bone.empty() && piece.binding) anchor.bone = piece.binding->first;
    }
}

/// Builds a recipe in its plain form or in one of its blend shapes. All forms have the same points in the same order.
class Assembler {
public:
    Assembly Build(const Piece& root, std::string_view blendShape = "") {
        blendShape_ = blendShape;
        return BuildPiece(root, 1, {});
    }

    /// Those met so far.
    const std::vector<std::string>& BlendShapes() const { return blendShapes_; }

private:
    Assembly BuildPiece(const Piece& piece, float magnification, std::span<const Patch> before) {
        // Taken from the plain placement even in a blend shape. A scale from the shape's own
        // placement could change the detail, and with it the number of points.
        const Vec3 scale = glm::abs(piece.placement.scale);
        magnification *= piece.detail * std::max({scale.x, scale.y, scale.z});

        Assembly assembly = BuildOwn(piece, magnification);
        // The child sees this piece's shape and the children before it, so what it can wrap around
        // depends on the order in the recipe.
        for (const auto& child : piece.children) assembly.Add(BuildPiece(*child, magnification, assembly.patches));
        // Must come before placing and copying: a mirrored copy then changes the side of this
        // piece's binding too.
        HandDown(piece, assembly);
        Place(assembly, PlacementOf(piece));
        // Each list multiplies the result of the one before: two matrices and then three give six
        // copies. The original is not kept unless a matrix leaves it in place.
        for (const auto& matrices : piece.copies) {
            const Assembly original = std::exchange(assembly, {});
            for (const auto& matrix : matrices) {
                Assembly copy = original;
                Transform(copy, matrix);
                assembly.Add(std::move(copy));
            }
        }
        // After the copies, so that each follows the ground at its own place. The Z of the
        // placement has by now become a height above that ground.
        if (piece.wraps) Wrap(assembly, before);
        // The rig's joints replace those gathered so far; its shapes and anchors are dropped. This
        // piece's own placement does not move them, but those of the pieces around it do.
        if (piece.rig) assembly.joints = BuildPiece(*piece.rig, 1, {}).joints;
        return assembly;
    }

    Assembly BuildOwn(const Piece& piece, float magnification) {
        Assembly own;
        switch (piece.kind) {
            case Piece::Kind::Group: break;
            case Piece::Kind::Anchor: own.anchors.push_back({piece.name, "", {Vec3(0), Euler(0, 0, 0)}}); break;
            case Piece::Kind::Joint: own.joints.push_back({piece.name, piece.parentJoint, Vec3(0)}); break;
            case Piece::Kind::Shape: {
                // The key holds the piece's address, so the tree must outlive the assembler. Later
                // builds find the same surface here, with its points in the same order.
                const auto [surface, isNew] = surfaces_.try_emplace({&piece, magnification});
                if (isNew) surface->second = Triangulate(piece.shape, magnification);
                own.patches.push_back({piece.line, surface->second, {}, {}});
            }
        }
        return own;
    }

    // Also notes the names of blend shapes on its way. The plain build visits each piece and so
    // finds them all; a piece without the shape being built keeps its plain placement.
    const Placement& PlacementOf(const Piece& piece) {
        for (const auto& [name, placement] : piece.blendShapes) {
            if (name == blendShape_) return placement;
            if (std::ranges::count(blendShapes_, name) == 0) blendShapes_.push_back(name);
        }
        return piece.placement;
    }

    std::string_view blendShape_;
    std::vector<std::string> blendShapes_;
    std::map<std::pair<const Piece*, float>, Surface> surfaces_;
};

std::uint8_t ToByte(float share) { return std::uint8_t(std::lround(Clamp01(share) * 255)); }

/// The bone's place in the mesh, to which it is added if it is new.
std::uint8_t BoneIndex(ModelData& model, const std::string& name, const OutlineLine& line) {
    auto& bones = model.mesh.bones;
    const auto index = std::size_t(std::ranges::find(bones, name, &MeshBone::name) - bones.begin());
    if (index == bones.size()) {
        const auto joint = std::ranges::find(model.joints, name, &ModelJoint::name);
        if (joint == model.joints.end()) line.Fail("bone", fmt::format("the model has no joint \"{}\"", name));
        // Bones are numbered in order of first use, not in the order of the joints. The matrix
        // takes a point from model space to the joint's, and a shift is enough because joints rest
        // unturned. The index is a byte, which leaves room for 256 bones.
        bones.push_back({name, Compose(-joint->position, Euler(0, 0, 0))});
    }
    return std::uint8_t(index);
}

/// What all vertices of a patch have in common.
Vertex CommonVertex(ModelData& model, const Patch& patch) {
    const Finish& finish = patch.finish;
    const Paint paint = finish.paint.value_or(Paint{Color::Hex(0xF4F4F0)});
    const float shade = finish.shade.value_or(1);

    Vertex vertex{};
    // Shade changes the colour but not the opacity, and a shade above 1 brightens up to the limit
    // of 255.
    vertex.color = {ToByte(paint.color.r * shade), ToByte(paint.color.g * shade), ToByte(paint.color.b * shade),
                    ToByte(finish.opacity.value_or(paint.color.a))};
    vertex.tint = finish.tint.value_or(paint.tint);
    vertex.glow = ToByte(finish.glow.value_or(paint.glow));
    if (patch.binding) {
        const auto& [first, second, firstHeight, secondHeight] = *patch.binding;
        // With a single bone both places name it, so the weight between them makes no difference.
        vertex.bones = {BoneIndex(model, first, *patch.line),
                        BoneIndex(model, second.empty() ? first : second, *patch.line)};
    } else if (!model.joints.empty()) {
        // In a model with joints, an unbound patch follows the first joint. Without joints no bone
        // is made.
        vertex.bones = glm::u8vec2(BoneIndex(model, model.joints.front().name, *patch.line));
    }
    return vertex;
}

void AddPatches(ModelData& model, const std::vector<Patch>& patches) {
    auto& mesh = model.mesh;
    std::vector<std::uint32_t> seeThrough;
    for (const auto& patch : patches) {
        Vertex vertex = CommonVertex(model, patch);
        // Opacity is judged after rounding: 0.999 becomes 255 and counts as solid, 0.99 becomes
        // 252 and does not.
        auto& indices = vertex.color.a == 255 ? mesh.indices : seeThrough;
        for (const auto& triangle : patch.surface.triangles) {
            // The count of vertices is where this patch will begin, so the triangles must be added
            // before its points.
            for (const auto corner : triangle) indices.push_back(std::uint32_t(mesh.vertices.size()) + corner);
        }
        for (const auto& point : patch.surface.points) {
            vertex.position = point.position;
            vertex.normal = point.normal;
            vertex.uv = point.uv;
            if (const auto& binding = patch.binding) {
                // The second bone's share grows from 0 at firstHeight to 1 at secondHeight:
                // between 1 and 2, a point at 1.25 gets 0.25, stored as 64.
                vertex.secondBoneWeight =
                    ToByte(InverseLerp(binding->firstHeight, binding->secondHeight, point.position.y));
            }
            mesh.vertices.push_back(vertex);
        }
    }
    // Only the indices are set apart. The vertices stay in the order of the patches, which
    // Difference relies on.
    mesh.indices.insert(mesh.indices.end(), seeThrough.begin(), seeThrough.end());
}

BlendShape Difference(const std::string& name, const MeshData& plain, Assembly changed) {
    constexpr float LeastMove = 1e-5f;
    BlendShape shape{name, {}};
    std::uint32_t index = 0;
    changed.ForEachPoint([&](const Surface::Point& point) {
        const Vertex& vertex = plain.vertices[index];
        // Only points that move are stored, with their index; one whose normal alone changes is
        // left out.
        if (glm::distance(point.position, vertex.position) > LeastMove) {
            shape.offsets.push_back({index, point.position - vertex.position, point.normal - vertex.normal});
        }
        ++index;
    });
    return shape;
}

}  // namespace

ModelData Mesh(const Piece& root) {
    Assembler assembler;
    Assembly assembly = assembler.Build(root);

    ModelData model;
    // Measured on the plain form, so a blend shape may reach beyond these bounds.
    model.bounds = assembly.Measure();
    model.anchors = std::move(assembly.anchors);
    // Parts that are put together may each bring the same skeleton.
    for (auto& joint : assembly.joints) {
        // The first joint of a name wins. The list must be complete before AddPatches, which looks
        // up bones in it.
        if (std::ranges::count(model.joints, joint.name, &ModelJoint::name) == 0)
            model.joints.push_back(std::move(joint));
    }
    AddPatches(model, assembly.patches);
    // Runs over a copy, because Build may write to the list itself.
    for (const auto& name : std::vector(assembler.BlendShapes())) {
        model.mesh.blendShapes.push_back(Difference(name, model.mesh, assembler.Build(root, name)));
    }
    return model;
}

}  // namespace velmora::recipe
