#pragma once

#include "host/Result.h"
#include "host/scene/Vector2.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace brumbix::host {

// One line of a script of scripted input.
struct ScriptCommand {
    enum class Kind { WaitSeconds, WaitFrames, Tap, Drag, Expect, ExpectShown, ExpectBuild, Screenshot };

    Kind kind = Kind::WaitFrames;
    int line = 0;
    std::string path;        // the object acted on or checked; empty when a point is given
    Vector2 point;           // canvas units from the window's top-left corner, y down
    Vector2 delta;           // of a drag, canvas units, y down
    double seconds = 0.0;    // of a wait or a drag
    std::int64_t frames = 0; // of a wait
    std::string text;        // what the text widget must show
    double value = 0.0;      // the build-up an expect-build wants
    std::filesystem::path file;
};

struct Script {
    std::string name;
    std::vector<ScriptCommand> commands;
};

// The error is "NAME:LINE: what is wrong".
using ScriptParse = Result<Script>;

// The script format, one command per line ('#' starts a comment line; blank lines are skipped; a word
// with spaces goes in double quotes, with \" and \\ inside):
//
//   wait SECONDS            frame time, 0 to a day
//   wait N frames           1 to 86400000
//   tap PATH                the centre of the object at PATH
//   tap X Y                 a point, in canvas units from the window's top-left corner
//   drag PATH DX DY [SECONDS]    press on the object, move by DX, DY canvas units (y down) over SECONDS
//   drag X Y DX DY [SECONDS]     (0.3 by default), let go
//   expect PATH TEXT        the text widget at PATH shows TEXT (the rest of the line, or one quoted word)
//   expect-shown PATH       the object at PATH is there and shown (for windows with no text)
//   expect-build PATH VALUE the 3D object at PATH is shown, drawn to VALUE (0..1) of its build-up
//   screenshot FILE         the screen as it is, as a PNG
//
// PATH is a '/'-separated path of object names from a top-level object (or from the first active object
// of its first name).
[[nodiscard]] ScriptParse ParseScript(std::string_view name, std::string_view text);
[[nodiscard]] ScriptParse LoadScript(const std::filesystem::path& file);

} // namespace brumbix::host
