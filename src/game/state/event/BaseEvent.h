#pragma once

namespace brumbix {

// Framework notifications. Payload shapes follow each name.
enum class BaseEvent : int {
    None = 0,
    Language,         // none: the language changed; localized texts reload
    ModuleLoadData,   // (EModuleType module, bool showLoading): a model asked for data it has not loaded
    ModuleLoadFinish, // (EModuleType module): a model's data is loaded
};

} // namespace brumbix
