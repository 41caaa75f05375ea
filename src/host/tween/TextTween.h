#pragma once

#include "host/tween/Tween.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace brumbix::host {

// Types a text out from empty to whole. Progress counts visible characters (UTF-8 code points); rich
// tags such as <color=#F7A523> and </color> take no time, are never split, and the tags still open at
// the cut are closed, so every text shown is well formed.
class TextTween final : public Tween {
public:
    using Setter = std::function<void(const std::string&)>;

    TextTween(const HandleTarget* target, Setter set, std::string text, float duration);

    const std::string& FullText() const { return m_Text; }
    // Types `text` from the next application on, in the buffers already held: a text shown over and
    // over keeps one tween and restarts it rather than making a new one each time.
    void Retype(std::string_view text);
    // The text shown after `visible` characters, tags closed; for tests and the setter.
    std::string Prefix(std::size_t visible) const;
    std::size_t VisibleCount() const { return m_Stops.size(); }

protected:
    void Apply(float progress) override;

private:
    struct Tag {
        std::size_t begin;
        std::size_t end;
        bool closing;
        std::string_view name;
    };

    void Parse();
    void Build(std::size_t visible, std::string& out) const;

    Setter m_Set;
    std::string m_Text;
    std::vector<Tag> m_Tags;
    // The byte offset just past each visible character.
    std::vector<std::size_t> m_Stops;
    std::string m_Shown;
    mutable std::vector<std::string_view> m_Open;
    std::size_t m_LastVisible = static_cast<std::size_t>(-1);
};

} // namespace brumbix::host
