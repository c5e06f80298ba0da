#include <sys/wait.h>

#include <cstdlib>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/AssetEdit.h"
#include "support/GameFolders.h"
#include "support/XvfbServer.h"

namespace {

// The windowed start checks the assets as the headless one does: with no cat kinds it used
// to write the saved game and then crash.
TEST(WindowStart, ABadAssetExitsWithOneLineBeforeTheDataFolderIsMade) {
    TestSupport::XvfbServer xvfb;
    if (!xvfb.running()) GTEST_SKIP() << "no virtual display: " << xvfb.error();
    TestSupport::GameFolders folders;
    TestSupport::EditAsset(folders, "GameConfig", [](nlohmann::ordered_json& json) {
        json["catData"]["cats"] = nlohmann::ordered_json::array();
    });
    const std::filesystem::path data = folders.data() / "new";
    const std::filesystem::path err = folders.data().parent_path() / "stderr.txt";
    std::ostringstream command;
    command << '"' << PURRMERGE_PROGRAM << "\" --data-dir \"" << data.string() << "\" --assets \""
            << folders.assets().string() << "\" 2>\"" << err.string() << '"';
    int raw = std::system(command.str().c_str());
    ASSERT_TRUE(WIFEXITED(raw)) << "ended by a signal";
    EXPECT_EQ(WEXITSTATUS(raw), 2);
    EXPECT_EQ(TestSupport::ReadBytes(err),
              "purrmerge: cannot start, bad game asset: catData.cats is empty\n");
    EXPECT_FALSE(std::filesystem::exists(data));
}

} // namespace
