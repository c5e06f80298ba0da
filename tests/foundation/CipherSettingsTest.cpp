/*
 * Feeds the cipher different CipherSettings assets and checks when it refuses to work and when its
 * output changes. AssetOverride puts a JSON text in the place of the shipped asset, and the
 * following Cryptography calls have to go by that text. Unusable settings must make the calls
 * return nothing and leave an error in the log that names the field.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "foundation/Base64.h"
#include "foundation/Cryptography.h"
#include "platform/Log.h"
#include "support/AssetOverride.h"

using testing::HasSubstr;
using Wenlo::Cryptography;

namespace {

constexpr std::string_view kAsset = "CipherSettings";

// The values are pasted in unescaped, so a quote or backslash in one of them would break the JSON.
std::string SettingsJson(std::string_view password, std::string_view salt, std::string_view iv) {
    return R"({"passwordHash":")" + std::string(password) + R"(","saltKey":")" + std::string(salt) +
           R"(","viKey":")" + std::string(iv) + R"("})";
}

// Looks through the whole log, not just the last entry, so the caller has to clear it before the
// calls it wants to judge.
bool LoggedErrorContaining(std::string_view text) {
    for (const Engine::LogEntry& entry : Engine::Debug::Entries())
        if (entry.level == Engine::LogLevel::Error && entry.text.find(text) != std::string::npos)
            return true;
    return false;
}

} // namespace

TEST(CipherSettings, UnusableSettingsFailEveryCallAndNameTheField) {
    struct Case {
        std::optional<std::string> json; // nullopt: no asset at all
        std::string_view named;
    };
    // Lengths count in bytes. The salt ending in "é" has 15 + 2 = 17 bytes and the IV ending in
    // "é" has 14 + 2 = 16, so both pass on length and must be refused for the non-ASCII character.
    const Case cases[] = {
        {std::nullopt, "CipherSettings"},
        {"[1, 2]", "passwordHash"},
        {R"({"passwordHash":"猫","saltKey":"0123456789abcdefg"})", "viKey"},
        {R"({"passwordHash":"猫","saltKey":17,"viKey":"0123456789abcdef"})", "saltKey"},
        {SettingsJson("", "0123456789abcdefg", "0123456789abcdef"), "passwordHash"},
        {SettingsJson("猫", "0123456", "0123456789abcdef"), "saltKey"},
        {SettingsJson("猫", "0123456789abcdeé", "0123456789abcdef"), "saltKey"},
        {SettingsJson("猫", "0123456789abcdefg", "0123456789abcde"), "viKey"},
        {SettingsJson("猫", "0123456789abcdefg", "0123456789abcdefg"), "viKey"},
        {SettingsJson("猫", "0123456789abcdefg", "0123456789abcdé"), "viKey"},
    };
    // One whole block in valid Base64, so that Decrypt can fail only because of the settings and
    // not because of the text's form.
    const std::string block = Wenlo::EncodeBase64(std::string(16, 'x'));
    for (const Case& c : cases) {
        // A new override for each case keeps the previous JSON from standing in for the case that
        // has no asset.
        TestSupport::AssetOverride assets;
        if (c.json) assets.Write(kAsset, *c.json);
        // Several cases name the same field; without this an older message could satisfy the
        // check.
        Engine::Debug::Clear();
        EXPECT_FALSE(Cryptography::IsReady()) << c.json.value_or("no asset");
        EXPECT_EQ(Cryptography::Encrypt("{}"), std::nullopt);
        EXPECT_EQ(Cryptography::Decrypt(block), std::nullopt);
        EXPECT_TRUE(LoggedErrorContaining(c.named)) << c.json.value_or("no asset");
    }
}

TEST(CipherSettings, ShortestValidSettingsWork) {
    TestSupport::AssetOverride assets;
    // Eight bytes of salt pass here, while the seven in the table above are refused.
    assets.Write(kAsset, SettingsJson("猫", "01234567", "0123456789abcdef"));
    auto cipherText = Cryptography::Encrypt("{}");
    ASSERT_TRUE(cipherText);
    EXPECT_EQ(Cryptography::Decrypt(*cipherText), "{}");
}

// The derived key is cached; a change of any one value must still change the cipher.
TEST(CipherSettings, EveryValueChangesTheCipherText) {
    const std::string plainText = R"({"coin":1})";
    const std::string original = SettingsJson("猫咪", "0123456789abcdefg", "0123456789abcdef");
    const std::string changed[] = {
        SettingsJson("猫狗", "0123456789abcdefg", "0123456789abcdef"),
        SettingsJson("猫咪", "0123456789abcdefh", "0123456789abcdef"),
        SettingsJson("猫咪", "0123456789abcdefg", "0123456789abcdeF"),
    };
    TestSupport::AssetOverride assets;
    for (const std::string& json : changed) {
        // The original is written and used again in each round, so the cached key is the
        // original's when the changed value arrives.
        assets.Write(kAsset, original);
        const std::string cipherText = Cryptography::Encrypt(plainText).value_or("");
        // A failed Encrypt would leave an empty text, and the inequalities below would then hold
        // without proving anything.
        ASSERT_FALSE(cipherText.empty());
        assets.Write(kAsset, json);
        EXPECT_NE(Cryptography::Encrypt(plainText), cipherText) << json;
        // For the changed IV the difference falls in the filling: "f" and "F" differ by 0x20, so
        // the last byte of the block deciphers to a space where a NUL was, and the ten bytes of
        // JSON no longer come back alone.
        EXPECT_NE(Cryptography::Decrypt(cipherText), plainText) << json;
    }
}
