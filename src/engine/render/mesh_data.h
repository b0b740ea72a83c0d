#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace velmora {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    /// sRGB and opacity.
    glm::u8vec4 color{255};
    /// 0 for a fixed colour; 1 to 4 multiplies the colour by that tint of the renderer (skin, hair, cloth).
    std::uint8_t tint = 0;
    /// 0 is lit by the scene, 255 shines by itself.
    std::uint8_t glow = 0;
    /// Two entries of MeshData::bones, and the share of the second from 0 to 255.
    glm::u8vec2 bones{0};
    std::uint8_t secondBoneWeight = 0;
};

/// A second form of a mesh, as the offsets of the vertices that move.
struct BlendShape {
    struct Offset {
        std::uint32_t vertex;
        Vec3 position;
        Vec3 normal;
    };

    std::string name;
    std::vector<Offset> offsets;
};

struct MeshBone {
    std::string name;
    /// From the mesh's space to the bone's, at rest.
    Mat4 inverseBindPose;
};

/// Triangles in main memory. A triangle a, b, c faces the way of cross(b - a, c - a).
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    /// Empty unless the mesh is skinned.
    std::vector<MeshBone> bones;
    std::vector<BlendShape> blendShapes;
};

}  // namespace velmora
