/*
 * Checks how assets are found and read below a resource root, using files written into a temporary
 * folder. Each test saves the current root, points the root at its own folder, and restores the
 * saved one at the end, because the root is shared by whatever runs next in the process. One test
 * drives JSON loading around its size limit; the other compares a lookup of many names at once
 * with a lookup of each name alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "support/TempDir.h"

namespace {

// A settings asset is read whole up to its limit (4 MiB), in pieces; a larger file is refused
// without being parsed, and a file ending mid-piece is read to its last byte.
TEST(Resources, AJsonAssetIsReadWholeUpToItsLimit) {
    struct Case {
        const char* name;
        size_t padding; // spaces before the object
        bool read;
    };
    const size_t limit = 4u << 20;
    // The object is 7 bytes and one space follows it, so padding of limit - 8 makes a file of
    // exactly 4194304 bytes and limit - 7 makes one a byte longer.
    const Case cases[] = {
        {"small", 0, true},
        {"over one piece", (1u << 14) + 7, true},
        {"at the limit", limit - 8, true},
        {"one byte over", limit - 7, false},
    };
    TestSupport::TempDir folder;
    const std::filesystem::path before = Engine::Resources::Root();
    Engine::Resources::SetRoot(folder.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before it is loaded. Opening it also truncates what the previous case wrote.
        std::ofstream(folder.path() / "Asset.json", std::ios::binary)
            << std::string(c.padding, ' ') << R"({"a":1})" << ' ';
        auto json = Engine::Resources::LoadJson("Asset");
        EXPECT_EQ(json != nullptr, c.read);
        if (json) {
            EXPECT_EQ((*json)["a"], 1);
        }
    }
    Engine::Resources::SetRoot(before);
}

// Whether pictures and clips exist, told from their folders' listings, is what looking for
// each one tells, whatever stands under its name.
TEST(Resources, PicturesAndClipsFoundTogetherAreTheOnesFoundOneByOne) {
    struct Case {
        const char* name;
        bool exists;
    };
    TestSupport::TempDir folder;
    const std::filesystem::path art = folder.path() / "art", audio = folder.path() / "audio";
    std::filesystem::create_directories(art / "cats");
    // A directory named like a picture: "ui/folder" must not be found through it.
    std::filesystem::create_directories(art / "ui" / "folder.svg");
    std::filesystem::create_directories(audio);
    for (const char* file :
         {"cats/cat_00.svg", "cats/cat_01.png", "both.svg", "both.png", "top.svg"})
        std::ofstream(art / file) << "<svg/>";
    std::ofstream(audio / "tap.ogg") << "ogg";
    std::ofstream(audio / "merge.wav") << "wav";
    std::filesystem::create_symlink(art / "top.svg", art / "cats" / "linked.svg");
    std::filesystem::create_symlink(art / "gone.svg", art / "cats" / "dangling.svg");
    // Must outlive the table below, which keeps only a pointer to its characters.
    const std::string absolute = (art / "top").string();
    const Case pictures[] = {
        {"cats/cat_00", true},
        {"cats/cat_01", true},
        {"both", true},
        {"top", true},
        {"cats/linked", true},
        {"cats/dangling", false},
        {"cats/cat_02", false},
        {"ui/folder", false},
        {"missing/cat_00", false},
        {"cats/../top", true},
        {"cats", false},
        {"", false},
        {absolute.c_str(), true},
        {"CATS/cat_00", false},
        {"cats/cat_00.svg", false},
    };
    const Case clips[] = {{"tap", true}, {"merge", true}, {"btn", false}};
    const std::filesystem::path before = Engine::Resources::Root();
    Engine::Resources::SetRoot(folder.path());
    // Asks for the names together, then one by one, and holds both answers against the table. A
    // failed size check returns from this lambda only, so the root is still restored.
    auto check = [](const auto& cases, auto together, auto alone) {
        std::vector<std::string_view> names;
        for (const Case& c : cases)
            names.push_back(c.name);
        const std::vector<bool> found = together(names);
        ASSERT_EQ(found.size(), names.size());
        for (size_t i = 0; i < names.size(); ++i) {
            SCOPED_TRACE(names[i]);
            EXPECT_EQ(found[i], cases[i].exists);
            EXPECT_EQ(found[i], !alone(names[i]).empty());
        }
    };
    check(pictures, Engine::Resources::PicturesExist, Engine::Resources::PicturePath);
    check(clips, Engine::Resources::ClipsExist, Engine::Resources::ClipPath);
    Engine::Resources::SetRoot(before);
}

} // namespace
