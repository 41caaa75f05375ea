#pragma once

#include <filesystem>
#include <optional>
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

// The texts from the file and the environment; none when neither gives both, with the reason in `error`
// (which never holds a key).
std::optional<TcpKeyTexts> LoadTcpKeyTexts(const std::filesystem::path& file, std::string& error);

} // namespace brumbix::tcp
