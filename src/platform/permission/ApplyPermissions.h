#pragma once

#include <array>
#include <string_view>

namespace brumbix {

// Asks for the runtime permissions one at a time: at start and at the next three focus gains. This
// build asks for none and opens no camera: each check answers not granted and is only logged.
class ApplyPermissions {
public:
    static constexpr std::array<std::string_view, 4> _olderPermissionName{
        "android.permission.READ_EXTERNAL_STORAGE", "android.permission.WRITE_EXTERNAL_STORAGE",
        "android.permission.ACCESS_COARSE_LOCATION", "android.permission.READ_PHONE_STATE"};
    static constexpr std::string_view kCameraPermission = "android.permission.CAMERA";

    void Start() { OlderVersion(); }
    void OnApplicationFocus(bool hasFocus);
    void OlderVersion();

    // Index of the permission to ask for next.
    int Index() const { return i; }
    static bool HasUserAuthorizedPermission(std::string_view permission);

private:
    int i = 0;
};

} // namespace brumbix
