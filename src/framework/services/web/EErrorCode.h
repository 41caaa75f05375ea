#pragma once

namespace brumbix::web {

// The status of one request; anything above Wait is final.
enum class EErrorCode : int {
    None = 0,
    Wait = 1,
    Success = 2,
    UriError = 3,
    BeginGetRequestStream = 4,
    EndGetRequestStream = 5,
    BeginGetResponse = 6,
    EndGetResponse = 7,
    HTTPError = 8,
    GetResponseStream = 9,
};

} // namespace brumbix::web
