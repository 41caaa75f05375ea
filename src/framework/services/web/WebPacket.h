#pragma once

#include "framework/services/web/Packet.h"

#include <nlohmann/json.hpp>

namespace brumbix::web {

// A game request whose reply must be JSON: an empty or unreadable reply raises HTTPError.
class WebPacket : public Packet {
public:
    void Init(const std::string& sendMsg, bool showLoading, std::any userData);
    void Finish(const std::string& data) override;
    virtual void ParsePacket(const nlohmann::json& message);
};

// Shows at most the first 4 characters of a request body and its length, for the log.
std::string MaskedBody(const std::string& body);

} // namespace brumbix::web
