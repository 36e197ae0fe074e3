#include "TuningFiles.h"

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

#include "YIVExtensions/YIVCommon/Settings/CfgConfig.h"

namespace assetcheck {

namespace {

// The settings reader prints its own notes on the standard output; they would interleave
// with the problem lines, so they go nowhere while a file is read.
class QuietStdout {
public:
    QuietStdout() {
        std::fflush(stdout);
        mSaved = dup(STDOUT_FILENO);
        std::FILE* sink = std::fopen("/dev/null", "w");
        if (sink) {
            dup2(fileno(sink), STDOUT_FILENO);
            std::fclose(sink);
        }
    }
    ~QuietStdout() {
        std::fflush(stdout);
        if (mSaved >= 0) {
            dup2(mSaved, STDOUT_FILENO);
            close(mSaved);
        }
    }

private:
    int mSaved = -1;
};

struct Entry {
    const char* group;
    const char* name;
    bool positive;
};

// The tuning file's entries in the order the world reads them.
const Entry kConfig[] = {
    {"[SpeedoftheObstacle]", "MaxspeedInPixels", false},
    {"[SpeedoftheObstacle]", "MinSpeedInPixels", false},
    {"[SpeedoftheObstacle]", "SpeedIncreaseInPixels", false},
    {"[SpeedoftheObstacle]", "StartSpeedInPixels", true},
    {"[SpeedoftheObstacle]", "SpeedIncreaseAfterNumberOfObstacles", true},
    {"[GenerationOfObstacle]", "DefaultTimeGapinSecond", false},
    {"[GenerationOfObstacle]", "TimeDecreaseAfterNumberofObstacle", true},
    {"[GenerationOfObstacle]", "DecreaseInTheTimeInSeconds", false},
    {"[GenerationOfObstacle]", "MaxDecreaseInTheTimeInSeconds", false},
    {"[GenerationOfCollectables]", "AfterCertainObstacles", true},
    {"[DistanceCovered]", "DistanceCoveredInMetersPerSecond", true},
    {"[NumberOfLife]", "Lives", true},
    {"[NightModeTime]", "TimeToRemoveNightModeInSeconds", true},
    {"[Bg]", "NumbersofBg", true},
    {"[Bg]", "ChangeDuration", true},
};

const Entry kPositionsAfterColours[] = {
    {"[LifeAnimation]", "lifeanimoffset", true},
    {"[CollisionOffset]", "CollisionBottomoffset", true},
    {"[CollisionOffset]", "CollisionUpOffset", true},
    {"[StartParticlePosition]", "StarParticlePosX", true},
    {"[StartParticlePosition]", "StarParticlePosY", true},
};

short readInt(CfgConfig& reader, const Entry& entry, bool stop = false) {
    std::vector<char> group(entry.group, entry.group + std::strlen(entry.group) + 1);
    std::vector<char> name(entry.name, entry.name + std::strlen(entry.name) + 1);
    return stop ? reader.CFG_GetPrivateProfileStringIntStop(group.data(), name.data())
                : reader.CFG_GetPrivateProfileStringInt(group.data(), name.data());
}

// How many decimal numbers a colour line holds among its first six tokens.
int colourNumbers(const char* line) {
    std::string copy = line ? line : "";
    int numbers = 0, tokens = 0;
    for (char* token = std::strtok(copy.data(), " ,()=\".{}-"); token && tokens < 6;
         token = std::strtok(nullptr, " ,()=\".{}-"), ++tokens)
        if (std::isdigit(static_cast<unsigned char>(token[0]))) ++numbers;
    return numbers;
}

}  // namespace

int TuningFiles::check(const std::string& set, Problems& problems) {
    const std::string config = set + "/Raw/Generic/qvconfig.txt", positions = set + "/Raw/qvplaypos.txt";
    std::vector<std::string> found;  // problems, reported once the reader is quiet again
    int lives = 0, backgrounds = 0;
    {
        QuietStdout quiet;
        CfgConfig reader;
        reader.CFG_OpenFile("Raw/Generic/qvconfig.txt");
        for (const Entry& entry : kConfig) {
            short value = readInt(reader, entry);
            if (entry.positive && value <= 0) {
                found.push_back(config + "\t\"" + entry.name + "\" must be greater than 0; the game stops reading here");
                break;
            }
            if (std::strcmp(entry.name, "Lives") == 0) lives = value;
            if (std::strcmp(entry.name, "NumbersofBg") == 0) backgrounds = value;
        }
    }
    {
        QuietStdout quiet;
        CfgConfig reader;
        reader.CFG_OpenFile("Raw/qvplaypos.txt");
        bool ok = true;
        for (const Entry& entry : {Entry{"[PlayerPosition]", "PlayerDaxGround", true},
                                   Entry{"[PlayerPosition]", "PlayerZukGroundOffset", true},
                                   Entry{"[BgColors]", "Alpha", true}})
            if (ok && readInt(reader, entry) <= 0) {
                found.push_back(positions + "\t\"" + entry.name + "\" must be greater than 0; the game stops reading here");
                ok = false;
            }
        short colours = ok ? readInt(reader, {"[BgColors]", "MaxBg", true}, true) : 0;
        if (ok && colours <= 0) {
            found.push_back(positions + "\t\"MaxBg\" must be greater than 0; the game stops reading here");
            ok = false;
        }
        for (int i = 1; ok && i <= colours; ++i) {
            const char* line = reader.CFG_GetPrivateProfileStringSingleLine();
            if (colourNumbers(line) < 6)
                found.push_back(positions + "\tcolour line " + std::to_string(i) + " of " + std::to_string(colours) +
                                " does not hold six numbers: \"" + (line ? line : "") + "\"");
        }
        if (ok && backgrounds > colours)
            found.push_back(positions + "\t\"MaxBg\" " + std::to_string(colours) + " is below \"NumbersofBg\" " +
                            std::to_string(backgrounds));
        for (const Entry& entry : kPositionsAfterColours)
            if (ok && readInt(reader, entry) <= 0) {
                found.push_back(positions + "\t\"" + entry.name +
                                "\" must be greater than 0 (and come after the colour lines); the game stops reading here");
                ok = false;
            }
    }
    for (const std::string& line : found) {
        std::size_t tab = line.find('\t');
        problems.add(line.substr(0, tab), line.substr(tab + 1));
    }
    return lives;
}

}  // namespace assetcheck
