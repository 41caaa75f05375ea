#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace brumbix {

// An image loaded from a cached file: the file's bytes, kept as the image's raw data.
class FileImage {
public:
    explicit FileImage(std::vector<std::uint8_t> bytes) : m_Bytes(std::move(bytes)) {}
    const std::vector<std::uint8_t>& Bytes() const { return m_Bytes; }

private:
    std::vector<std::uint8_t> m_Bytes;
};

} // namespace brumbix
