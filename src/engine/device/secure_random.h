#pragma once

#include <string>

namespace velmora {

/// Randomness that nobody can foresee and no seed repeats: for keys, passwords and unique ids.
class SecureRandom {
public:
    static std::string Bytes(std::size_t count);
    /// Two lower-case digits a byte.
    static std::string Hex(std::size_t byteCount);
    /// Lower-case hexadecimal digits in groups of 8-4-4-4-12.
    static std::string Guid();
};

}  // namespace velmora
