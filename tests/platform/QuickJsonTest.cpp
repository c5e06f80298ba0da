/*
 * Holds a quick JSON reader to the results of nlohmann's. The quick reader may turn a text down,
 * which yields no value and need not mean the text is bad, but a tree it does return must match in
 * types, key order and the bits of doubles. The bounded reader must match both in its tree and in
 * the words of a refusal. One test walks a table of small texts, the other the shipped JSON
 * assets.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/BoundedJson.h"
#include "platform/QuickJson.h"

namespace {

using Json = nlohmann::ordered_json;

// The same tree: each value's type (an unsigned number is not a signed one), each object's keys
// in their order, each double to its bits (-0.0 is not 0.0).
void ExpectSameTree(const Json& got, const Json& want, const std::string& at) {
    // A failed assertion leaves only this call, not its callers, so one mismatch ends its own
    // branch and the siblings are still compared. Type comes first, because the branches below
    // read both values as got's type; sizes come before the walk, because g steps through got with
    // no end check of its own.
    ASSERT_EQ(got.type(), want.type()) << "at " << at;
    if (got.is_object()) {
        ASSERT_EQ(got.size(), want.size()) << "at " << at;
        auto g = got.items().begin();
        for (const auto& [key, value] : want.items()) {
            EXPECT_EQ(g.key(), key) << "at " << at;
            // The path grows on the way down, so a mismatch inside {"b":[true]} is reported at
            // .b[0].
            ExpectSameTree(g.value(), value, at + "." + key);
            ++g;
        }
    } else if (got.is_array()) {
        ASSERT_EQ(got.size(), want.size()) << "at " << at;
        for (size_t i = 0; i < got.size(); ++i)
            ExpectSameTree(got[i], want[i], at + "[" + std::to_string(i) + "]");
    } else if (got.is_number_float()) {
        const double g = got.get<double>(), w = want.get<double>();
        // Comparing with == would call 0.0 and -0.0 equal; their bytes differ.
        EXPECT_EQ(std::memcmp(&g, &w, sizeof g), 0) << "at " << at << ": " << g << " vs " << w;
    } else {
        EXPECT_EQ(got, want) << "at " << at;
    }
}

std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// What nlohmann's reader makes of a text or says of it, against the quick reader's tree and
// ParseBoundedJson's: whatever the quick reader takes must come out as nlohmann's tree, and a
// text nlohmann's reader refuses must be refused too, with nlohmann's words.
TEST(QuickJson, ATextReadsAsNlohmannsReaderReadsItOrIsLeftToIt) {
    struct Case {
        const char* name;
        std::string text;
        bool quick; // read by the quick reader
    };
    const Case cases[] = {
        {"object", R"({"a":1,"b":[true,false,null],"c":{"d":"e"}})", true},
        {"spaces of every kind", " \t\r\n{ \"a\" :\n[ 1 ,\t2 ] }\r\n ", true},
        {"empty object and array", R"({"a":{},"b":[],"c":[{}, []]})", true},
        {"a bare value", "\"text\"", true},
        {"a key twice: first place, last value", R"({"a":1,"b":2,"a":{"c":3}})", true},
        {"unsigned, signed and zero", "[0,-0,1,-1,42]", true},
        {"64-bit limits", "[18446744073709551615,-9223372036854775808,9223372036854775807]", true},
        {"beyond 64 bits", "[18446744073709551616]", false},
        {"below the signed limit", "[-9223372036854775809]", false},
        {"doubles", "[0.5,-0.0,1e5,1E-5,2.5e+3,0.1,1.7976931348623157e308,4.9e-324]", true},
        {"double overflow", "[1e400]", false},
        {"escapes", R"(["a\"b\\c\/d\be\ff\ng\rh\ti"])", true},
        {"utf-8 of two to four bytes", "[\"\xC3\xA9 \xE2\x80\xA6 \xF0\x9F\x98\xBA \xED\x9F\xBF\"]",
         true},
        {"a \\u escape", R"(["\u0041\u00e9"])", false},
        {"a surrogate pair", R"(["\ud83d\ude3a"])", false},
        {"a lone surrogate", R"(["\ud83d"])", false},
        {"an overlong byte pair", "[\"\xC0\x80\"]", false},
        {"an encoded surrogate", "[\"\xED\xA0\x80\"]", false},
        {"a byte past the range", "[\"\xF5\x80\x80\x80\"]", false},
        {"a cut sequence", "[\"\xE2\x80\"]", false},
        {"a control character", "[\"a\x01\"]", false},
        {"a line break in a string", "[\"a\nb\"]", false},
        {"an unknown escape", R"(["\x"])", false},
        {"an unclosed string", R"(["abc)", false},
        {"a trailing comma in an object", R"({"a":1,})", false},
        {"a trailing comma in an array", "[1,]", false},
        {"a missing colon", R"({"a" 1})", false},
        {"a key not a string", "{a:1}", false},
        {"a leading zero", "[01]", false},
        {"a point without digits", "[1.]", false},
        {"digits after a point only", "[.5]", false},
        {"a plus sign", "[+1]", false},
        {"a minus alone", "[-]", false},
        {"an exponent without digits", "[1e]", false},
        {"a second point", "[1.5.3]", false},
        {"a word cut short", "[tru]", false},
        {"a word run on", "[truex]", false},
        {"a capital word", "[True]", false},
        {"NaN", "[NaN]", false},
        {"a form feed between values", "[1,\f2]", false},
        {"text after the value", "{} x", false},
        {"two values", "{}{}", false},
        {"nothing", "", false},
        {"spaces only", "  ", false},
        {"a byte order mark", "\xEF\xBB\xBF{\"a\":1}", false},
        {"a zero byte", std::string("[1,\0]", 5), false},
        {"unclosed", R"({"a":[1,2)", false},
        {"as deep as allowed", Nested(static_cast<int>(Engine::kMaxJsonDepth)), true},
        {"deeper than allowed", Nested(static_cast<int>(Engine::kMaxJsonDepth) + 1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<Json> quick = Engine::ReadQuickJson(c.text, Engine::kMaxJsonDepth);
        EXPECT_EQ(quick.has_value(), c.quick);
        // Filled beforehand so that a parse that succeeds has to clear it: the reason is compared
        // with an empty one below.
        std::string reason = "left over";
        const Json bounded = Engine::ParseBoundedJson(c.text, reason);
        // Discarded stands for refused until Json::parse gives a tree, so both the depth limit and
        // an exception leave it that way.
        Json reference = Json::value_t::discarded;
        std::string referenceReason;
        // Depth is judged before nlohmann's reader is asked, since that reader sets no limit of
        // its own. The reason is compared word for word, including the 64 written out in it.
        if (Engine::JsonNesting(c.text) > Engine::kMaxJsonDepth) {
            referenceReason = "its arrays and objects nest more than 64 levels deep";
        } else {
            try {
                reference = Json::parse(c.text);
            } catch (const nlohmann::json::exception& e) {
                referenceReason = e.what();
            }
        }
        // A long message is expected cut to 160 characters and three dots, 163 in all.
        if (referenceReason.size() > 160) referenceReason = referenceReason.substr(0, 160) + "...";
        EXPECT_EQ(reason, referenceReason);
        if (reference.is_discarded()) {
            EXPECT_FALSE(quick.has_value()) << "refused by nlohmann's reader";
            EXPECT_TRUE(bounded.is_discarded());
            continue;
        }
        ExpectSameTree(bounded, reference, "");
        if (quick) ExpectSameTree(*quick, reference, "");
    }
}

// The game's own settings assets all take the quick way, to the tree nlohmann's reader makes.
TEST(QuickJson, EveryShippedAssetReadsQuicklyAsNlohmannsReaderReadsIt) {
    size_t assets = 0;
    for (const auto& entry : std::filesystem::directory_iterator(PURRMERGE_SOURCE_ASSETS)) {
        if (entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().filename().string());
        ++assets;
        // Binary, so that line ends reach both readers untranslated.
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::optional<Json> quick = Engine::ReadQuickJson(text.str(), Engine::kMaxJsonDepth);
        ASSERT_TRUE(quick.has_value());
        ExpectSameTree(*quick, Json::parse(text.str()), "");
    }
    // A directory without JSON files would otherwise pass with nothing compared.
    EXPECT_GT(assets, 0u) << "no asset found in " << PURRMERGE_SOURCE_ASSETS;
}

} // namespace
