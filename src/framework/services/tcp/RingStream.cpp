/*
 * Keeps a queue of bytes in a circular buffer: AddData appends at the end, Delete consumes at the
 * front, and PeekAt and WriteAt reach the unread part in between without moving it. A range that
 * crosses the end of the buffer is copied in two pieces. Nothing here locks, so callers must keep
 * two threads from using one stream at once.
 */
#include "framework/services/tcp/RingStream.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace brumbix::tcp {

void RingStream::Init(int capacity) {
    m_Buffer.assign(static_cast<std::size_t>(std::max(0, capacity)), 0);
    m_Position = 0;
    m_ValidLength = 0;
}

// Takes the vector over as storage only: its bytes do not count as unread.
void RingStream::Init(std::vector<std::uint8_t> bytes) {
    m_Buffer = std::move(bytes);
    m_Position = 0;
    m_ValidLength = 0;
}

void RingStream::AddData(std::span<const std::uint8_t> data) {
    const int size = static_cast<int>(data.size());
    if (size <= 0) {
        return;
    }
    if (m_ValidLength + size >= Length()) {
        int capacity = Length();
        // With a capacity of 1024 and 1000 bytes unread, adding 24 already grows it to 2048. A
        // ring with no storage grows here too, before the modulo below divides by its length.
        while (capacity <= m_ValidLength + size) {
            capacity += 1024;
        }
        Reset(capacity);
    }
    const int length = Length();
    // Computed after a possible Reset, which moves Position to 0. With length 10, Position 7 and 1
    // byte unread, 4 new bytes start at 8: two go to 8 and 9, two to 0 and 1.
    const int start = (m_Position + m_ValidLength) % length;
    const int first = std::min(size, length - start);
    std::memcpy(m_Buffer.data() + start, data.data(), static_cast<std::size_t>(first));
    std::memcpy(m_Buffer.data(), data.data() + first, static_cast<std::size_t>(size - first));
    m_ValidLength += size;
}

bool RingStream::PeekAt(int offset, std::span<std::uint8_t> out) const {
    const int count = static_cast<int>(out.size());
    // Subtracting instead of adding offset and count keeps the test free of overflow.
    if (offset < 0 || count < 0 || offset > m_ValidLength || count > m_ValidLength - offset) {
        return false;
    }
    // Returns before the modulo, which would divide by zero in a ring without storage.
    if (count == 0) {
        return true;
    }
    const int length = Length();
    const int start = (m_Position + offset) % length;
    const int first = std::min(count, length - start);
    std::memcpy(out.data(), m_Buffer.data() + start, static_cast<std::size_t>(first));
    std::memcpy(out.data() + first, m_Buffer.data(), static_cast<std::size_t>(count - first));
    return true;
}

// Replaces bytes already counted as unread and never extends them; appending is left to AddData.
bool RingStream::WriteAt(int offset, std::span<const std::uint8_t> data) {
    const int count = static_cast<int>(data.size());
    if (offset < 0 || offset > m_ValidLength || count > m_ValidLength - offset) {
        return false;
    }
    if (count == 0) {
        return true;
    }
    const int length = Length();
    const int start = (m_Position + offset) % length;
    const int first = std::min(count, length - start);
    std::memcpy(m_Buffer.data() + start, data.data(), static_cast<std::size_t>(first));
    std::memcpy(m_Buffer.data(), data.data() + first, static_cast<std::size_t>(count - first));
    return true;
}

int RingStream::Read(std::span<std::uint8_t> buffer, int count) const {
    count = std::clamp(count, 0, std::min(m_ValidLength, static_cast<int>(buffer.size())));
    PeekAt(0, buffer.first(static_cast<std::size_t>(count)));
    return count;
}

void RingStream::Delete(int size) {
    size = std::clamp(size, 0, m_ValidLength);
    if (size == 0) {
        return;
    }
    m_Position = (m_Position + size) % Length();
    m_ValidLength -= size;
    // Rewinding an emptied ring lets the next append start at the front.
    if (m_ValidLength == 0) {
        m_Position = 0;
    }
}

void RingStream::Reset(int count) {
    std::vector<std::uint8_t> grown(static_cast<std::size_t>(std::max(count, m_ValidLength)), 0);
    // Copies before the swap, because PeekAt reads from the old buffer and Position.
    PeekAt(0, std::span(grown).first(static_cast<std::size_t>(m_ValidLength)));
    m_Buffer.swap(grown);
    m_Position = 0;
}

void RingStream::Clear() {
    Memset(m_Buffer, 0, Length());
    m_Position = 0;
    m_ValidLength = 0;
}

void RingStream::Memset(std::span<std::uint8_t> buf, std::uint8_t val, int size) {
    std::fill_n(buf.begin(),
                std::clamp<std::size_t>(static_cast<std::size_t>(std::max(0, size)), 0, buf.size()), val);
}

} // namespace brumbix::tcp
