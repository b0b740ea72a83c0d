/*
 * Builds meshes from the text recipes of the model format and tests them by geometry instead of by
 * stored vertices. Build parses a recipe together with a small palette, and the tests compare the
 * result with volumes, distances, colours and bone names worked out by hand. Faulty recipes have
 * to fail with a message that leads to their place in the text, and the models that ship are all
 * meshed once.
 */
#include <gmock/gmock.h>

#include "engine/render/model_library.h"

namespace velmora {
namespace {

using testing::HasSubstr;

ModelData Build(const std::string& text) {
    // The library is local, so the model is returned as a copy that outlives it.
    ModelLibrary library(ParseOutline("palette", "red #FF0000\nblue #0000FF\nskin #FFFFFF tint 1"),
                         ParseOutline("toys.model", text));
    return *library.Get("toy");
}

/// Right only for a closed surface whose triangles all face outward.
float Volume(const MeshData& mesh) {
    // The shift moves the origin away from the shape. A closed surface has the same volume
    // wherever it stands, but with a hole the result would change with the origin and miss the
    // expected value.
    const auto corner = [&](std::size_t i) { return mesh.vertices[mesh.indices[i]].position + Vec3(3, 5, 7); };
    double volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        // Each triangle adds the signed volume of its tetrahedron with the origin; one that faces
        // inward counts the wrong way.
        volume += glm::dot(corner(i), glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 6;
    }
    return float(volume);
}

TEST(ModelRecipe, ShapesAreClosedAndFaceOutward) {
    // Sizes are full widths, not radii: "capsule 2 4" is a cylinder of radius 1 and length 2 with
    // two half balls, 2 Pi + 4 Pi / 3. The last case makes 3 * 2 * 2 = 12 unit boxes.
    const std::pair<std::string, float> cases[] = {
        {"box 1 2 3 bevel 0", 6},
        {"box 2 bevel 1", 4 * Pi / 3},
        {"ball 2 4 2", 8 * Pi / 3},
        {"ball 2 cut 0 -1 0 0 cut 1 0 0 0", Pi / 3},
        {"cyl 2 3", 3 * Pi},
        {"cyl 2 3 arc 90 bevel 0", 3 * Pi / 4},
        {"cone 2 3 facet", Pi},
        {"capsule 2 4", 10 * Pi / 3},
        {"ring 4 1 arc 180", Pi * Pi / 2},
        {"lathe 1 2  1 0", 2 * Pi},
        {"lathe 1 0  2 0  2 1  1 1  1 0", 3 * Pi},
        {"extrude 2  0 0  0 2  1 2  1 1  2 1  2 0 bevel .02", 6},
        {"tube 1  0 0 0  0 4 0  4 4 0 flat", 2 * Pi},
        {"box 1 at 2 0 0 bevel 0 mirror repeat 3 0 2 0 radial 2 z", 12},
    };
    for (const auto& [piece, volume] : cases) {
        // Flat facets cut a little off round shapes, hence the 4 percent.
        EXPECT_NEAR(Volume(Build("model toy\n  " + piece).mesh), volume, volume * 0.04f) << piece;
    }
}

TEST(ModelRecipe, AUsedRecipeKeepsItsUnitAndTakesTheColoursItLacks) {
    const auto toy = Build(R"(
part pin cm
  box 10 bevel 0
  box 10 bevel 0 at 0 10 0 red
  anchor Tip at 0 0 50
model toy
  use pin blue swap red skin turn 0 90 0 at 1 0 0)");

    // The first box names no colour and takes the blue of its use. The second is red, which the
    // swap turns into skin, recognised by its tint.
    EXPECT_EQ(toy.mesh.vertices.front().color, glm::u8vec4(0, 0, 255, 255));
    EXPECT_EQ(toy.mesh.vertices.back().tint, 1);
    // The part is in centimetres: the upper box ends at 10 + 5 = 15. The anchor's 50 along z is
    // turned onto x and added to the 1 of the placement.
    EXPECT_NEAR(toy.bounds.max.y, 0.15f, 1e-5f);
    EXPECT_NEAR(toy.Anchor("Tip").pose.position.x, 1.5f, 1e-5f);
}

TEST(ModelRecipe, AMirrorImageFollowsTheOtherSidesBone) {
    const auto mesh = Build(R"(
model toy
  joint RightArm at 1 0 0 mirror
  ball 1 at 1 0 0 bone RightArm mirror)")
                          .mesh;

    for (const auto& vertex : mesh.vertices) {
        const auto& bone = mesh.bones.at(vertex.bones.x);
        ASSERT_EQ(bone.name, vertex.position.x > 0 ? "RightArm" : "LeftArm");
        // The ball has radius 0.5 around its joint, so each vertex must be that far from its
        // bone's origin in bone space. This fails if a mirrored vertex gets the other side's bind
        // pose.
        ASSERT_NEAR(glm::length(Vec3(bone.inverseBindPose * Vec4(vertex.position, 1))), 0.5f, 1e-4f);
    }
}

TEST(ModelRecipe, AWrappedPieceStaysOnTheSurfaceInItsBlendShape) {
    const auto mesh = Build(R"(
model toy
  ball 2
  disc .1 wrap
    when Raised at 0 .6 0)")
                          .mesh;

    ASSERT_EQ(mesh.blendShapes.size(), 1u);
    ASSERT_FALSE(mesh.blendShapes[0].offsets.empty());
    for (const auto& offset : mesh.blendShapes[0].offsets) {
        // Offsets are relative to the unshaped vertex. A point of this ball shifted 0.6 sideways
        // in a straight line would end 1.17 from the centre, so a length near 1 shows that the
        // shape was wrapped too.
        const Vec3 raised = mesh.vertices[offset.vertex].position + offset.position;
        EXPECT_GT(raised.y, 0.5f);
        EXPECT_NEAR(glm::length(raised), 1, 0.02f);
    }
}

TEST(ModelRecipe, ErrorsNameTheFileTheLineAndTheField) {
    const std::pair<std::string, std::string> cases[] = {
        {"blob 1", "toys.model:2: blob:"},
        {"box 1 at 1 2 red", "toys.model:2: at: expected a number"},
        {"box 1 mauve", "toys.model:2: mauve:"},
        {"box 1 bone Tail", "toys.model:2: bone:"},
        {"use toy", "would contain itself"},
        {"use kite", "toys.model:2: use:"},
        {"box 1\nmodel toy", "is also at toys.model:1"},
    };
    for (const auto& [piece, message] : cases) {
        EXPECT_THAT([&] { Build("model toy\n  " + piece); },
                    testing::ThrowsMessage<std::exception>(HasSubstr(message)));
    }
}

TEST(ModelRecipe, EveryShippedModelMeshes) {
    for (const auto& key : ModelKeys()) {
        for (const auto& vertex : LoadModel(key)->mesh.vertices) {
            // A mesh with a degenerate triangle can end up with a normal that is not a number; the
            // key tells which model it was.
            ASSERT_TRUE(IsFinite(vertex.position) && IsFinite(vertex.normal)) << key;
        }
    }
}

}  // namespace
}  // namespace velmora
