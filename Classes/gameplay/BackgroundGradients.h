#pragma once

#include <string>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/RefPtr.h"
#include "platform/render/GradientLayer.h"

// Turns the position file's colour lines into the backgrounds' gradient layers. A line is
// cut into tokens at space , ( ) = " . { } and -; its first six numbers are the red, green
// and blue of the start colour and of the end colour, each cut to its low 8 bits; both
// colours are opaque. So "(255,200,100)-(20,40,60)" and "{ 255, 200, 100 } { 20, 40, 60 }"
// give the same gradient.
class BackgroundGradients {
public:
    struct Colors {
        platform::Color4B start;
        platform::Color4B end;
        friend bool operator==(const Colors&, const Colors&) = default;
    };

    // A token that is no number counts 0. A line with fewer than six numbers is logged;
    // its missing start components are 0 and its missing end components repeat the start
    // colour's, so a short line gives an even colour rather than a fade to black.
    static Colors ParseColorLine(const std::string& line);

    // `count` gradient layers: layer i from line i, and the built-in background i (the
    // shipped file's) where the file gave fewer lines.
    static std::vector<platform::RefPtr<platform::GradientLayer>> Build(const std::vector<std::string>& lines,
                                                                        int count);

    // The shipped file's colour lines.
    static const std::vector<std::string>& BuiltInColorLines();
};
