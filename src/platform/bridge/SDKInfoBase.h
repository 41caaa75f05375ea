/*
 * Gives each SDK operation its own request type, with the kind fixed by a template argument. The
 * constructor hands that kind to PlatformInfoBase, whose ToJsonString does the writing unless a
 * derived type overrides it.
 */
#pragma once

#include "platform/bridge/EPlatformMsgID.h"
#include "platform/bridge/PlatformInfoBase.h"

namespace brumbix {

// The base request of each SDK operation; each sends "msg_channel", "msg_id" and "msg_method".
template <EPlatformMsgID Kind>
class SDKInfoOf : public PlatformInfoBase {
public:
    // Channel 0 is EPlatformChannel::NONE and stays so until SetMsgChannel is called;
    // GooglePayInfo, for one, does this in its constructor.
    SDKInfoOf() : PlatformInfoBase(0, static_cast<int>(Kind)) {}
};

class SDKInitInfoBase : public SDKInfoOf<EPlatformMsgID::eInfoMsgID_SDKInit> {};
class SDKExitInfoBase : public SDKInfoOf<EPlatformMsgID::eInfoMsgID_SDKExit> {};
class SDKLoginInfoBase : public SDKInfoOf<EPlatformMsgID::eInfoMsgID_SDKLogin> {};
class SDKLogoutInfoBase : public SDKInfoOf<EPlatformMsgID::eInfoMsgID_SDKLogout> {};
class SDKPayInfoBase : public SDKInfoOf<EPlatformMsgID::eInfoMsgID_SDKPay> {};
class SDKUploadInfoBase : public SDKInfoOf<EPlatformMsgID::eInfoMsgID_SDKUpload> {};
class SDKShareInfoBase : public SDKInfoOf<EPlatformMsgID::eInfoMsgID_SDKShare> {};

} // namespace brumbix
