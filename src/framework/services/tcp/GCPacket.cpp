/*
 * Takes the error code from the body as a 32-bit integer; Read itself never reports failure.
 */
#include "framework/services/tcp/GCPacket.h"

#include "framework/services/tcp/RingInputStream.h"

namespace brumbix::tcp {

bool GCPacket::Read(RingInputStream& iStream) {
    m_ErrorCode = iStream.GetInt32();
    return true;
}

} // namespace brumbix::tcp
