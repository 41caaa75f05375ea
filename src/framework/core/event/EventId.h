#pragma once

#include <type_traits>

namespace brumbix {

// An event id is a value of one of the event enumerations or a plain integer; the event system keys
// everything by its integer value.
template <class T>
inline constexpr bool kIsEventId = std::is_enum_v<T> || (std::is_integral_v<T> && !std::is_same_v<T, bool>);

template <class T>
concept EventIdLike = kIsEventId<T>;

template <EventIdLike T>
constexpr int ToEventId(T id) {
    return static_cast<int>(id);
}

} // namespace brumbix
