/*
 * Enciphers save text with AES-256-CBC under a key derived from the CipherSettings asset, and
 * carries the result as Base64. Encrypt and Decrypt both get key and vector from
 * CurrentParameters, which checks the settings, waits for a derivation already under way and then
 * asks the shared key cache. PrepareKey may fill that cache on a thread of its own beforehand;
 * without it the key is derived at first use. Failures come back as nullopt.
 */
#include "foundation/Cryptography.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <mutex>
#include <thread>
#include <utility>

// The low-level SHA-1 and AES calls work on the caller's state alone; the EVP ones first set up
// OpenSSL's providers and its configuration (about 10 M instructions, a third of a start).
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/aes.h>
#include <openssl/crypto.h>
#include <openssl/sha.h>

#include "foundation/Base64.h"
#include "foundation/CipherSettings.h"
#include "foundation/Utf8.h"
#include "platform/Log.h"
#include "platform/Worker.h"

namespace Wenlo {
namespace {

// Another iteration count derives another key, and records written under the old one would no
// longer decipher to their text.
constexpr int kIterations = 1000;
constexpr size_t kKeyLength = 32;
constexpr size_t kBlockSize = 16;
constexpr size_t kMinSaltLength = 8;

struct CipherParameters {
    std::string key;
    std::string iv;
};

enum class Direction { Decipher = 0, Encipher = 1 };

void LogSettingsError(std::string_view problem) {
    Engine::Debug::LogError("Cryptography: " + std::string(problem) +
                            "; saved records can't be read or written");
}

// Bytes from 0x80 up fail on either kind of char: a signed one is negative and fails the first
// test, an unsigned one fails the second.
bool IsPrintableAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

// The first problem of the settings, naming the field, or nullopt when they are usable.
std::optional<std::string> ProblemOf(const CipherSettings& settings) {
    if (settings.passwordHash.empty()) return "CipherSettings.passwordHash is empty";
    if (!IsPrintableAscii(settings.saltKey))
        return "CipherSettings.saltKey must be printable ASCII";
    // An empty salt passes the ASCII test, as all_of holds for no characters, and is caught here
    // by its length.
    if (settings.saltKey.size() < kMinSaltLength)
        return "CipherSettings.saltKey has " + std::to_string(settings.saltKey.size()) +
               " bytes; the key derivation needs at least " + std::to_string(kMinSaltLength);
    if (!IsPrintableAscii(settings.viKey)) return "CipherSettings.viKey must be printable ASCII";
    if (settings.viKey.size() != kBlockSize)
        return "CipherSettings.viKey has " + std::to_string(settings.viKey.size()) +
               " bytes; the vector must be exactly " + std::to_string(kBlockSize);
    return std::nullopt;
}

// Logs on every refused call. Callers that must stay quiet, such as PrepareKey, use ProblemOf
// directly.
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
struct KeyCache {
    // Guards the three texts below, which the derivation thread and the callers both reach.
    std::mutex mutex;
    std::string password;
    std::string salt;
    std::string key;
};

KeyCache& Keys() {
    static KeyCache cache;
    return cache;
}

std::optional<std::string> CachedKey(const std::string& password, const std::string& salt) {
    KeyCache& cache = Keys();
    // The lock is held during the derivation too, so a second caller with the same values waits
    // and then finds the key instead of deriving it again.
    std::lock_guard lock(cache.mutex);
    // An empty key marks a cache that has not been filled yet.
    if (cache.key.empty() || cache.password != password || cache.salt != salt) {
        auto key = Cryptography::DeriveKey(password, salt, kIterations, kKeyLength);
        if (!key) return std::nullopt;
        cache.password = password;
        cache.salt = salt;
        cache.key = std::move(*key);
    }
    return cache.key;
}

// The derivation started ahead of the first record (PrepareKey); whoever needs the key first
// waits for it, and the run's end too.
class KeyAhead {
  public:
    // Destroying a std::thread that is still joinable ends the program, so it is joined first.
    ~KeyAhead() { Join(); }
    void Start(std::string password, std::string salt) {
        // Assigning over a joinable thread would end the program as well. The new thread owns
        // copies of both texts, so a reload of the settings can't change them under it.
        Join();
        thread_ = std::thread([password = std::move(password), salt = std::move(salt)] {
            (void)CachedKey(password, salt);
        });
    }
    void Join() {
        // When two callers wait at once, the second blocks here until the first has joined, then
        // finds nothing left to join.
        std::lock_guard lock(mutex_);
        if (thread_.joinable()) thread_.join();
    }

