// Feeds arbitrary bytes, cut into arbitrary receives, to the TCP frame reader and the packets it makes.
#include "framework/services/tcp/FrameReader.h"
#include "framework/services/tcp/GCPacket.h"
#include "framework/services/tcp/PacketFactoryManager.h"
#include "framework/services/tcp/RingInputStream.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

using namespace brumbix::tcp;

// Reads one value of every tag.
class TaggedPacket final : public Packet {
public:
    std::uint16_t GetPacketID() const override { return 1; }
    // The values are dropped, since only the reading matters here. It reports success whatever was
    // read, so a bad tag has to be noticed by the stream itself.
    bool Read(RingInputStream& in) override {
        in.GetByte();
        in.GetSByte();
        in.GetInt16();
        in.GetInt32();
        in.GetInt64();
        in.GetUInt16();
        in.GetUInt32();
        in.GetUInt64();
        in.GetFloat();
        in.GetString();
        in.GetBytes(4);
        return true;
    }
};

// Trusts counts that come from the peer.
class CountedPacket final : public Packet {
public:
    std::uint16_t GetPacketID() const override { return 2; }
    bool Read(RingInputStream& in) override {
        // The count is passed on unchecked, so negative and huge values reach GetBytes.
        const std::int32_t count = in.GetInt32();
        in.GetBytes(count);
        in.GetString();
        in.readString();
        // The last byte decides the result, which lets the input choose between an accepted and a
        // refused packet.
        return in.readByte() != 0;
    }
};

// Reads untagged values.
class RawPacket final : public Packet {
public:
    std::uint16_t GetPacketID() const override { return 4; }
    bool Read(RingInputStream& in) override {
        in.readType();
        in.readInt16();
        in.readUInt32();
        in.readInt64();
        in.readFloat();
        in.readString();
        return true;
    }
};

// Id is given apart from T, so it must equal the number T's own GetPacketID returns.
template <class T, std::uint16_t Id>
class Factory final : public PacketFactory {
public:
    std::unique_ptr<Packet> CreatePacket() override { return std::make_unique<T>(); }
    std::uint16_t GetPacketID() const override { return Id; }
    int GetPacketMaxSize() const override { return 1400; }
};

// Built on the first call and shared by all inputs after it. It is never deleted, but the static
// pointer keeps it reachable, so a leak checker does not report it.
PacketFactoryManager& Factories() {
    static PacketFactoryManager* factories = [] {
        auto* made = new PacketFactoryManager();
        made->AddFactory(std::make_unique<Factory<TaggedPacket, 1>>());
        made->AddFactory(std::make_unique<Factory<CountedPacket, 2>>());
        made->AddFactory(std::make_unique<Factory<GCPacket, 3>>());
        made->AddFactory(std::make_unique<Factory<RawPacket, 4>>());
        return made;
    }();
    return *factories;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    // The first two bytes choose where the rest is cut into receives.
    std::uint32_t seed = data[0] | (data[1] << 8) | 1u;
    std::span<const std::uint8_t> rest(data + 2, size - 2);
    // A new reader for each input: its state carries over from one receive to the next, but not
    // into the next input.
    FrameReader reader(Factories());
    std::vector<std::unique_ptr<Packet>> packets;
    std::vector<std::string> problems;
    bool open = true;
    while (!rest.empty()) {
        // The cuts depend on the input alone, so a failing input fails again the same way.
        // Unsigned overflow wraps, as this generator needs.
        seed = seed * 1103515245u + 12345u;
        // From 1 to 97 bytes and never 0, so the loop ends. With both leading bytes 0 the seed
        // starts at 1, the shifted value is 16838, and the first cut is 1 + 16838 % 97 = 58 bytes.
        const std::size_t cut = std::min<std::size_t>(rest.size(), 1 + (seed >> 16) % 97);
        const bool ok = reader.Receive(rest.first(cut), packets, problems);
        // Feeding goes on after a refusal on purpose: only a later receive can show that the
        // reader does not open again.
        if (!open && ok) {
            std::abort(); // a refused stream must stay refused
        }
        open = ok;
        rest = rest.subspan(cut);
    }
    return 0;
}
