// MD5 through OpenSSL's EVP interface.
#include "engine/platform/Md5.h"

#include <openssl/evp.h>

namespace engine {

// Hashes the whole input in one EVP call and spells the digest in hex; a failed call gives an
// empty string.
std::string Md5::Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr) != 1) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (unsigned int i = 0; i < size; ++i) {
        // High half first: 0x0a becomes "0a", keeping its zero.
        out.push_back(kHex[digest[i] >> 4]);
        out.push_back(kHex[digest[i] & 15]);
    }
    return out;
}

}  // namespace engine
