/*
 * Layers two sources: strings from the file are read first, then non-empty environment variables
 * replace them one by one, and the result counts only when both texts end up non-empty.
 */
#include "framework/services/tcp/TcpKeySettings.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

namespace brumbix::tcp {

std::filesystem::path TcpKeyFile(const std::filesystem::path& packageFolder) {
    return packageFolder.empty() ? std::filesystem::path() : packageFolder / "Config" / "tcp.json";
}

host::Result<TcpKeyTexts> LoadTcpKeyTexts(const std::filesystem::path& file) {
    TcpKeyTexts texts;
    std::error_code ec;
    // A missing file is no failure by itself, since the environment alone may supply both texts;
    // the error_code overload keeps the check from throwing.
    if (!file.empty() && std::filesystem::is_regular_file(file, ec)) {
        std::ifstream in(file, std::ios::binary);
        // With exceptions off, a syntax error yields a discarded value, which is not an object and
        // so fails just below.
        const nlohmann::json config = nlohmann::json::parse(in, nullptr, false);
        if (!config.is_object()) {
            return host::Fail("The TCP key file " + file.string() + " is not a JSON object.");
        }
        if (const auto it = config.find("ProtocolKey"); it != config.end() && it->is_string()) {
            texts.protocolKey = it->get<std::string>();
        }
        if (const auto it = config.find("KeySource"); it != config.end() && it->is_string()) {
            texts.keySource = it->get<std::string>();
        }
    }
    if (const char* value = std::getenv("BRUMBIX_TCP_PROTOCOL_KEY"); value != nullptr && *value != '\0') {
        texts.protocolKey = value;
    }
    if (const char* value = std::getenv("BRUMBIX_TCP_KEY_SOURCE"); value != nullptr && *value != '\0') {
        texts.keySource = value;
    }
    if (texts.protocolKey.empty() || texts.keySource.empty()) {
        return host::Fail("The TCP key texts are not configured (" + file.string() + ").");
    }
    return texts;
}

} // namespace brumbix::tcp
