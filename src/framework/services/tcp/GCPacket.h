/*
 * Carries one error code, which is 0 until Read fills it and again after CleanUp.
 */
#pragma once

#include "framework/services/tcp/Packet.h"

#include <cstdint>

namespace brumbix::tcp {

// The server's error report.
class GCPacket : public Packet {
public:
    void CleanUp() override { m_ErrorCode = 0; }
    bool Read(RingInputStream& iStream) override;
    std::int32_t GetErrorCode() const { return m_ErrorCode; }

private:
    std::int32_t m_ErrorCode = 0;
};

} // namespace brumbix::tcp
