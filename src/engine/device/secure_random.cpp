/*
 * Draws bytes from libsodium and spells them as hexadecimal; both text forms go through Bytes and
 * so share its check.
 */
#include "engine/device/secure_random.h"

#include <sodium.h>

#include "engine/core/error.h"

namespace velmora {

std::string SecureRandom::Bytes(std::size_t count) {
    // Calling sodium_init again is harmless: it then returns 1, and only a negative result means
    // failure.
    if (sodium_init() < 0) throw InvalidOperationException("There is no source of secure random numbers");
    std::string bytes(count, '\0');
    randombytes_buf(bytes.data(), count);
    return bytes;
}

std::string SecureRandom::Hex(std::size_t byteCount) {
    std::string digits;
    for (const unsigned char byte : Bytes(byteCount)) digits += fmt::format("{:02x}", byte);
    return digits;
}

std::string SecureRandom::Guid() { return fmt::format("{}-{}-{}-{}-{}", Hex(4), Hex(2), Hex(2), Hex(2), Hex(6)); }

}  // namespace velmora
