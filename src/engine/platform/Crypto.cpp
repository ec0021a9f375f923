/*
 * Wraps OpenSSL for digests, random bytes, key derivation and AES-256 in CBC mode, and converts
 * bytes to text. Binary data travels in std::string and may hold zero bytes. DeriveKey makes a key
 * of the size that Encrypt and Decrypt require. Functions that make data throw when OpenSSL fails,
 * while Decrypt and FromBase64, which take data from elsewhere, return nothing for input they
 * cannot read.
 */
#include "engine/platform/Crypto.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <stdexcept>

namespace Engine::Crypto {
namespace {

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

constexpr std::size_t keySize = 32;

std::optional<std::string> RunCipher(bool encrypts, std::string_view key, std::string_view initialVector,
                                     std::string_view input) {
    // OpenSSL reads the key and vector through bare pointers without knowing their lengths, so
    // wrong sizes must be stopped here.
    if (key.size() != keySize || initialVector.size() != cipherBlockSize) return std::nullopt;
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes when encrypting: 20 bytes become 32, and so do 16. One block of
    // extra room covers that.
    std::string output(input.size() + cipherBlockSize, '\0');
    int size = 0;
    int tail = 0;
    if (!cipher || !EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, In(key), In(initialVector), encrypts) ||
        !EVP_CipherUpdate(cipher.get(), Out(output), &size, In(input), int(input.size())) ||
        !EVP_CipherFinal_ex(cipher.get(), Out(output) + size, &tail))
        return std::nullopt;
    // Update reports what it wrote in `size`, and Final puts the last block behind it and reports
    // `tail`. When decrypting, Final fails if the padding does not fit, and the result is empty.
    output.resize(std::size_t(size) + std::size_t(tail));
    return output;
}

}  // namespace

// The result is 32 raw bytes; Hex or ToBase64 makes it printable.
std::string Digest(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    if (SHA256(In(bytes), bytes.size(), Out(digest)) == nullptr) throw std::runtime_error("Could not make a digest");
    return digest;
}

std::string KeyedDigest(std::string_view key, std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    if (HMAC(EVP_sha256(), key.data(), int(key.size()), In(bytes), bytes.size(), Out(digest), nullptr) == nullptr) {
        throw std::runtime_error("Could not make a digest");
    }
    return digest;
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Out(bytes), static_cast<int>(count)) != 1) throw std::runtime_error("No source of random bytes");
    return bytes;
}

std::string DeriveKey(std::string_view passPhrase, std::string_view salt) {
    // The count is part of the result: with another one, the same phrase and salt give another
    // key, and data encrypted under the old key can no longer be decrypted.
    constexpr int rounds = 600'000;
    std::string key(keySize, '\0');
    if (!PKCS5_PBKDF2_HMAC(passPhrase.data(), int(passPhrase.size()), In(salt), int(salt.size()), rounds, EVP_sha256(),
                           int(keySize), Out(key)))
        throw std::runtime_error("Could not derive a key");
    return key;
}

std::string Encrypt(std::string_view key, std::string_view initialVector, std::string_view plain) {
    if (auto cipher = RunCipher(true, key, initialVector, plain)) return std::move(*cipher);
    throw std::runtime_error("Could not encrypt");
}

std::optional<std::string> Decrypt(std::string_view key, std::string_view initialVector, std::string_view cipher) {
    return RunCipher(false, key, initialVector, cipher);
}

std::string Hex(std::string_view bytes) {
    std::string text;
    // Without the cast, a byte such as 0xff could be formatted as a negative number where char is
    // signed.
    for (const char byte : bytes) text += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    return text;
}

std::string ToBase64(std::string_view bytes) {
    // Every 3 bytes begun take 4 characters, so 5 bytes take 8. The extra one is for the zero that
    // EVP_EncodeBlock writes at the end but leaves out of its count, and resize cuts it off.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(static_cast<std::size_t>(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size()))));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string bytes(text.size() / 4 * 3, '\0');
    const int size = EVP_DecodeBlock(Out(bytes), In(text), static_cast<int>(text.size()));
    // EVP_DecodeBlock counts padding as decoded zero bytes: "QQ==" gives 3, of which 1 is real.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // Also catches the -1 that it returns for malformed text.
    if (size < padding) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(size - padding));
    return bytes;
}

}  // namespace Engine::Crypto
