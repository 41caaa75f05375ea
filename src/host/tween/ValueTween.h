#pragma once

#include "host/tween/Lerp.h"
#include "host/tween/Tween.h"

#include <functional>
#include <optional>
#include <utility>

namespace brumbix::host {

// A tween of one value of type T (anything Lerp knows) from a start to an end. The start is the value the
// getter reads when the tween begins, unless one was given with From.
template <class T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(const HandleTarget* target, Getter get, Setter set, T to, float duration)
        : Tween(duration, target), m_Get(std::move(get)), m_Set(std::move(set)), m_To(to) {}

    // Starts from this value instead of the one read when the tween begins.
    ValueTween& From(T from) {
        m_From = from;
        return *this;
    }

    std::optional<T> StartValue() const { return m_From; }
    T EndValue() const { return m_To; }

protected:
    void Begin() override {
        if (!m_From && m_Get) {
            m_From = m_Get();
        }
    }
    void Apply(float progress) override { m_Set(Lerp(m_From.value_or(m_To), m_To, progress)); }

private:
    Getter m_Get;
    Setter m_Set;
    std::optional<T> m_From;
    T m_To;
};

} // namespace brumbix::host
