#pragma once

#include "framework/core/pool/IReference.h"
#include "host/scene/Vector3.h"
#include "ui/main/dialog/EMoneyType.h"

#include <cstdint>
#include <string>

namespace brumbix {

enum class EToastType : int { None = 0, Normal = 1, Money = 2 };

// The open argument of the toast window. Pooled: the window releases it when it opens.
class ToastParamData final : public IReference {
public:
    ToastParamData& Init(EToastType type, std::string content, std::int32_t itemId) {
        ToastType = type;
        Content = std::move(content);
        ItemId = itemId;
        return *this;
    }
    void Clear() override {
        ToastType = EToastType::None;
        Content.clear();
        ItemId = 0;
        m_OpenPending = false;
    }

    EToastType ToastType = EToastType::None;
    std::string Content;
    // The money type of a money toast.
    std::int32_t ItemId = 0;
    // Opened and not yet given back by its window.
    bool m_OpenPending = false;
};

// The open argument of the floating-text window. Pooled: the window releases it when it opens.
class TextParamData final : public IReference {
public:
    // source: the world position of the widget to appear at.
    TextParamData& Init(host::Vector3 source, std::string content, EMoneyType moneyType) {
        m_Source = source;
        m_Content = std::move(content);
        MoneyType = moneyType;
        return *this;
    }
    void Clear() override {
        m_Source = host::Vector3{};
        m_Content.clear();
        MoneyType = EMoneyType::None;
        m_OpenPending = false;
    }

    host::Vector3 m_Source{};
    // May hold rich-text colour tags.
    std::string m_Content;
    EMoneyType MoneyType = EMoneyType::None;
    // Opened and not yet given back by its window.
    bool m_OpenPending = false;
};

} // namespace brumbix
