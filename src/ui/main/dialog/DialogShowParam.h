#pragma once

#include "framework/core/item/ItemInfo.h"
#include "framework/core/pool/IReference.h"
#include "framework/core/pool/ReferencePool.h"

#include <cstdint>
#include <functional>
#include <string>

namespace brumbix {

// The open argument of the confirm dialog, with its defaults. Pooled: take it with GetParam; the dialog
// releases it when it opens.
class DialogShowParam final : public IReference {
public:
    enum class EType : int { OkAndCancel = 0, OkOnly = 1 };
    using Action = std::function<void()>;

    static constexpr std::int32_t kDefaultLeftText = 403001;
    static constexpr std::int32_t kDefaultRightText = 403000;

    static DialogShowParam* GetParam() { return ReferencePool::Acquire<DialogShowParam>(); }

    void Clear() override {
        leftText = kDefaultLeftText;
        rightText = kDefaultRightText;
        title.clear();
        content.clear();
        showCloseBtn = true;
        leftAction = nullptr;
        rightAction = nullptr;
        type = EType::OkAndCancel;
        userData.clear();
        m_OpenPending = false;
    }

    std::int32_t leftText = kDefaultLeftText;
    std::int32_t rightText = kDefaultRightText;
    // An empty title hides the title line.
    std::string title;
    std::string content;
    bool showCloseBtn = true;
    Action leftAction;
    // Run by the right button and by the OK button.
    Action rightAction;
    EType type = EType::OkAndCancel;
    // Coins and diamonds that fly to the counters when the dialog closes.
    ItemList userData;
    // Opened and not yet given back by the dialog.
    bool m_OpenPending = false;
};

} // namespace brumbix
