#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The width and height a PNG file's header gives, or 0 x 0.
std::pair<std::uint32_t, std::uint32_t> pngSize(const fs::path& path) {
    const std::string bytes = fileText(path);
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
    auto word = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
        return value;
    };
    return {word(16), word(20)};
}

// The Debian package made from this build, unpacked into a temporary root.
class PackageTest : public ::testing::Test {
protected:
    void SetUp() override {
#ifdef ZUKDAX_SANITIZED
        GTEST_SKIP() << "the package is made from the optimised build";
#endif
        std::string pattern = (fs::temp_directory_path() / "zukdax-package-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        mDir = pattern;
        // The dependency scan looks at every file and takes most of the time; what is
        // unpacked is the same without it.
        ASSERT_EQ(run(std::string(ZUKDAX_CPACK) + " --config " + quoted(fs::path(ZUKDAX_BUILD) / "CPackConfig.cmake") +
                      " -B " + quoted(mDir / "out") + " -D CPACK_DEBIAN_PACKAGE_SHLIBDEPS=OFF"),
                  0)
            << fileText(mDir / "log");
        fs::path package;
        for (const auto& entry : fs::directory_iterator(mDir / "out"))
            if (entry.path().extension() == ".deb") package = entry.path();
        ASSERT_FALSE(package.empty()) << "cpack made no .deb";
        ASSERT_EQ(run("dpkg-deb -x " + quoted(package) + " " + quoted(root())), 0) << fileText(mDir / "log");
    }
    void TearDown() override {
        if (!mDir.empty()) fs::remove_all(mDir);
    }

    int run(const std::string& command) {
        const int status = std::system((command + " >" + quoted(mDir / "log") + " 2>&1").c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The unpacked headless host run from a folder outside the source tree; its report.
    json playUnpacked(const std::string& options) {
        const fs::path elsewhere = mDir / "elsewhere";
        fs::create_directories(elsewhere);
        const int status = run("cd " + quoted(elsewhere) + " && " + quoted(root() / "usr/bin/zukdax-headless") +
                               " --frames 300 --report report.json " + options);
        EXPECT_EQ(status, 0) << fileText(mDir / "log");
        return json::parse(fileText(elsewhere / "report.json"), nullptr, false);
    }

    fs::path root() const { return mDir / "root"; }

    fs::path mDir;
};

TEST_F(PackageTest, ItInstallsTheGameLikeADesktopProgramThatFindsItsAssetsFromAnyFolder) {
    for (const char* program : {"usr/bin/zukdax", "usr/bin/zukdax-headless"}) {
        const fs::perms perms = fs::status(root() / program).permissions();
        EXPECT_NE(perms & fs::perms::others_exec, fs::perms::none) << program;
    }
    const std::string entry = fileText(root() / "usr/share/applications/zukdax.desktop");
    for (const char* line : {"[Desktop Entry]\n", "\nType=Application\n", "\nName=Zuk & Dax\n", "\nExec=zukdax\n",
                             "\nIcon=zukdax\n", "\nCategories=Game;ArcadeGame;\n"})
        EXPECT_NE(entry.find(line), std::string::npos) << line;
    for (std::uint32_t size : {16, 22, 24, 32, 36, 48, 64, 72, 96, 128, 192, 256, 512}) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        EXPECT_EQ(pngSize(root() / "usr/share/icons/hicolor" / folder / "apps/zukdax.png"), std::make_pair(size, size))
            << folder;
    }
    EXPECT_NE(fileText(root() / "usr/share/icons/hicolor/scalable/apps/zukdax.svg").find("<svg"), std::string::npos);
    for (const char* page : {"zukdax.6.gz", "zukdax-headless.6.gz"})
        EXPECT_EQ(run("gzip -t " + quoted(root() / "usr/share/man/man6" / page)), 0) << page;
    EXPECT_FALSE(fs::exists(root() / "usr/share/zukdax/Demo/make.sh")) << "the asset generators stay out";

    // The source tree is still on this machine: the installed tree is told apart by a set
    // taken out of it, so a 20:9 window gets the next best set, 1280x720.
    ASSERT_TRUE(fs::exists(root() / "usr/share/zukdax/Resource1600x720/res.cfg"));
    fs::remove_all(root() / "usr/share/zukdax/Resource1600x720");
    const json installed = playUnpacked("--size 2400x1080");
    EXPECT_EQ(installed.value("resource_set", ""), "Resource1280x720");
    EXPECT_EQ(installed["screens"], json({"splash", "loading", "main menu"}));
    // An asset folder given on the command line wins.
    EXPECT_EQ(playUnpacked("--size 2400x1080 --assets " + quoted(ZUKDAX_ASSETS)).value("resource_set", ""),
              "Resource1600x720");
}

}  // namespace
