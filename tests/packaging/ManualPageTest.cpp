/*
 * Compares the program's --help and --version output with the packaging templates, so that a
 * manual page or release entry that has drifted from the build fails a test. The program is run
 * through a shell, the templates are read from the source tree, and the long options found in both
 * texts are compared as sets.
 */
#include <cctype>
#include <cstdio>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace {

std::string ProgramOutput(const std::string& arguments) {
    // The quotes keep a path with spaces as one word for the shell, and 2>&1 adds stderr, which
    // popen does not capture.
    std::string command = std::string("'") + PURRMERGE_PROGRAM + "' " + arguments + " 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    char buffer[4096];
    while (pipe && fgets(buffer, sizeof buffer, pipe.get()))
        out += buffer;
    return out;
}

std::string PackagingFile(const std::string& name) {
    // A file that cannot be opened yields an empty string, so callers see a missing template as
    // empty text.
    std::ifstream in(std::string(PURRMERGE_TEST_SOURCE_DIR) + "/../packaging/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every "--word" or "--two-words" in the text.
std::set<std::string> Options(const std::string& text) {
    std::set<std::string> found;
    for (size_t at = text.find("--"); at != std::string::npos; at = text.find("--", at + 2)) {
        size_t end = at + 2;
        // A hyphen belongs to the name only when a lowercase letter follows, so "--full-" gives
        // "--full". The casts are needed because islower is undefined for negative char values.
        while (end < text.size() && (std::islower(static_cast<unsigned char>(text[end])) ||
                                     (text[end] == '-' && end + 1 < text.size() &&
                                      std::islower(static_cast<unsigned char>(text[end + 1])))))
            ++end;
        // At least two characters must follow the dashes, which drops "--a" and a bare "--".
        if (end > at + 3) found.insert(text.substr(at, end - at));
    }
    return found;
}

// roff writes a hyphen that must stay one as \-.
std::string Unescaped(std::string page) {
    for (size_t at = page.find("\\-"); at != std::string::npos; at = page.find("\\-", at))
        page.erase(at, 1);
    return page;
}

} // namespace

TEST(ManualPage, NamesEveryOptionTheHelpLists) {
    std::string page = PackagingFile("purrmerge.6.in");
    ASSERT_FALSE(page.empty());
    const std::set<std::string> inPage = Options(Unescaped(page));
    const std::set<std::string> inHelp = Options(ProgramOutput("--help"));
    // With an empty help text the loop below would pass without checking anything.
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
