#include <cstdio>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace {

std::string ProgramOutput(const std::string& arguments) {
    std::string command = std::string("'") + PURRMERGE_PROGRAM + "' " + arguments + " 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    char buffer[4096];
    while (pipe && fgets(buffer, sizeof buffer, pipe.get()))
        out += buffer;
    return out;
}

std::string PackagingFile(const std::string& name) {
    std::ifstream in(std::string(PURRMERGE_TEST_SOURCE_DIR) + "/../packaging/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::set<std::string> Options(const std::string& text) {
    static const std::regex option(R"(--[a-z][a-z-]*[a-z])");
    std::set<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), option), end; it != end; ++it)
        found.insert(it->str());
    return found;
}

} // namespace

TEST(ManualPage, NamesEveryOptionTheHelpLists) {
    std::string page = PackagingFile("purrmerge.6.in");
    ASSERT_FALSE(page.empty());
    // roff writes a hyphen that must stay one as \-.
    page = std::regex_replace(page, std::regex(R"(\\-)"), "-");
    const std::set<std::string> inPage = Options(page);
    const std::set<std::string> inHelp = Options(ProgramOutput("--help"));
    ASSERT_GT(inHelp.size(), 10u);
    for (const std::string& option : inHelp)
        EXPECT_TRUE(inPage.count(option))
            << "packaging/purrmerge.6.in does not document " << option << ", which --help lists";
}

TEST(ManualPage, VersionIsTheBuildsOne) {
    EXPECT_EQ(ProgramOutput("--version"), "purrmerge " PURRMERGE_VERSION "\n");
    EXPECT_NE(PackagingFile("purrmerge.6.in").find("\"purrmerge @PROJECT_VERSION@\""),
              std::string::npos);
    EXPECT_NE(PackagingFile("org.purrmerge.Purrmerge.metainfo.xml.in")
                  .find("<release version=\"@PROJECT_VERSION@\""),
              std::string::npos);
}
