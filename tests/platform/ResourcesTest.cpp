#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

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

} // namespace
