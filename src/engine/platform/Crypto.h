#pragma once

#include <optional>
#include <string>
#include <string_view>

// Digests, unguessable bytes and their text forms. Bytes travel in strings. Safe to call from any thread.
namespace Engine::Crypto {

std::string Digest(std::string_view bytes);                             // SHA-256.
std::string KeyedDigest(std::string_view key, std::string_view bytes);  // HMAC with SHA-256.
std::string RandomBytes(std::size_t count);

// AES-256 in CBC mode. Decrypting gives nothing when the padding comes out wrong.
inline constexpr std::size_t cipherBlockSize = 16;
std::string DeriveKey(std::string_view passPhrase, std::string_view salt);
std::string Encrypt(std::string_view key, std::string_view initialVector, std::string_view plain);
std::optional<std::string> Decrypt(std::string_view key, std::string_view initialVector, std::string_view cipher);

std::string Hex(std::string_view bytes);
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace Engine::Crypto
