/*
 * Stores a secret in a temporary directory, then reopens the store under the same or another
 * realm, or after damaging its files, and checks what can still be read. Opening again stands in
 * for a new run.
 */
#include "engine/device/protected_storage.h"

#include "engine/core/files.h"
#include "support/world_test.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

class Protected : public WorldTest {
protected:
    Protected() {
        Open();
        ProtectedStorage::Set("token", "s3cret");
        // Listed after the first Set, when the store's two files exist.
        for (const auto& entry : fs::directory_iterator(directory.Path())) files.push_back(entry);
    }

    void Open(std::string_view realm = "home") { ProtectedStorage::Open(directory.Path(), realm); }

    TemporaryDirectory directory;
    std::vector<fs::path> files;
};

TEST_F(Protected, ASecretOutlivesTheRunUnreadableToOthersAndToOtherRealms) {
    ASSERT_EQ(files.size(), 2u);
    for (const auto& file : files) {
        EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_THAT(*ReadFile(file), testing::Not(testing::HasSubstr("s3cret")));
    }

    // Taken as a path this realm would lead back to home, yet it has to stay apart: neither store
    // sees the other's token.
    Open("http://a.friend/../home");
    EXPECT_EQ(ProtectedStorage::Get("token"), std::nullopt);
    ProtectedStorage::Set("token", "other");
    Open();
    EXPECT_EQ(ProtectedStorage::Get("token"), "s3cret");

    ProtectedStorage::Delete("token");
    Open();
    EXPECT_EQ(ProtectedStorage::Get("token"), std::nullopt);
}

TEST_F(Protected, ADamagedFileOrKeyIsSetAsideAndTheStoreGoesOn) {
    for (const auto& file : files) {
        // Dropping the first byte damages one file at a time; the store is whole again before the
        // next round.
        WriteFileAtomically(file, ReadFile(file)->substr(1));
        Open();
        EXPECT_EQ(ProtectedStorage::Get("token"), std::nullopt);
        EXPECT_TRUE(fs::exists(file.string() + ".damaged"));

        ProtectedStorage::Set("token", "new");
        Open();
        EXPECT_EQ(ProtectedStorage::Get("token"), "new");
    }
}

}  // namespace
}  // namespace velmora
