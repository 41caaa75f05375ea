#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace brumbix::tcp {

// A growable ring of bytes: the unread bytes run from Position forward and wrap past the end.
class RingStream {
public:
    static constexpr int BYTE_SIZE = 1;
    static constexpr int SHORT_SIZE = 2;
    static constexpr int INT_SIZE = 4;
    static constexpr int LONG_SIZE = 8;
    static constexpr int FLOAT_SIZE = 4;
    static constexpr int DOUBLE_SIZE = 8;

    virtual ~RingStream() = default;

    void Init(int capacity);
    void Init(std::vector<std::uint8_t> bytes);
    // Appends; when the bytes would not fit with one to spare the capacity grows by steps of 1024.
    void AddData(std::span<const std::uint8_t> data);
    // Copies up to `count` unread bytes without consuming them; returns how many were copied.
    int Read(std::span<std::uint8_t> buffer, int count) const;
    // Consumes up to `size` bytes.
    void Delete(int size);
    // A new buffer of `count` bytes (at least the unread ones) holding the unread bytes at its start.
    void Reset(int count);
    virtual void Clear();
    static void Memset(std::span<std::uint8_t> buf, std::uint8_t val, int size);

    int Length() const { return static_cast<int>(m_Buffer.size()); }
    int Position() const { return m_Position; }
    int ValidLength() const { return m_ValidLength; }

protected:
    // Copies `count` unread bytes starting `offset` bytes after Position; false when they are not all there.
    bool PeekAt(int offset, std::span<std::uint8_t> out) const;
    // Overwrites unread bytes starting `offset` bytes after Position; false when they are not all there.
    bool WriteAt(int offset, std::span<const std::uint8_t> data);

    std::vector<std::uint8_t> m_Buffer;
    int m_Position = 0;
    int m_ValidLength = 0;
};

} // namespace brumbix::tcp
