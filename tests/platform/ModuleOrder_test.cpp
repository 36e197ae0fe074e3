/*
 * Scans the sources under platform/ and checks their includes against the module order written in
 * the CMake file. A module may include itself and those before it; an include of a later one is
 * collected as a violation. The order is read from the build file on each run, so this test keeps
 * no second copy of it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kPlatform = fs::path(ZUKDAX_SOURCE_DIR) / "platform";

// The order written in platform/CMakeLists.txt, the backends last.
std::vector<std::string> writtenOrder() {
    std::ifstream file(kPlatform / "CMakeLists.txt");
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::smatch found;
    // The list must sit on one line of lower-case names and spaces; otherwise there is no match
    // and the empty result stops the test at its size check.
    if (!std::regex_search(text, found, std::regex(R"(set\(PLATFORM_MODULES ([a-z ]+)\))"))) return {};
    std::istringstream words(found[1].str());
    std::vector<std::string> order{std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
    order.push_back("backends");
    return order;
}

TEST(ModuleOrderTest, NoPlatformFileIncludesAModuleThatComesLater) {
    const std::vector<std::string> order = writtenOrder();
    ASSERT_GE(order.size(), 3u) << "no module order in platform/CMakeLists.txt";
    // A name missing from the order gets order.size(), one past the last valid rank, so including
    // an unlisted module counts as a violation too.
    auto rank = [&](const std::string& module) {
        return static_cast<int>(std::find(order.begin(), order.end(), module) - order.begin());
    };
    const std::regex include(R"(^#include "platform/([a-z]+)/)");
    std::vector<std::string> wrong;
    int files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kPlatform)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".h" && extension != ".cpp") continue;
        ++files;
        // The first path component is the module. A source lying directly in platform/ yields its
        // own file name and fails the next check.
        const std::string module = fs::relative(entry.path(), kPlatform).begin()->string();
        EXPECT_LT(rank(module), static_cast<int>(order.size())) << module << " is not in the written order";
        std::ifstream source(entry.path());
        std::string line;
        std::smatch found;
        while (std::getline(source, line))
            if (std::regex_search(line, found, include) && rank(found[1].str()) > rank(module))
                wrong.push_back(fs::relative(entry.path(), kPlatform).string() + ": " + line);
    }
    // Guards against passing because the scan found few or no files.
    EXPECT_GT(files, 100);
    EXPECT_EQ(wrong, std::vector<std::string>{});
}

}  // namespace
