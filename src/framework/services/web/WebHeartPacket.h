#pragma once

#include "framework/services/web/Packet.h"

#include <nlohmann/json.hpp>

namespace brumbix::web {

// The heartbeat: its reply carries the server's messages, each raised as an event, and then HTTPRecvHeart.
class WebHeartPacket : public Packet {
public:
    void Init(const std::string& sendMsg, std::any userData);
    void Finish(const std::string& data) override;
    // One message: {"ErrorID": n, "MessageID": id, "Message": {...}}.
    virtual void ParsePacket(const nlohmann::json& message);
};

} // namespace brumbix::web
