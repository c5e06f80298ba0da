#include "foundation/Cryptography.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <mutex>

#include <openssl/evp.h>

#include "foundation/Base64.h"
#include "foundation/CipherSettings.h"
#include "foundation/Utf8.h"
#include "platform/Log.h"

namespace Wenlo {
namespace {

constexpr int kIterations = 1000;
constexpr size_t kKeyLength = 32;
constexpr size_t kBlockSize = 16;
constexpr size_t kMinSaltLength = 8;

struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

struct CipherParameters {
    std::string key;
    std::string iv;
};

enum class Direction { Decipher = 0, Encipher = 1 };

void LogSettingsError(std::string_view problem) {
    Engine::Debug::LogError("Cryptography: " + std::string(problem) +
                            "; saved records can't be read or written");
}

bool IsPrintableAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

// The first problem of the settings, naming the field, or nullopt when they are usable.
std::optional<std::string> ProblemOf(const CipherSettings& settings) {
    if (settings.passwordHash.empty()) return "CipherSettings.passwordHash is empty";
    if (!IsPrintableAscii(settings.saltKey))
        return "CipherSettings.saltKey must be printable ASCII";
    if (settings.saltKey.size() < kMinSaltLength)
        return "CipherSettings.saltKey has " + std::to_string(settings.saltKey.size()) +
               " bytes; the key derivation needs at least " + std::to_string(kMinSaltLength);
    if (!IsPrintableAscii(settings.viKey)) return "CipherSettings.viKey must be printable ASCII";
    if (settings.viKey.size() != kBlockSize)
        return "CipherSettings.viKey has " + std::to_string(settings.viKey.size()) +
               " bytes; the vector must be exactly " + std::to_string(kBlockSize);
    return std::nullopt;
}

const CipherSettings* UsableSettings() {
    const CipherSettings* settings = CipherSettings::instance();
    if (!settings) {
        LogSettingsError("the settings asset CipherSettings is missing or unreadable");
        return nullptr;
    }
    if (auto problem = ProblemOf(*settings)) {
        LogSettingsError(*problem);
        return nullptr;
    }
    return settings;
}

// Deriving costs 1000 HMAC rounds per block; the key only changes with the settings, so the
// last one is kept, keyed by the values it came from (the asset may be reloaded in a run).
std::optional<std::string> CachedKey(const CipherSettings& settings) {
    struct Cache {
        std::mutex mutex;
        std::string password;
        std::string salt;
        std::string key;
    };
    static Cache cache;
    std::lock_guard lock(cache.mutex);
    if (cache.key.empty() || cache.password != settings.passwordHash ||
        cache.salt != settings.saltKey) {
        auto key = Cryptography::DeriveKey(settings.passwordHash, settings.saltKey, kIterations,
                                           kKeyLength);
        if (!key) return std::nullopt;
        cache.password = settings.passwordHash;
        cache.salt = settings.saltKey;
        cache.key = std::move(*key);
    }
    return cache.key;
}

std::optional<CipherParameters> CurrentParameters() {
    const CipherSettings* settings = UsableSettings();
    if (!settings) return std::nullopt;
    auto key = CachedKey(*settings);
    if (!key) {
        Engine::Debug::LogError("Cryptography: the key derivation failed in OpenSSL");
        return std::nullopt;
    }
    return CipherParameters{std::move(*key), settings->viKey};
}

// OpenSSL looks a named algorithm up in its providers on every use of the built-in getters;
// fetched once here, each is looked up once a run. The getters stay as the fallback.
const EVP_CIPHER* Aes256Cbc() {
    static EVP_CIPHER* fetched = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
    return fetched ? fetched : EVP_aes_256_cbc();
}

const EVP_MD* Sha1() {
    static EVP_MD* fetched = EVP_MD_fetch(nullptr, "SHA1", nullptr);
    return fetched ? fetched : EVP_sha1();
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// AES-256-CBC without padding over whole blocks.
std::optional<std::string> RunCipher(const CipherParameters& parameters, std::string_view input,
                                     Direction direction) {
    auto fail = [] {
        Engine::Debug::LogError("Cryptography: AES-256-CBC failed in OpenSSL");
        return std::nullopt;
    };
    if (input.size() > INT_MAX) return fail();
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context ||
        EVP_CipherInit_ex(context.get(), Aes256Cbc(), nullptr, Bytes(parameters.key),
                          Bytes(parameters.iv), static_cast<int>(direction)) != 1 ||
        EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1)
        return fail();
    std::string output(input.size(), '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    int finished = 0;
    if (EVP_CipherUpdate(context.get(), out, &written, Bytes(input),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), out + written, &finished) != 1)
        return fail();
    output.resize(static_cast<size_t>(written + finished));
    return output;
}

} // namespace

std::optional<std::string> Cryptography::Encrypt(const std::string& input) {
    auto parameters = CurrentParameters();
    if (!parameters) return std::nullopt;
    std::string padded = input;
    padded.resize((input.size() + kBlockSize - 1) / kBlockSize * kBlockSize, '\0');
    auto cipherText = RunCipher(*parameters, padded, Direction::Encipher);
    if (!cipherText) return std::nullopt;
    return EncodeBase64(*cipherText);
}

std::optional<std::string> Cryptography::Decrypt(const std::string& encryptedText) {
    auto cipherText = DecodeBase64(encryptedText);
    if (!cipherText || cipherText->size() % kBlockSize != 0) return std::nullopt;
    auto parameters = CurrentParameters();
    if (!parameters) return std::nullopt;
    auto plainText = RunCipher(*parameters, *cipherText, Direction::Decipher);
    if (!plainText) return std::nullopt;
    std::string text = ReplaceInvalidUtf8(*plainText);
    text.erase(text.find_last_not_of('\0') + 1);
    return text;
}

bool Cryptography::IsReady() {
    return UsableSettings() != nullptr;
}

std::optional<std::string> Cryptography::SettingsProblem() {
    const CipherSettings* settings = CipherSettings::instance();
    return settings ? ProblemOf(*settings) : std::nullopt;
}

std::optional<std::string> Cryptography::DeriveKey(std::string_view password, std::string_view salt,
                                                   int iterations, size_t length) {
    if (password.size() > INT_MAX || salt.size() > INT_MAX || length > INT_MAX) return std::nullopt;
    std::string key(length, '\0');
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), Bytes(salt),
                          static_cast<int>(salt.size()), iterations, Sha1(),
                          static_cast<int>(length),
                          reinterpret_cast<unsigned char*>(key.data())) != 1)
        return std::nullopt;
    return key;
}

} // namespace Wenlo
