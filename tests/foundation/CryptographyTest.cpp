/*
 * Tests the cipher with the shipped settings: the size of its output, the round trip, fixed cipher
 * texts that must not change, and what Decrypt does with malformed input. Text goes through
 * Encrypt to Base64 and back through Decrypt, which drops trailing NULs and replaces invalid
 * UTF-8. DeriveKey is checked on its own, against published vectors and against OpenSSL's library
 * function, and the last test looks at the form of the shipped values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <openssl/evp.h>

#include "foundation/Base64.h"
#include "foundation/CipherSettings.h"
#include "foundation/Cryptography.h"
#include "support/Hex.h"

using TestSupport::Hex;
using Wenlo::Cryptography;

namespace {

// Measures the cipher text after Base64 is undone. A failure is reported by the expectations and
// the function still returns 0, which is also the proper size for an empty input.
size_t CipherBytes(const std::string& input) {
    auto text = Cryptography::Encrypt(input);
    EXPECT_TRUE(text.has_value());
    auto bytes = Wenlo::DecodeBase64(text.value_or(""));
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or("").size();
}

} // namespace

TEST(Cryptography, EmptyObjectTextIsOneBlock) {
    auto text = Cryptography::Encrypt("{}");
    ASSERT_TRUE(text);
    // 16 bytes are five groups of three and one byte over: 5 * 4 + 4 = 24 characters, the last two
    // being "=".
    EXPECT_EQ(text->size(), 24u);
    EXPECT_TRUE(text->ends_with("=="));
    EXPECT_EQ(CipherBytes("{}"), 16u);
}

TEST(Cryptography, PadsOnlyUpToTheNextWholeBlock) {
    // A text that already fills its blocks gets no extra one, as it would under PKCS#7 padding. 17
    // bytes need a second block, and an empty text needs none.
    EXPECT_EQ(CipherBytes(std::string(16, 'a')), 16u);
    EXPECT_EQ(CipherBytes(std::string(17, 'a')), 32u);
    EXPECT_EQ(CipherBytes(std::string(32, 'a')), 32u);
    EXPECT_EQ(CipherBytes(""), 0u);
    EXPECT_EQ(Cryptography::Encrypt(""), "");
    EXPECT_EQ(Cryptography::Decrypt(""), "");
}

TEST(Cryptography, DecryptGivesBackWhatEncryptWasGiven) {
    const std::string texts[] = {
        "",
        "{}",
        R"({"coin":12.5,"unlockedSpace":4,"catDatas":[{"mapId":0,"catId":3}]})",
        R"({"name":"三毛猫","note":"ねこ 🐈"})",
        "0123456789abcdef",
        "0123456789abcdef0123456789ABCDEF",
        std::string("a\0b", 3),
    };
    for (const std::string& text : texts) {
        auto cipherText = Cryptography::Encrypt(text);
        ASSERT_TRUE(cipherText) << text;
        EXPECT_EQ(Cryptography::Decrypt(*cipherText), text) << text;
    }
}

// Saved records hold these bytes: with the shipped settings a text enciphers to the same text
// every time, in every build (openssl's own kdf and enc give the same).
TEST(Cryptography, ShippedSettingsEncipherAsSavedRecordsWere) {
    struct Case {
        std::string text;
        std::string cipherText;
    };
    // Adjacent literals join without a break, so the last cipher text is one string. The second
    // plain text has 33 bytes, which fill three blocks, 48 bytes or 64 Base64 characters.
    const Case cases[] = {
        {"{}", "d5GjwomwmtNnDZrsPO1ldg=="},
        {R"({"coin":1234.5,"unlockedSpace":4})",
         "64QTp36o1eS948QLqRpBqtRwIjtlXvWUqYGQxwfrCLU0rEByD0pleSWgZjRP4Tqt"},
        {R"({"name":"三毛猫","catDatas":[{"mapId":0,"catId":2,"isUnboxed":true}]})",
         "LljETHvFgY/"
         "QYO+4YMIrp0CHU1s3cWDNBRj+QQ329pWgQyhn6kaFWnd5D0m2Z5Uzm6b6IYWIv5iAMeHTgvYfHj8km/"
         "nlgLEzjTx+GLyOtgA="},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cryptography::Encrypt(c.text), c.cipherText) << c.text;
        EXPECT_EQ(Cryptography::Decrypt(c.cipherText), c.text) << c.text;
    }
}

TEST(Cryptography, DecryptDropsTrailingNuls) {
    // The two NULs of the text and the twelve of the filling look the same after deciphering, so
    // all fourteen go.
    auto cipherText = Cryptography::Encrypt(std::string("{}\0\0", 4));
    ASSERT_TRUE(cipherText);
    EXPECT_EQ(Cryptography::Decrypt(*cipherText), "{}");
}

TEST(Cryptography, DecryptRejectsTextsThatAreNotWholeBlocksOfBase64) {
    auto valid = Cryptography::Encrypt("{}").value_or("");
    // The cut text still has a multiple of 4 characters and is valid Base64, but it decodes to 15
    // bytes, one short of a block.
    const std::string texts[] = {
        Wenlo::EncodeBase64(std::string(15, 'x')),
        Wenlo::EncodeBase64(std::string(17, 'x')),
        "not Base64!",
        valid.substr(0, 20),
    };
    for (const std::string& text : texts)
        EXPECT_EQ(Cryptography::Decrypt(text), std::nullopt) << text;
}

TEST(Cryptography, DecryptReplacesEachBadUtf8SequenceAndReadsOn) {
    struct Case {
        std::string bytes;
        std::string text;
        const char* why;
    };
    // U+FFFD, the replacement character, in UTF-8.
    const std::string r = "\xEF\xBF\xBD";
    // A cut sequence whose bytes were valid so far gives one replacement, so E3 81 before "z"
    // becomes one. Where the second byte is already not allowed, as in ED A0 80, each byte is
    // replaced by itself, which gives three.
    const Case cases[] = {
        {"\xFF\xFE not UTF-8", r + r + " not UTF-8", "bytes that never start a sequence"},
        {"a\xE3\x81z", "a" + r + "z", "a three-byte sequence cut after two"},
        {"\xC0\xAF", r + r, "an overlong form"},
        {"\xED\xA0\x80", r + r + r, "a surrogate"},
        {"\xF4\x90\x80\x80", r + r + r + r, "above U+10FFFF"},
        {"ok \xE3\x81\xAD \xF0\x9F\x90\x88", "ok \xE3\x81\xAD \xF0\x9F\x90\x88", "valid text"},
        {"{\"a\":\"x\x80\"}", "{\"a\":\"x" + r + "\"}", "a stray byte inside JSON"},
    };
    for (const Case& c : cases) {
        auto cipherText = Cryptography::Encrypt(c.bytes);
        ASSERT_TRUE(cipherText) << c.why;
        EXPECT_EQ(Cryptography::Decrypt(*cipherText), c.text) << c.why;
    }
}

TEST(Cryptography, DeriveKeyMatchesRfc6070) {
    struct Case {
        std::string_view password;
        std::string_view salt;
        int iterations;
        std::string_view key;
    };
    // The lengths 9 and 5 keep the NULs inside the last password and salt, which a plain literal
    // would cut short.
    const Case cases[] = {
        {"password", "salt", 1, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {std::string_view("pass\0word", 9), std::string_view("sa\0lt", 5), 4096,
         "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const Case& c : cases) {
        // Two hex digits make a byte, so the key's text sets the length asked for: 40 digits ask
        // for 20 bytes, one SHA-1 output, 50 ask for 25 and need a second block, and 32 ask for
        // 16, a shortened first block.
        auto key = Cryptography::DeriveKey(c.password, c.salt, c.iterations, c.key.size() / 2);
        ASSERT_TRUE(key);
        EXPECT_EQ(Hex(*key), c.key) << c.password << " " << c.iterations;
    }
}

// Beyond the published vectors: a password longer than the digest's block (hashed first) and
// keys of more than one block, against OpenSSL's own derivation.
TEST(Cryptography, DeriveKeyMatchesOpenSslsDerivation) {
    struct Case {
        std::string password, salt;
        int iterations;
        size_t length;
    };
    // SHA-1 works on blocks of 64 bytes, so 64 and 65 sit on both sides of the limit past which
    // HMAC hashes the password first. 41 bytes are two outputs of 20 and one byte of a third.
    const Case cases[] = {
        {std::string(64, 'p'), "saltsalt", 3, 32},
        {std::string(65, 'p'), "saltsalt", 3, 32},
        {std::string(200, 'q'), "", 2, 41},
        {"", "salt", 1000, 32},
    };
    for (const Case& c : cases) {
        // Sized beforehand, as OpenSSL writes straight into this buffer; it returns 1 on success.
        std::string expected(c.length, '\0');
        ASSERT_EQ(PKCS5_PBKDF2_HMAC(c.password.data(), static_cast<int>(c.password.size()),
                                    reinterpret_cast<const unsigned char*>(c.salt.data()),
                                    static_cast<int>(c.salt.size()), c.iterations, EVP_sha1(),
                                    static_cast<int>(c.length),
                                    reinterpret_cast<unsigned char*>(expected.data())),
                  1);
        auto key = Cryptography::DeriveKey(c.password, c.salt, c.iterations, c.length);
        ASSERT_TRUE(key);
        EXPECT_EQ(Hex(*key), Hex(expected)) << c.password.size() << " " << c.length;
    }
    EXPECT_FALSE(Cryptography::DeriveKey("password", "salt", 0, 20)) << "no rounds";
}

TEST(Cryptography, ShippedSettingsHaveTheDocumentedForms) {
    const Wenlo::CipherSettings* settings = Wenlo::CipherSettings::instance();
    ASSERT_NE(settings, nullptr);
    auto printable = [](const std::string& text) {
        // Where char is signed, bytes from 0x80 up are negative and fail the first comparison;
        // where it is unsigned, they fail the second.
        return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
    };
    const std::string& password = settings->passwordHash;
    EXPECT_EQ(password.size(), 60u);
    bool allThreeByteCharacters = true;
    // Comparing i + 2 with the size keeps all three reads inside the string. The masks check the
    // UTF-8 pattern 1110xxxx 10xxxxxx 10xxxxxx, and 60 bytes make 20 such groups.
    for (size_t i = 0; i + 2 < password.size(); i += 3)
        allThreeByteCharacters &= (password[i] & 0xF0) == 0xE0 &&
                                  (password[i + 1] & 0xC0) == 0x80 &&
                                  (password[i + 2] & 0xC0) == 0x80;
    EXPECT_TRUE(allThreeByteCharacters) << "20 CJK characters, 3 bytes each in UTF-8";
    EXPECT_EQ(settings->saltKey.size(), 17u);
    EXPECT_TRUE(printable(settings->saltKey));
    EXPECT_EQ(settings->viKey.size(), 16u);
    EXPECT_TRUE(printable(settings->viKey));
}
