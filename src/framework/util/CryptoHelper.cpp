/*
 * Packs what decryption needs besides the pass phrase into one text: salt, initialisation vector,
 * cipher text. DecryptString cuts at the same offsets, so a change of saltSize or of the order
 * makes stored texts unreadable.
 */
#include "framework/util/CryptoHelper.h"

#include "engine/platform/Crypto.h"

namespace PlexaGames {

using namespace Engine::Crypto;

namespace {
constexpr std::size_t saltSize = 16;
}

std::string CryptoHelper::EncryptString(std::string_view plainText, std::string_view passPhrase) {
    const std::string salt = RandomBytes(saltSize);
    const std::string vector = RandomBytes(cipherBlockSize);
    return ToBase64(salt + vector + Encrypt(DeriveKey(passPhrase, salt), vector, plainText));
}

std::optional<std::string> CryptoHelper::DecryptString(std::string_view cipherText, std::string_view passPhrase) {
    const std::string bytes = FromBase64(cipherText).value_or("");
    // Text that is not Base64 has become empty and ends here too; past this check each substr is
    // within range.
    if (bytes.size() <= saltSize + cipherBlockSize) return std::nullopt;
    return Decrypt(DeriveKey(passPhrase, bytes.substr(0, saltSize)), bytes.substr(saltSize, cipherBlockSize),
                   bytes.substr(saltSize + cipherBlockSize));
}

}  // namespace PlexaGames