  private:
    std::mutex mutex_;
    std::thread thread_;
};

KeyAhead& Ahead() {
    static KeyAhead ahead;
    return ahead;
}

std::optional<std::string> CachedKey(const CipherSettings& settings) {
    // Only this overload joins. The thread itself runs the other one; a join there would make it
    // wait for itself.
    Ahead().Join();
    return CachedKey(settings.passwordHash, settings.saltKey);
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

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// AES-256-CBC without padding over whole blocks (the callers pad or check the length).
std::optional<std::string> RunCipher(const CipherParameters& parameters, std::string_view input,
                                     Direction direction) {
    AES_KEY schedule;
    const auto* key = Bytes(parameters.key);
    const bool encipher = direction == Direction::Encipher;
    // The sizes are tested first because the key set-up reads 32 bytes whatever the text's length.
    // Deciphering needs its own schedule, hence the two set-up calls.
    if (parameters.key.size() != kKeyLength || parameters.iv.size() != kBlockSize ||
        input.size() % kBlockSize != 0 ||
        (encipher ? AES_set_encrypt_key(key, 256, &schedule)
                  : AES_set_decrypt_key(key, 256, &schedule)) != 0) {
        Engine::Debug::LogError("Cryptography: AES-256-CBC failed in OpenSSL");
        return std::nullopt;
    }
    // AES_cbc_encrypt overwrites the vector while chaining blocks, so it gets a copy.
    unsigned char vector[kBlockSize];
    std::copy(parameters.iv.begin(), parameters.iv.end(), vector);
    std::string output(input.size(), '\0');
    AES_cbc_encrypt(Bytes(input), reinterpret_cast<unsigned char*>(output.data()), input.size(),
                    &schedule, vector, encipher ? AES_ENCRYPT : AES_DECRYPT);
    // The key can be worked out from the schedule. A plain memset just before the end of its life
    // could be optimised away; this call is not.
    OPENSSL_cleanse(&schedule, sizeof schedule);
    return output;
}

} // namespace

std::optional<std::string> Cryptography::Encrypt(const std::string& input) {
    auto parameters = CurrentParameters();
    if (!parameters) return std::nullopt;
    std::string padded = input;
    // Fills with zero bytes to whole blocks: 20 bytes become 32, 32 stay 32, and an empty input
    // stays empty.
    padded.resize((input.size() + kBlockSize - 1) / kBlockSize * kBlockSize, '\0');
    auto cipherText = RunCipher(*parameters, padded, Direction::Encipher);
    if (!cipherText) return std::nullopt;
    return EncodeBase64(*cipherText);
}

std::optional<std::string> Cryptography::Decrypt(const std::string& encryptedText) {
    // Decoding and the length check come before the settings are looked up, so a malformed record
    // gives nullopt without a log line.
    auto cipherText = DecodeBase64(encryptedText);
    if (!cipherText || cipherText->size() % kBlockSize != 0) return std::nullopt;
    auto parameters = CurrentParameters();
    if (!parameters) return std::nullopt;
    auto plainText = RunCipher(*parameters, *cipherText, Direction::Decipher);
    if (!plainText) return std::nullopt;
    std::string text = ReplaceInvalidUtf8(*plainText);
    // Removes the zero filling. Its length isn't stored, so zero bytes that ended the original
    // text go too. If the text is all zeros, npos + 1 wraps to 0 and everything is erased.
    text.erase(text.find_last_not_of('\0') + 1);
    return text;
}

// Makes the same settings check as Encrypt and Decrypt, log line included, but derives no key, so
// a failing derivation shows only when a record is handled.
bool Cryptography::IsReady() {
    return UsableSettings() != nullptr;
}

void Cryptography::PrepareKey() {
    const CipherSettings* settings = CipherSettings::instance();
    // Returns quietly: unusable settings get their log line when a record is handled, and without
    // worker threads the key is derived at that point.
    if (!settings || ProblemOf(*settings) || !Engine::WorkerThreadsAvailable()) return;
    // The cache is made first, so that it outlives the thread's owner, which joins it at exit.
    (void)Keys();
    Ahead().Start(settings->passwordHash, settings->saltKey);
}

// A missing asset gives nullopt too, so nullopt alone doesn't mean that the settings are usable;
// IsReady returns false in that case.
std::optional<std::string> Cryptography::SettingsProblem() {
    const CipherSettings* settings = CipherSettings::instance();
    return settings ? ProblemOf(*settings) : std::nullopt;
}

// PBKDF2 (RFC 8018) over an HMAC-SHA1 made of the low-level digest: each round copies the two
// states keyed once and hashes 20 bytes into each.
std::optional<std::string> Cryptography::DeriveKey(std::string_view password, std::string_view salt,
                                                   int iterations, size_t length) {
    if (password.size() > INT_MAX || salt.size() > INT_MAX || length > INT_MAX || iterations < 1)
        return std::nullopt;
    constexpr size_t kShaBlock = 64, kShaLength = SHA_DIGEST_LENGTH;
    unsigned char padded[kShaBlock] = {};
    SHA_CTX inner, outer, work;
    bool good = true;
    // HMAC takes a key of at most one block: a longer password is replaced by its 20-byte digest,
    // one of exactly 64 bytes is used as it stands, and the rest of padded stays zero.
    if (password.size() > kShaBlock) {
        good = SHA1_Init(&work) == 1 && SHA1_Update(&work, password.data(), password.size()) == 1 &&
               SHA1_Final(padded, &work) == 1;
    } else {
        std::copy(password.begin(), password.end(), padded);
    }
    unsigned char innerPad[kShaBlock], outerPad[kShaBlock];
    for (size_t i = 0; i < kShaBlock; ++i) {
        innerPad[i] = static_cast<unsigned char>(padded[i] ^ 0x36);
        outerPad[i] = static_cast<unsigned char>(padded[i] ^ 0x5c);
    }
    // Each state has now absorbed one whole block, so a round that copies it needn't hash the pad
    // again.
    good = good && SHA1_Init(&inner) == 1 && SHA1_Update(&inner, innerPad, kShaBlock) == 1 &&
           SHA1_Init(&outer) == 1 && SHA1_Update(&outer, outerPad, kShaBlock) == 1;
    // Wiped before good is acted on, so a failed set-up leaves no pads behind either.
    OPENSSL_cleanse(padded, sizeof padded);
    OPENSSL_cleanse(innerPad, sizeof innerPad);
    OPENSSL_cleanse(outerPad, sizeof outerPad);
    // HMAC of first + second into out (which may be first: it is read before it is written).
    auto hmac = [&](const void* first, size_t firstSize, const void* second, size_t secondSize,
                    unsigned char* out) {
        unsigned char innerDigest[kShaLength];
        work = inner;
        bool hashed = SHA1_Update(&work, first, firstSize) == 1 &&
                      (secondSize == 0 || SHA1_Update(&work, second, secondSize) == 1) &&
                      SHA1_Final(innerDigest, &work) == 1;
        work = outer;
        return hashed && SHA1_Update(&work, innerDigest, kShaLength) == 1 &&
               SHA1_Final(out, &work) == 1;
    };
    std::string key(length, '\0');
    // Each block yields 20 bytes, so a length of 32 takes two: the first fills bytes 0 to 19, the
    // second gives only its first 12. Numbering starts at 1, as PBKDF2 requires, and a length of 0
    // skips the loop.
    for (uint32_t block = 1; good && size_t(block - 1) * kShaLength < length; ++block) {
        // The block number follows the salt with its highest byte first, whatever the machine's
        // byte order.
        const unsigned char index[4] = {
            static_cast<unsigned char>(block >> 24), static_cast<unsigned char>(block >> 16),
            static_cast<unsigned char>(block >> 8), static_cast<unsigned char>(block)};
        unsigned char round[kShaLength], sum[kShaLength];
        // This is the first iteration, which is why the loop below starts at 1.
        good = hmac(salt.data(), salt.size(), index, sizeof index, round);
        std::copy(round, round + kShaLength, sum);
        for (int i = 1; good && i < iterations; ++i) {
            // Each iteration hashes the one before it, and sum collects the XOR of them all.
            good = hmac(round, kShaLength, nullptr, 0, round);
            for (size_t j = 0; j < kShaLength; ++j)
                sum[j] ^= round[j];
        }
        const size_t at = size_t(block - 1) * kShaLength;
        std::copy(sum, sum + std::min(kShaLength, length - at), key.begin() + ptrdiff_t(at));
        OPENSSL_cleanse(round, sizeof round);
        OPENSSL_cleanse(sum, sizeof sum);
    }
    OPENSSL_cleanse(&inner, sizeof inner);
    OPENSSL_cleanse(&outer, sizeof outer);
    OPENSSL_cleanse(&work, sizeof work);
    // A failure in a later block leaves earlier key bytes in place, so they are wiped before the
    // text is freed.
    if (!good) {
        OPENSSL_cleanse(key.data(), key.size());
        return std::nullopt;
    }
    return key;
}

} // namespace Wenlo
