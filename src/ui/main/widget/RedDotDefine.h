#pragma once

namespace brumbix {

// Which red-dot source a button or toggle belongs to.
enum class RedDotDefine : int { None = 0, Task = 2, TaskDaliy = 3, TaskDraw = 4, TaskSignIn = 5 };

} // namespace brumbix
