/*
 * Runs two worlds in turn on one preferences file that starts out as broken JSON, and checks what
 * the second finds.
 */
#include "engine/device/preferences.h"

#include "engine/core/files.h"
#include "support/world_test.h"

namespace velmora {
namespace {

TEST(Preferences, SurviveARestartWithoutASaveAndADamagedFileIsSetAside) {
    const TemporaryDirectory directory;
    const auto file = directory.Path() / "preferences.json";
    WriteFileAtomically(file, "{\"half\": ");
    {
        World world;
        Preferences::Open(file);
        Preferences::SetInt("count", 3);
        world.Step(20ms);
        // Set after the last step and with no save, so closing the world has to write it.
        Preferences::SetFloat("volume", 1);
    }
    World world;
    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetInt("count"), 3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 1);
    // An integer read as a string gives the fallback.
    EXPECT_EQ(Preferences::GetString("count", "none"), "none");
    EXPECT_TRUE(ReadFile(directory.Path() / "preferences.json.damaged"));
}

}  // namespace
}  // namespace velmora
