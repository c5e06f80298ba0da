#include <gtest/gtest.h>

#include "foundation/Base64.h"

using Wenlo::DecodeBase64;
using Wenlo::EncodeBase64;

TEST(Base64, EncodesAndDecodesKnownTexts) {
    struct Case {
        std::string_view bytes;
        std::string_view text;
    };
    const Case cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string_view("\x00\xFF\xFE\x3E\x3F", 5), "AP/+Pj8="},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeBase64(c.bytes), c.text);
        EXPECT_EQ(DecodeBase64(c.text), c.bytes) << c.text;
    }
}

TEST(Base64, RejectsAnythingButTheCanonicalForm) {
    const std::string_view texts[] = {
        "Zg",       // length not a multiple of 4
        "Zg=",      // length not a multiple of 4
        "Zg=a",     // "=" before a digit
        "Z===",     // three "="
        "====",     // only filling
        "Zg==Zm8=", // "=" inside the text
        "Zh==",     // unused bits not zero
        "Zm9=",     // unused bits not zero
        "Zm-_",     // URL-safe alphabet
        "Zm9\xC3",  // non-ASCII byte
    };
    for (std::string_view text : texts)
        EXPECT_EQ(DecodeBase64(text), std::nullopt) << text;
}

TEST(Base64, SkipsWhiteSpaceAnywhere) {
    const std::string_view texts[] = {
        "Zm9v\nYmFy",     // line break, as MIME writers wrap
        "Zm9vYmFy\r\n",   // a closing line break
        " Zm 9v\tYm Fy ", // spaces and tabs between digits
        "Zm9vYg\n==",     // before the filling
    };
    for (std::string_view text : texts)
        EXPECT_EQ(DecodeBase64(text).value_or("?").substr(0, 4), "foob") << text;
    EXPECT_EQ(DecodeBase64(" \n"), "");
}
