// MD5 digests (OpenSSL) for request signatures: a checksum, not a password hash.
#pragma once
#include <string>
#include <string_view>

namespace engine {

class Md5 {
public:
    // The digest of the bytes as 32 lower-case hexadecimal digits.
    static std::string Hex(std::string_view bytes);
};

}  // namespace engine
