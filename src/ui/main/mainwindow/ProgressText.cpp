/*
 * Turns a fraction into percent text, cutting before it formats so nothing rounds up: 0.0567 gives
 * 56 tenths, then 5.6.
 */
#include "ui/main/mainwindow/ProgressText.h"

#include "framework/core/utility/TextFormat.h"

#include <cmath>

namespace brumbix {

std::string ProgressText(float progress) {
    if (progress < 0.1f) {
        const double tenths = std::trunc(static_cast<double>(progress) * 1000.0);
        return Format("{0:0.0}", tenths / 10.0);
    }
    return ToText(static_cast<long long>(std::trunc(static_cast<double>(progress) * 100.0)));
}

} // namespace brumbix
