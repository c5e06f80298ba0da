/*
 * Ciphers the same texts with Cryptography and with an external program and requires each side to
 * read the other's output. SetUp derives the key outside the program's own code and stores a ready
 * command line in the fixture; Openssl then runs it over files in a temporary directory. If the
 * tool is absent the tests are skipped, and if a step of SetUp fails their bodies don't run.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "foundation/CipherSettings.h"
#include "foundation/Cryptography.h"
#include "foundation/SafeFile.h"
#include "support/Hex.h"
#include "support/TempDir.h"

// The cipher against the openssl command-line tool, which derives the key on its own.
namespace {

using TestSupport::Hex;
using Wenlo::Cryptography;

const std::string kTexts[] = {
    "{}",
    "0123456789abcdef",
    R"({"coin":1234.5,"name":"三毛猫","catDatas":[{"mapId":0,"catId":2,"isUnboxed":true}]})",
};

// Rounds up to a multiple of 16: 2 bytes become 16, while 16 stay 16 because (16 + 15) / 16 is 1.
// An empty text stays empty.
std::string ZeroPadded(std::string text) {
    text.resize((text.size() + 15) / 16 * 16, '\0');
    return text;
}

// True only for exit status 0; error output is discarded, so a failing command shows up just as
// false.
bool Shell(const std::string& command) {
    return std::system((command + " 2>/dev/null").c_str()) == 0;
}

class CryptographyInterop : public testing::Test {
  protected:
    void SetUp() override {
        if (!Shell("command -v openssl >/dev/null"))
            GTEST_SKIP() << "the openssl command-line tool is not on PATH";
        const Wenlo::CipherSettings* settings = Wenlo::CipherSettings::instance();
        ASSERT_NE(settings, nullptr);
        std::filesystem::path keyFile = dir.path() / "key.bin";
        // Password and salt travel as hex, which keeps their non-ASCII bytes and any special
        // characters away from the shell.
        ASSERT_TRUE(Shell("openssl kdf -keylen 32 -kdfopt digest:SHA1 -kdfopt hexpass:" +
                          Hex(settings->passwordHash) +
                          " -kdfopt hexsalt:" + Hex(settings->saltKey) +
                          " -kdfopt iter:1000 -binary -out '" + keyFile.string() + "' PBKDF2"));
        auto key = Wenlo::ReadWholeFile(keyFile);
        ASSERT_TRUE(key && key->size() == 32);
        // With -nopad the tool neither adds nor strips filling, so it takes whole blocks only; -A
        // keeps the Base64 on one line.
        cipher = "openssl enc -aes-256-cbc -nopad -base64 -A -K " + Hex(*key) + " -iv " +
                 Hex(settings->viKey);
    }

    // Runs the cipher tool over input; "-d" deciphers.
    std::optional<std::string> Openssl(std::string_view direction, std::string_view input) {
        std::filesystem::path in = dir.path() / "in", out = dir.path() / "out";
        // A true result here means that the write failed.
        if (Wenlo::WriteFileAtomically(in, input)) return std::nullopt;
        // Both file names are reused by each call. Returning on failure keeps an earlier call's
        // output from being read as this one's.
        if (!Shell(cipher + " " + std::string(direction) + " -in '" + in.string() + "' -out '" +
                   out.string() + "'"))
            return std::nullopt;
        return Wenlo::ReadWholeFile(out);
    }

    TestSupport::TempDir dir;
    std::string cipher;
};

} // namespace

TEST_F(CryptographyInterop, OpensslDeciphersOurCipherText) {
    for (const std::string& text : kTexts) {
        auto cipherText = Cryptography::Encrypt(text);
        ASSERT_TRUE(cipherText);
        // The tool hands back the zero filling too, so the expected text has to be padded as well.
        EXPECT_EQ(Openssl("-d", *cipherText), ZeroPadded(text)) << text;
    }
}

TEST_F(CryptographyInterop, WeDecipherOpensslCipherText) {
    for (const std::string& text : kTexts) {
        auto cipherText = Openssl("-e", ZeroPadded(text));
        ASSERT_TRUE(cipherText) << text;
        // A closing line break isn't part of the cipher text, so it is taken off before the text
        // is passed on.
        if (cipherText->ends_with('\n')) cipherText->pop_back();
        EXPECT_EQ(Cryptography::Decrypt(*cipherText), text) << text;
    }
}
