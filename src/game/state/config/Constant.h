#pragma once

#include <string_view>

namespace brumbix {

// Fixed texts and ratios of the game.
class Constant final {
public:
    Constant() = delete;

    static constexpr std::string_view RedColor = "<color=red>{0}</color>";
    static constexpr std::string_view GreenColor = "<color=green>{0}</color>";
    static constexpr std::string_view MAXText = "<color=#10E3Ef>MAX</color>";
    static constexpr std::string_view SKILLMAXText = "<color=#C6FF00>MAX</color>";
    static constexpr std::string_view FormatString2 = "{0}\n{1}";
    static constexpr std::string_view FormatString3 = "{0}\n{1}\n{2}";
    static constexpr std::string_view FormatString4 = "{0}\n{1}\n{2}\n{3}";
    static constexpr std::string_view FormatString5 = "{0}\n{1}\n{2}\n{3}\n{4}";
    static constexpr std::string_view FormatString6 = "{0}\n{1}\n{2}\n{3}\n{4}\n{5}";
    static constexpr double PartProduceRatio = 100;
    // Part skills state their effect in ten-thousandths.
    static constexpr double SkillBufferRatio = 10000;

    // Switched by the screens while the game runs (the zoom window turns the screen to landscape).
    static inline bool IsRoleCombineAnim = false;
    static inline bool IsVerticalScreen = true;
};

} // namespace brumbix
