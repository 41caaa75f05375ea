#pragma once

#include <string>

namespace brumbix {

// A role's progress (0 to 1) as the main window writes it: one decimal of a percent below 10 percent
// ("5.6"), whole percents from there ("50"), both cut toward zero.
std::string ProgressText(float progress);

} // namespace brumbix
