#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Wenlo {

// The save-file cipher: AES-256-CBC with zero padding, a key derived by PBKDF2-HMAC-SHA1
// (1000 iterations) and a fixed vector, all from the settings asset CipherSettings. Texts are
// byte strings (UTF-8 in, UTF-8 out). Calls keep no working state between them and may run on
// worker threads; only the first load of the settings asset must not overlap another call.
class Cryptography {
  public:
    // Base64 of the enciphered bytes of input, zero-padded to whole 16-byte blocks (an empty
    // input gives the empty text). nullopt only when the cipher settings are missing or
    // unusable; that is logged.
    static std::optional<std::string> Encrypt(const std::string& input);

    // The text Encrypt was given, with every trailing NUL removed; each sequence that is not
    // valid UTF-8 becomes U+FFFD. The empty text gives the empty text. nullopt when
    // encryptedText is not Base64, not whole 16-byte blocks, or when the cipher settings are
    // unusable (logged). A text enciphered
    // with other settings deciphers to meaningless bytes without failing.
    static std::optional<std::string> Decrypt(const std::string& encryptedText);

    // Starts deriving the key on a thread of its own, so that a start's other work goes on
    // meanwhile; the first call that needs the key waits for it. Loads the settings asset.
    static void PrepareKey();

    // True when the settings asset is present and usable; otherwise logs what is wrong.
    static bool IsReady();
    // Why the settings asset cannot serve the cipher, naming the field; nullopt when usable.
    static std::optional<std::string> SettingsProblem();

    // PBKDF2-HMAC-SHA1 of password and salt (any bytes, any lengths); nullopt if OpenSSL fails.
    static std::optional<std::string> DeriveKey(std::string_view password, std::string_view salt,
                                                int iterations, size_t length);
};

} // namespace Wenlo
