#pragma once

#include "Synth.h"

#include <string>
#include <vector>

namespace brumbix::sounds {

struct NamedClip {
    std::string file; // under content/Sound
    Clip clip;
};

// Every clip of the Sound table, made from code.
std::vector<NamedClip> MakeAll();

} // namespace brumbix::sounds
