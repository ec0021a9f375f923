#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace PlexaGames {

// Locks a text with a pass phrase. The result is the Base64 text of a fresh salt, a fresh initialisation vector and
// the AES cipher text.
struct CryptoHelper {
    static std::string EncryptString(std::string_view plainText, std::string_view passPhrase);
    // Empty when the text does not decrypt. Nothing proves that one which does was not tampered with.
    static std::optional<std::string> DecryptString(std::string_view cipherText, std::string_view passPhrase);
};

}  // namespace PlexaGames
