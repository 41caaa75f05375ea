#pragma once

#include "host/Result.h"

#include <filesystem>
#include <string>

namespace brumbix::tcp {

// The TCP cipher's two key texts. They live in a configuration file, {"ProtocolKey": "...",
// "KeySource": "..."}, and BRUMBIX_TCP_PROTOCOL_KEY and BRUMBIX_TCP_KEY_SOURCE override either one.
struct TcpKeyTexts {
    std::string protocolKey;
    std::string keySource;
};

// The file under the package folder that holds the texts; none without a package folder.
std::filesystem::path TcpKeyFile(const std::filesystem::path& packageFolder);

// The texts from the file and the environment; fails when neither gives both (the reason never holds a
// key).
[[nodiscard]] host::Result<TcpKeyTexts> LoadTcpKeyTexts(const std::filesystem::path& file);

} // namespace brumbix::tcp
