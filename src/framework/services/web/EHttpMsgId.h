#pragma once

namespace brumbix::web {

// Message ids of the game's HTTP protocol.
enum class EHttpMsgId : int {
    GC_Error = 0,
    CG_Login = 10001,
    CG_Register = 10002,
    CG_ModuleInit = 10003,
    CG_Heart = 10004,
    CG_ENTER_GAME_ROOM = 10019,
    GC_Login = 20001,
    GC_Register = 20002,
    GC_ModuleInit = 20003,
    GC_ModuleUpdate = 20004,
    GC_ENTER_GAME_ROOM = 20019,
};

} // namespace brumbix::web
