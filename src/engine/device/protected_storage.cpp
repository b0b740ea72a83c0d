/*
 * Keeps named strings in memory and mirrors them to a file sealed with libsodium's secretbox. Open
 * prepares the library, reads or makes the key that all realms of a directory share, and loads the
 * realm's own file. After that Set and Delete seal and rewrite the whole file before they return,
 * so they cost a disk write each.
 */
#include "engine/device/protected_storage.h"

#include <sodium.h>

#include "engine/core/files.h"
#include "engine/device/secure_random.h"

namespace velmora {
namespace {

constexpr std::size_t NonceBytes = crypto_secretbox_NONCEBYTES;
// What sealing adds: 24 bytes of nonce and 16 of authentication tag, so 5 bytes of text make 45.
constexpr std::size_t OverheadBytes = NonceBytes + crypto_secretbox_MACBYTES;

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

/// A fresh nonce, then the sealed text.
std::string Seal(std::string_view clear, std::string_view key) {
    // Every write seals under the same key, and secretbox needs a different nonce each time to
    // keep its secrecy.
    auto sealed = SecureRandom::Bytes(NonceBytes);
    // Growing the string keeps the nonce in front; the tag and the sealed bytes fill the rest.
    sealed.resize(OverheadBytes + clear.size());
    crypto_secretbox_easy(Out(sealed) + NonceBytes, In(clear), clear.size(), In(sealed), In(key));
    return sealed;
}

std::optional<std::string> Unseal(std::string_view sealed, std::string_view key) {
    // With less than this the subtraction below would wrap round to a huge size.
    if (sealed.size() < OverheadBytes) return std::nullopt;
    std::string clear(sealed.size() - OverheadBytes, '\0');
    const auto box = sealed.substr(NonceBytes);
    // Fails on another key or on a single changed byte, and then nothing of the text is handed
    // out.
    if (crypto_secretbox_open_easy(Out(clear), In(box), box.size(), In(sealed), In(key)) != 0) return std::nullopt;
    return clear;
}

std::string ReadOrCreateKey(const std::filesystem::path& file) {
    const auto stored = ReadFile(file);
    if (stored && stored->size() == crypto_secretbox_KEYBYTES) return *stored;
    // A key of the wrong length is kept aside and a new one made, which cannot open files sealed
    // under the old one.
    if (std::filesystem::exists(file)) SetFileAside(file);

    const auto key = SecureRandom::Bytes(crypto_secretbox_KEYBYTES);
    // Stored before it is returned, so that nothing is sealed with a key the disk does not have.
    WriteFileAtomically(file, key);
    return key;
}

/// A realm may be any text, such as an address.
std::string FileNameOf(std::string_view realm) {
    // The hash takes no key, so a realm finds the same file in every run: 16 bytes give 32 hex
    // digits, whatever characters the realm holds.
    std::array<unsigned char, crypto_generichash_BYTES_MIN> digest;
    crypto_generichash(digest.data(), digest.size(), In(realm), realm.size(), nullptr, 0);
    return fmt::format("{:02x}.sealed", fmt::join(digest, ""));
}

}  // namespace

void ProtectedStorage::Open(const std::filesystem::path& directory, std::string_view realm) {
    // A repeated call gives 1, which is no failure, so Open may run again.
    if (sodium_init() < 0) throw InvalidOperationException("Protected storage cannot be set up");
    std::filesystem::create_directories(directory);

    auto& self = World::Get<ProtectedStorage>();
    self.key_ = ReadOrCreateKey(directory / "key");
    self.file_ = directory / FileNameOf(realm);
    // Cleared first, so that values of a realm opened earlier do not end up in this one's file.
    self.values_ = Json::Object();
    if (!std::filesystem::exists(self.file_)) return;

    const auto values = Json::TryParse(Unseal(ReadFile(self.file_).value_or(""), self.key_).value_or(""));
    if (values) {
        self.values_ = *values;
    } else {
        // Moved away, or the next Set would write over it.
        SetFileAside(self.file_);
    }
}

std::optional<std::string> ProtectedStorage::Get(std::string_view key) {
    const Json* value = World::Get<ProtectedStorage>().values_.Find(key);
    return value ? std::optional(value->AsString()) : std::nullopt;
}

void ProtectedStorage::Set(std::string_view key, std::string_view value) {
    auto& self = World::Get<ProtectedStorage>();
    self.values_.Set(key, value);
    self.Write();
}

void ProtectedStorage::Delete(std::string_view key) {
    auto& self = World::Get<ProtectedStorage>();
    // An unknown key leaves the file untouched.
    if (self.values_.Remove(key)) self.Write();
}

void ProtectedStorage::Write() const {
    // Until Open has set the path, values stay in memory only.
    if (!file_.empty()) WriteFileAtomically(file_, Seal(values_.Dump(), key_));
}

}  // namespace velmora
