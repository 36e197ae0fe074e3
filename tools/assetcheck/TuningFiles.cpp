#include "TuningFiles.h"

#include <string>
#include <vector>

#include "gameplay/BackgroundGradients.h"
#include "gameplay/GameTuning.h"
#include "gameplay/PlayPositions.h"
#include "platform/base/Log.h"

namespace assetcheck {

namespace {

// What the game's readers log while a file is read: their problem lines name the file.
class ReaderLog : public platform::LogSink {
public:
    ReaderLog() : mPrevious(platform::Log::setSink(this)) {}
    ~ReaderLog() override { platform::Log::setSink(mPrevious); }
    void write(const std::string&, const std::string& text) override { lines.push_back(text); }

    std::vector<std::string> lines;

private:
    platform::LogSink* mPrevious;
};

// Reports the logged lines that begin with the file's name (or, for the colour lines,
// that speak of one), and returns how many there were.
int report(const std::vector<std::string>& lines, const std::string& set, const std::string& file, Problems& problems) {
    int count = 0;
    for (const std::string& line : lines) {
        const std::string head = file + ": ";
        if (line.rfind(head, 0) == 0) problems.add(set + "/" + file, line.substr(head.size())), ++count;
        else if (line.rfind("Colour line ", 0) == 0) problems.add(set + "/" + file, line), ++count;
    }
    return count;
}

}  // namespace

int TuningFiles::check(const std::string& set, Problems& problems) {
    GameTuning tuning;
    PlayPositions positions;
    {
        ReaderLog log;
        tuning.ReadConfigFile();
        report(log.lines, set, GameTuning::kFile, problems);
    }
    {
        ReaderLog log;
        positions.ReadPositionFile(nullptr);
        for (const std::string& line : positions.mBgColorLines) BackgroundGradients::ParseColorLine(line);
        report(log.lines, set, PlayPositions::kFile, problems);
    }
    if (tuning.mNumbersofBg > positions.mMaxBg)
        problems.add(set + "/" + PlayPositions::kFile, "\"MaxBg\" " + std::to_string(positions.mMaxBg) +
                                                           " is below \"NumbersofBg\" " + std::to_string(tuning.mNumbersofBg));
    return tuning.mLives;
}

}  // namespace assetcheck
