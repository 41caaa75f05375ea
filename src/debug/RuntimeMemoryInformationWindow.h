#pragma once

#include "debug/ScrollableDebuggerWindowBase.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace brumbix {

// What the engine holds of one kind, for the memory windows.
enum class MemoryKind { All, Texture, Mesh, Material, AnimationClip, AudioClip, Font, GameObject, Component };

// The kind's type name, as the tabs show it ("Object" for All).
std::string_view MemoryKindName(MemoryKind kind);

// The objects of one kind that the engine holds, on demand ("Take Sample"): the largest first, with
// likely duplicates (same name, type and size as the one before) marked.
class RuntimeMemoryInformationWindow final : public ScrollableDebuggerWindowBase {
public:
    static constexpr int ShowSampleCount = 300;

    struct Sample {
        std::string Name;
        std::string Type;
        std::int64_t Size = 0;
        bool Highlight = false;
    };
    // Lists what the engine holds of a kind, as (name, type, bytes) samples in its own order.
    using Sampler = std::function<std::vector<Sample>(MemoryKind kind)>;

    explicit RuntimeMemoryInformationWindow(MemoryKind kind) : m_Kind(kind) {}

    // The manager's scene is sampled unless a sampler is given.
    void SetSampler(Sampler sampler) { m_Sampler = std::move(sampler); }
    void TakeSample();

    bool HasSample() const { return m_SampleTime != 0; }
    const std::vector<Sample>& Samples() const { return m_Samples; }
    std::int64_t SampleSize() const { return m_SampleSize; }
    std::int64_t DuplicateSampleSize() const { return m_DuplicateSampleSize; }
    int DuplicateSampleCount() const { return m_DuplicateSimpleCount; }
    // The summary line under the button.
    std::string Summary() const;

    static std::string GetSizeString(std::int64_t bytes);

protected:
    void OnDrawScrollableWindow() override;

private:
    std::vector<Sample> SampleScene() const;

    MemoryKind m_Kind;
    Sampler m_Sampler;
    std::int64_t m_SampleTime = 0;
    std::int64_t m_SampleSize = 0;
    std::int64_t m_DuplicateSampleSize = 0;
    int m_DuplicateSimpleCount = 0;
    std::vector<Sample> m_Samples;
};

} // namespace brumbix
