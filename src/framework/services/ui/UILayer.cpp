/*
 * Tracks the windows of one layer as pooled UILayerData entries in opening order, and opens, finds
 * and closes them by descriptor name. Opening records the entry before the logic object's OnOpen
 * runs. Closing goes through UIManager, which calls Remove back on this layer, so the close loops
 * walk copied lists. Entries refer to scene objects by handle, and the queries first prune those
 * whose object is gone.
 */
#include "framework/services/ui/UILayer.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/pool/ReferencePool.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/timer/TimerManager.h"
#include "framework/services/ui/UILayerData.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/UIPathData.h"
#include "framework/services/ui/UIWindow.h"
#include "framework/services/ui/VexelWindow.h"
#include "host/scene/RectTransform.h"
#include "host/scene/Template.h"
#include "host/scene/World.h"

#include <algorithm>

namespace brumbix {

// Each layer gets a range of 10000 orders: BASELayer (1) starts at 0, POPLayer (5) at 40000.
UILayer::UILayer(LayerType layerType, host::GameObject& attachedParent, UIManager& manager)
    : m_AttachedParent(&attachedParent), m_LayerType(layerType),
      m_DisplayOrders((static_cast<int>(layerType) - 1) * 10000), m_Manager(manager) {
    attachedParent.SetActive(false);
}

UILayer::~UILayer() {
    for (UILayerData* data : m_AddedUIs) {
        ReferencePool::Release(data);
    }
}

bool UILayer::DoOpenWindow(const UIPathData& pathData, host::GameObject* uiObj, ObjectRef userData) {
    host::GameObject* root = m_AttachedParent.Get();
    if (root != nullptr) {
        root->SetActive(true);
    }
    if (uiObj == nullptr) {
        return false;
    }
    uiObj->SetActive(true);
    // A refused window may already have been destroyed by AcceptWindow, so uiObj must not be
    // touched after a false result.
    if (!m_Manager.AcceptWindow(pathData, *uiObj)) {
        return false;
    }
    if (root != nullptr) {
        uiObj->SetParent(root, false);
    }
    UIManager::Stretch(*uiObj);
    auto* window = uiObj->GetComponent<VexelWindow>();
    // Recorded before OnOpen, so a hook that asks whether its window shows, or closes it, finds
    // the entry.
    m_AddedUIs.push_back(ReferencePool::Acquire<UILayerData>()->Init(uiObj, &pathData, window));
    if (window != nullptr) {
        if (UIWindow* logic = window->UIModuleInstance()) {
            // The descriptor goes in first, because DoCloseWindow ignores a window without one and
            // OnOpen may want to close its own window.
            logic->WindowInfo(pathData);
            logic->OnOpen(userData);
        }
    }
    return true;
}

void UILayer::ShowUI(const UIPathData& pathData, const host::Template& uiTemplate, ObjectRef userData) {
    host::GameObject* root = m_AttachedParent.Get();
    if (root == nullptr || root->GetWorld() == nullptr) {
        return;
    }
    // Made without a parent; DoOpenWindow attaches the copy once the window is accepted.
    host::GameObject* copy = root->GetWorld()->Instantiate(uiTemplate, nullptr);
    DoOpenWindow(pathData, copy, userData);
}

void UILayer::CloseUI(const UIPathData* pathData) {
    if (pathData == nullptr) {
        return;
    }
    for (UIWindow* window : GetWindowList(pathData->Name())) {
        m_Manager.CloseWindowInstance(window);
    }
    if (GameEntry::Exists()) {
        // The count is read when the timer fires, so a window opened in the meantime keeps the
        // root active.
        GameEntry::Timer().AddTimer(ObjectRef(this), 1000, [this, alive = std::weak_ptr<int>(m_Lifetime)] {
            if (!alive.expired() && ShowUICount() == 0) {
                HideLayer();
            }
        });
    }
}

// Schedules no hiding, unlike CloseUI, so the emptied root stays active.
void UILayer::CloseAllUI() {
    for (UIWindow* window : GetAllUI()) {
        m_Manager.CloseWindowInstance(window);
    }
}

// The predicate also releases the entry it drops; std::erase_if tests each element exactly once,
// so nothing is released twice.
void UILayer::Prune() const {
    std::erase_if(m_AddedUIs, [](UILayerData* data) {
        const host::GameObject* object = data->windowObject.Get();
        if (object != nullptr && !object->IsDestroyed()) {
            return false;
        }
        ReferencePool::Release(data);
        return true;
    });
}

const std::vector<UILayerData*>& UILayer::AddedUIs() const {
    Prune();
    return m_AddedUIs;
}

int UILayer::ShowUICount() const {
    Prune();
    return static_cast<int>(m_AddedUIs.size());
}

// Matches by logic object rather than by name, so two instances of a Multiply window are told
// apart.
bool UILayer::Remove(const UIWindow& window) {
    Prune();
    const auto found = std::find_if(m_AddedUIs.begin(), m_AddedUIs.end(), [&window](const UILayerData* data) {
        const VexelWindow* component = data->window.Get();
        return component != nullptr && component->UIModuleInstance() == &window;
    });
    if (found == m_AddedUIs.end()) {
        return false;
    }
    UILayerData* data = *found;
    // Erased first, so the list never holds a record that already belongs to the pool.
    m_AddedUIs.erase(found);
    ReferencePool::Release(data);
    return true;
}

UILayerData* UILayer::GetUIInfo(std::string_view uiName) const {
    Prune();
    for (UILayerData* data : m_AddedUIs) {
        if (data->pathData != nullptr && data->pathData->Name() == uiName) {
            return data;
        }
    }
    return nullptr;
}

std::vector<UIWindow*> UILayer::GetWindowList(std::string_view uiName) const {
    Prune();
    std::vector<UIWindow*> windows;
    for (const UILayerData* data : m_AddedUIs) {
        if (data->pathData != nullptr && data->pathData->Name() == uiName) {
            const VexelWindow* component = data->window.Get();
            // A null keeps its place, so the list's size still counts windows;
            // UIManager::OpenWindowOwning relies on that count.
            windows.push_back(component != nullptr ? component->UIModuleInstance() : nullptr);
        }
    }
    return windows;
}

std::vector<UIWindow*> UILayer::GetAllUI() const {
    Prune();
    std::vector<UIWindow*> windows;
    for (const UILayerData* data : m_AddedUIs) {
        const VexelWindow* component = data->window.Get();
        windows.push_back(component != nullptr ? component->UIModuleInstance() : nullptr);
    }
    return windows;
}

void UILayer::HideLayer() {
    if (host::GameObject* root = m_AttachedParent.Get()) {
        root->SetActive(false);
    }
}

void UILayer::ShowLayer() {
    if (host::GameObject* root = m_AttachedParent.Get()) {
        root->SetActive(true);
    }
}

} // namespace brumbix
