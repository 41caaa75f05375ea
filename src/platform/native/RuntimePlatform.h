#pragma once

namespace brumbix {

// The platform the game believes it runs on. The desktop build runs as the phone build (Android).
enum class RuntimePlatform { Android, IPhonePlayer, Other };

} // namespace brumbix
