#pragma once

#include "framework/core/control/ControlBase.h"
#include "framework/core/registry/GameModule.h"

#include <concepts>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace brumbix {

// One instance of each control type, made and initialised on first request and kept until Clear. Entering
// and exiting are always the caller's: the module keeps no entered flag. Main thread only.
class ControlManager final : public GameModule {
public:
    ControlManager() = default;
    ~ControlManager() override;
    ControlManager(const ControlManager&) = delete;
    ControlManager& operator=(const ControlManager&) = delete;

    template <class T>
    requires std::derived_from<T, ControlBase> && std::default_initializable<T> T& GetControl() {
        if (ControlBase* found = Find(typeid(T))) {
            return static_cast<T&>(*found);
        }
        auto made = std::make_unique<T>();
        T& control = *made;
        controlMap.push_back(Entry{std::type_index(typeid(T)), std::move(made)});
        control.Init();
        return control;
    }

    // Exits every control in creation order, entered or not, then drops them all; the next request
    // makes a new instance. Handlers and timers a control left behind are removed with it.
    void Clear();
    // Drops every control without calling it.
    void Shutdown() override;

private:
    struct Entry {
        std::type_index Type;
        std::unique_ptr<ControlBase> Control;
    };

    ControlBase* Find(const std::type_info& type) const;
    void Drop();

    // In creation order.
    std::vector<Entry> controlMap;
};

} // namespace brumbix
