#pragma once

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace brumbix::test {

// How many times a kill test kills its writer: BRUMBIX_KILL_ROUNDS when set (1 to 10000), else
// `usual`, which keeps the suite quick. A long run by hand: BRUMBIX_KILL_ROUNDS=100 ctest -R Kill.
inline int KillRounds(int usual) {
    const char* text = std::getenv("BRUMBIX_KILL_ROUNDS");
    if (text == nullptr) {
        return usual;
    }
    const std::string_view view(text);
    int rounds = 0;
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), rounds);
    return error == std::errc() && end == view.data() + view.size() && rounds >= 1 && rounds <= 10000 ? rounds
                                                                                                      : usual;
}

} // namespace brumbix::test
