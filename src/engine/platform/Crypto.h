#pragma once

#include <optional>
#include <string>
#include <string_view>

// Digests, unguessable bytes and their text forms. Bytes travel in strings. Safe to call from any thread.
namespace Engine::Crypto {

std::string Digest(std::string_view bytes);                             // SHA-256.
std::string KeyedDigest(std::string_view key, std::string_view bytes);  // HMAC with SHA-256.
std::string RandomBytes(std::size_t count);

std::string Hex(std::string_view bytes);
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace Engine::Crypto
