#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace brumbix {

// How the test store answers a payment; Ask shows its sheet and lets the player answer.
enum class StoreOutcome { Approve, Decline, Cancel, Ask };
// How the test advert network ends a rewarded video: watched to the end, closed early, or never loaded.
enum class AdvertOutcome { Reward, Abandon, Fail };

// The desktop native side's settings (the command line's --store and --adverts).
struct DesktopNativeSettings {
    StoreOutcome store = StoreOutcome::Approve;
    AdvertOutcome adverts = AdvertOutcome::Reward;
    // Holds native.json and store.json; empty: "Config" in the package folder.
    std::filesystem::path configFolder;

    // "approve", "decline", "cancel", "ask"; none for anything else.
    static std::optional<StoreOutcome> ParseStore(std::string_view text) {
        if (text == "ask") {
            return StoreOutcome::Ask;
        }
        if (text == "approve") {
            return StoreOutcome::Approve;
        }
        if (text == "decline") {
            return StoreOutcome::Decline;
        }
        if (text == "cancel") {
            return StoreOutcome::Cancel;
        }
        return std::nullopt;
    }
    // "reward", "abandon", "fail"; none for anything else.
    static std::optional<AdvertOutcome> ParseAdverts(std::string_view text) {
        if (text == "reward") {
            return AdvertOutcome::Reward;
        }
        if (text == "abandon") {
            return AdvertOutcome::Abandon;
        }
        if (text == "fail") {
            return AdvertOutcome::Fail;
        }
        return std::nullopt;
    }
};

} // namespace brumbix
