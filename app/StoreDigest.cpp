// SHA-256 of the store's entries.
#include "StoreDigest.h"

#include <openssl/evp.h>

#include <memory>
#include <variant>

namespace StoreDigest {

// Hashes the entries one by one into a single SHA-256 and writes the result as hex; this overload
// only fetches the entries for the other, whose result depends on their order.
std::string Of(const engine::Prefs& prefs) { return Of(prefs.Entries()); }

std::string Of(const std::vector<engine::Prefs::Entry>& entries) {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr);
    for (const auto& [key, value] : entries) {
        std::string line = key;
        line.push_back('\0');
        // The letter keeps the integer 5 and the text "5" apart, as their digits are the same.
        if (const auto* i = std::get_if<std::int64_t>(&value))
            line += "i" + std::to_string(*i);
        else
            line += "s" + std::get<std::string>(value);
        line.push_back('\n');
        EVP_DigestUpdate(ctx.get(), line.data(), line.size());
    }
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(ctx.get(), out, &length);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: byte 0x3f gives "3f".
        hex.push_back(kHex[out[i] >> 4]);
        hex.push_back(kHex[out[i] & 15]);
    }
    return hex;
}

}  // namespace StoreDigest
