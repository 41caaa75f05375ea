/*
 * Opens, loads, parks and closes windows across nine layers. OpenWindow either revives a parked
 * window or loads a template; the load travels in a LoadAssetContext through LoadFinish and
 * DoAddUI to the layer, which copies and opens it. Closing takes the window out of its layer, runs
 * OnClose and queues the object in m_IdleUIList under its descriptor id for the next open.
 * Counters keep the input dispatcher off while windows load, and groups close with their leader.
 * Initialize must run first, since it supplies the root and the layer prototype.
 */
#include "framework/services/ui/UIManager.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/pool/ReferencePool.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/timer/TimerManager.h"
#include "framework/services/resource/ResourceManager.h"
#include "framework/services/ui/IUIManager.h"
#include "framework/services/ui/LoadAssetContext.h"
#include "framework/services/ui/UIDrawOrder.h"
#include "framework/services/ui/UIGroup.h"
#include "framework/services/ui/UILayer.h"
#include "framework/services/ui/UILayerData.h"
#include "framework/services/ui/UIMutexLayer.h"
#include "framework/services/ui/UIPathData.h"
#include "framework/services/ui/UIWindow.h"
#include "framework/services/ui/VexelWindow.h"
#include "host/asset/JsonAsset.h"
#include "host/scene/RectTransform.h"
#include "host/scene/Template.h"
#include "host/scene/TemplateLoader.h"
#include "host/scene/World.h"
#include "host/ui/InputDispatcher.h"

#include <utility>

namespace brumbix {

UIManager& GameEntry::UI() {
    return static_cast<UIManager&>(Slot(ModuleSlot::UI));
}

UIManager::PlayerPress::PlayerPress()
    : PlayerPress(GameEntry::HasSlot(ModuleSlot::UI) ? &GameEntry::UI() : nullptr) {}

namespace {

// BASELayer and AnimationLayer are left out, so CloseAllUI does not visit them.
constexpr LayerType kCloseAllLayers[] = {
    LayerType::VIEWLayer, LayerType::VIEWGroupLayer, LayerType::POPLayer, LayerType::POPGroupLayer,
    LayerType::TIPLayer,  LayerType::GUIDELayer,     LayerType::NETLayer};

// The template a loaded asset holds, built once per asset; none (with an Error line) for anything else.
std::shared_ptr<const host::Template> TemplateOf(const std::shared_ptr<host::Asset>& asset,
                                                 const std::string& path) {
    if (!asset) {
        return nullptr;
    }
    const auto loaded = host::AssetAs<host::TemplateAsset>(asset);
    if (!loaded) {
        GameEntry::Logger().Error("The asset {0} is not a window template", path);
        return nullptr;
    }
    if (auto built = loaded->Built<const host::Template>()) {
        return built;
    }
    host::TemplateLoad load = host::LoadTemplate(path, loaded->Source());
    if (!load) {
        GameEntry::Logger().Error(load.error());
        return nullptr;
    }
    std::shared_ptr<const host::Template> built(std::move(load).value());
    loaded->SetBuilt(built);
    return built;
}

bool TimersReachable() {
    return GameEntry::Exists() && GameEntry::HasSlot(ModuleSlot::Timer);
}

} // namespace

UIManager::UIManager() = default;

UIManager::~UIManager() {
    ReleaseRecords();
}

// Returns the parked entries and the groups to the pool; the parked window objects themselves are
// not destroyed here.
void UIManager::ReleaseRecords() {
    for (auto& [id, queue] : m_IdleUIList) {
        for (UILayerData* data : queue) {
            ReferencePool::Release(data);
        }
    }
    m_IdleUIList.clear();
    for (auto& [name, group] : m_GroupList) {
        ReferencePool::Release(group);
    }
    m_GroupList.clear();
}

void UIManager::Initialize(IUIManager& uiManager) {
    m_UIManager = &uiManager;
    m_Transform = uiManager.GetRoot();
    m_EventSystem = uiManager.GetEventSystem();
    m_CloneLayer = uiManager.GetCloneLayer();
    m_IdleRoot = m_CloneLayer;
    // Emptied so that CreateLayer clones fresh layers instead of returning those of an earlier
    // root.
    m_ListLayer.clear();
    Init();
    if (TimersReachable()) {
        // The size is read 100 ms later rather than now; until then m_ScreenWidth and
        // m_ScreenHeight keep their previous values.
        GameEntry::Timer().AddTimer(ObjectRef(this), 100, [this, alive = std::weak_ptr<int>(m_Lifetime)] {
            if (alive.expired()) {
                return;
            }
            host::GameObject* root = m_Transform.Get();
            if (const host::RectTransform* rect = root != nullptr ? root->GetRectTransform() : nullptr) {
                m_ScreenWidth = rect->GetRect().width;
                m_ScreenHeight = rect->GetRect().height;
            }
        });
    }
}

void UIManager::Init() {
    m_Resource =
        GameEntry::Exists() && GameEntry::HasSlot(ModuleSlot::Resource) ? &GameEntry::Resource() : nullptr;
    m_UIInLoadingDict.clear();
    // Destroying the layers returns their own entries to the pool; ReleaseRecords then does the
    // same for parked entries and groups.
    m_UILayers.clear();
    ReleaseRecords();
    m_IdleUIRoot = m_IdleRoot;
    InitLayers();
}

void UIManager::InitLayers() {
    // 1 to 9 are BASELayer to NETLayer; None, MAX and TYPE_ITEM get no layer, so GetLayer returns
    // null for them. The ascending order matters, because CreateLayer finds a layer by its place
    // in the list.
    for (int k = 1; k <= 9; ++k) {
        const auto type = static_cast<LayerType>(k);
        m_UILayers[type] = std::unique_ptr<UILayer>(CreateUILayer(type));
    }
}

UILayer* UIManager::CreateUILayer(LayerType layerType) {
    host::GameObject* object = CreateLayer(layerType);
    if (object == nullptr) {
        return nullptr;
    }
    object->SetActive(true);
    const bool mutex = layerType == LayerType::VIEWLayer || layerType == LayerType::VIEWGroupLayer ||
                       layerType == LayerType::POPGroupLayer;
    if (mutex) {
        return new UIMutexLayer(layerType, *object, *this);
    }
    return new UILayer(layerType, *object, *this);
}

host::GameObject* UIManager::CreateLayer(LayerType layerType) {
    const auto k = static_cast<std::size_t>(layerType);
    // Layer k sits at index k - 1: with three layers made, asking for layer 2 returns
    // m_ListLayer[1], while asking for layer 4 clones a new one.
    if (m_ListLayer.size() >= k) {
        return m_ListLayer[k - 1].Get();
    }
    host::GameObject* layer = OnCloneLayer(layerType);
    if (layer != nullptr) {
        m_ListLayer.emplace_back(layer);
        layer->SetActive(true);
    }
    return layer;
}

host::GameObject* UIManager::OnCloneLayer(LayerType layerType) {
    host::GameObject* source = m_CloneLayer.Get();
    host::GameObject* root = m_Transform.Get();
    if (source == nullptr || root == nullptr || root->GetWorld() == nullptr) {
        return nullptr;
    }
    host::GameObject* copy = root->GetWorld()->Instantiate(*source, root);
    if (copy == nullptr) {
        return nullptr;
    }
    Stretch(*copy);
    copy->SetName(LayerTypeName(layerType));
    // The prototype must carry a Canvas: without one the copy has no draw order and is not used as
    // a layer.
    if (!SetDrawOrder(*copy, static_cast<int>(layerType))) {
        return nullptr;
    }
    return copy;
}

// Tries in order: refuse a second Single instance, refuse a window that is not built, reuse a
// parked one, load. The Single refusal drops the callback unrun, which is why OpenWindowOwning
// checks for that case first.
void UIManager::OpenWindow(const UIPathData& pathData, ObjectRef userData, Action callback) {
    if (pathData.GetInstanceType() == InstanceType::Single && IsUIShowOrLoading(pathData)) {
        GameEntry::Logger().Warning(
            "Instance already loading or showing for ui info name {0}, whose instance type is single.",
            pathData.Name());
        return;
    }
    if (RefuseNotBuilt(pathData)) {
        if (callback) {
            callback();
        }
        return;
    }
    // Joined before the load ends, so a group may list a window that does not show yet;
    // UIGroup::Close skips it.
    OpenGroup(pathData);
    if (host::GameObject* parked = GetFromIdleUIList(pathData)) {
        ReUseUI(pathData, *parked, userData, callback);
        return;
    }
    BeginLoadUI(pathData, userData, std::move(callback));
}

// Releases param when no window opened and otherwise leaves it to the opened side. The callback
// judges this by counting the windows of this name: 1 before and 2 after means one opened, 1 and 1
// means nothing appeared and param goes back to the pool.
void UIManager::OpenWindowOwning(const UIPathData& pathData, ObjectRef userData, IReference* param,
                                 Action callback) {
    if (param == nullptr) {
        OpenWindow(pathData, userData, std::move(callback));
        return;
    }
    if (pathData.GetInstanceType() == InstanceType::Single && IsUIShowOrLoading(pathData)) {
        // Called only for its warning; no callback would run on this path, so param is released
        // here.
        OpenWindow(pathData, userData, nullptr);
        ReferencePool::Release(param);
        return;
    }
    const auto shownCount = [this, &pathData] {
        const UILayer* layer = GetLayer(pathData.GetLayerType());
        return layer != nullptr ? layer->GetWindowList(pathData.Name()).size() : 0u;
    };
    const std::size_t before = shownCount();
    const UIPathData* data = &pathData;
    OpenWindow(pathData, userData, [this, data, param, before, callback = std::move(callback)] {
        const UILayer* layer = GetLayer(data->GetLayerType());
        const std::size_t after = layer != nullptr ? layer->GetWindowList(data->Name()).size() : 0u;
        if (after <= before) {
            ReferencePool::Release(param);
        }
        if (callback) {
            callback();
        }
    });
}

void UIManager::OpenGroup(const UIPathData& pathData) {
    if (pathData.GroupName().empty()) {
        return;
    }
    auto found = m_GroupList.find(pathData.GroupName());
    if (found == m_GroupList.end()) {
        UIGroup* group = ReferencePool::Acquire<UIGroup>()->Init(pathData.GroupName(), *this);
        found = m_GroupList.emplace(pathData.GroupName(), group).first;
    }
    // The leader is not listed as its own member, since CloseWindowInstance closes it right after
    // the group.
    if (pathData.Name() != pathData.GroupName()) {
        found->second->Add(pathData);
    }
}

host::GameObject* UIManager::GetFromIdleUIList(const UIPathData& pathData) {
    const auto found = m_IdleUIList.find(pathData.Id());
    if (found == m_IdleUIList.end()) {
        return nullptr;
    }
    auto& queue = found->second;
    while (!queue.empty()) {
        UILayerData* data = queue.front();
        queue.pop_front();
        // Read before the release, which hands the record back for reuse.
        host::GameObject* object = data->windowObject.Get();
        ReferencePool::Release(data);
        // A parked window destroyed by others is dropped.
        if (object != nullptr && !object->IsDestroyed()) {
            return object;
        }
    }
    return nullptr;
}

void UIManager::ReUseUI(const UIPathData& pathData, host::GameObject& uiObj, ObjectRef userData,
                        const Action& callback) {
    if (UILayer* layer = GetLayer(pathData.GetLayerType())) {
        layer->DoOpenWindow(pathData, &uiObj, userData);
    } else {
        GameEntry::Logger().Error("No layer {0} for the window {1}",
                                  static_cast<int>(pathData.GetLayerType()), pathData.Name());
        AddToIdleUIList(pathData, uiObj);
    }
    if (callback) {
        callback();
    }
    // Sent after the callback, so the opener's own code runs before the host is told.
    TellOpened(pathData);
}

void UIManager::BeginLoadUI(const UIPathData& pathData, ObjectRef userData, Action callback) {
    // Counted before the load starts, because a source may answer at once and DoAddUI drops an
    // answer whose id is not counted.
    IncreaseUILoadingCount(pathData.Id(), HoldsInputWhileLoading(pathData));
    LoadAssetContext* context = ReferencePool::Acquire<LoadAssetContext>()->Init(
        pathData,
        [this](const UIPathData& data, const std::shared_ptr<const host::Template>& loaded,
               const Action& action, ObjectRef param) { DoAddUI(data, loaded, action, param); },
        std::move(callback), userData);
    // The context is a raw pooled pointer, so the answer must come only once: LoadFinish gives the
    // record back.
    TemplateLoaded done = [this, context](std::shared_ptr<const host::Template> loaded) {
        LoadFinish(std::move(loaded), context);
    };
    if (m_TemplateSource) {
        m_TemplateSource(pathData.Path(), std::move(done));
    } else if (m_Resource != nullptr && m_Resource->AssetLoader() != nullptr) {
        m_Resource->LoadAsset(pathData.Path(), std::any(context),
                              [this](const std::shared_ptr<host::Asset>& asset, const std::any& userData) {
                                  // The context rides through the loader inside std::any; the
                                  // pointer form of any_cast yields null instead of throwing on
                                  // another type.
                                  auto* const* loading = std::any_cast<LoadAssetContext*>(&userData);
                                  if (loading == nullptr) {
                                      return;
                                  }
                                  const UIPathData* data = (*loading)->pathData;
                                  LoadFinish(TemplateOf(asset, data != nullptr ? data->Path() : ""),
                                             *loading);
                              });
    } else {
        // Nothing could ever answer: fail now rather than keep input off.
        done(nullptr);
    }
}

bool UIManager::RefuseNotBuilt(const UIPathData& pathData) {
    // Without a resource module the content cannot be checked, so the window is not refused.
    if (m_Resource == nullptr || m_Resource->InContent(pathData.Path())) {
        return false;
    }
    const bool told = m_NotBuiltAnswer && m_NotBuiltAnswer(pathData, m_PlayerPresses > 0);
    // m_NotBuiltAnswer is asked at every refusal, but the log line appears only at the first
    // refusal of an id or when the answer was true. The insert comes first, so the id is
    // remembered either way.
    if (m_NotBuiltTold.insert(pathData.Id()).second || told) {
        GameEntry::Logger().Warning("The window {0} is not built yet", pathData.Name());
    }
    return true;
}

// Loads a template and parks an inactive copy, so that a later OpenWindow can take the reuse path
// without loading. It holds no input and counts no load, so a preload alone does not make
// IsUILoading true; done also runs when no template came.
void UIManager::PreloadWindow(const UIPathData& pathData, Action done) {
    if (RefuseNotBuilt(pathData)) {
        if (done) {
            done();
        }
        return;
    }
    const UIPathData* data = &pathData;
    auto park = [this, data, done = std::move(done)](std::shared_ptr<const host::Template> loaded) {
        if (loaded) {
            AddToIdleList(loaded.get(), *data);
        }
        if (done) {
            done();
        }
    };
    if (m_TemplateSource) {
        m_TemplateSource(pathData.Path(), std::move(park));
    } else if (m_Resource != nullptr && m_Resource->AssetLoader() != nullptr) {
        m_Resource->LoadAsset(
            pathData.Path(), std::any(),
            [data, park = std::move(park)](const std::shared_ptr<host::Asset>& asset, const std::any&) {
                park(TemplateOf(asset, data->Path()));
            });
    } else {
        park(nullptr);
    }
}

void UIManager::LoadFinish(std::shared_ptr<const host::Template> loaded, LoadAssetContext* context) {
    if (context == nullptr) {
        return;
    }
    const UIPathData* pathData = context->pathData;
    // Everything is taken out and the record released before finish runs, because finish may open
    // another window that acquires a context from the same pool.
    LoadAssetContext::LoadUIFinish finish = std::move(context->loadUIFinish);
    Action action = std::move(context->callback);
    const ObjectRef param = context->param;
    ReferencePool::Release(context);
    if (finish && pathData != nullptr) {
        finish(*pathData, loaded, action, param);
    }
}

void UIManager::DoAddUI(const UIPathData& pathData, const std::shared_ptr<const host::Template>& uiTemplate,
                        const Action& callback, ObjectRef userData) {
    // After Init has emptied the dictionary, a late answer finds no count for its id and opens
    // nothing.
    if (m_UIInLoadingDict.find(pathData.Id()) == m_UIInLoadingDict.end()) {
        return;
    }
    // Reduced before ShowUI, so IsUILoading is already false when OnOpen runs, unless another load
    // of this id is pending.
    ReduceUILoadingCount(pathData.Id(), HoldsInputWhileLoading(pathData));
    if (uiTemplate) {
        if (UILayer* layer = GetLayer(pathData.GetLayerType())) {
            layer->ShowUI(pathData, *uiTemplate, userData);
        } else {
            GameEntry::Logger().Error("No layer {0} for the window {1}",
                                      static_cast<int>(pathData.GetLayerType()), pathData.Name());
        }
    } else {
        GameEntry::Logger().Error("The window {0} has no template at {1}", pathData.Name(), pathData.Path());
    }
    // Runs after a failed load as well, which lets OpenWindowOwning release its param.
    if (callback) {
        callback();
    }
    TellOpened(pathData);
}

void UIManager::TellOpened(const UIPathData& pathData) {
    if (m_UIManager != nullptr) {
        m_UIManager->OpenWindow(pathData);
    }
}

// Called by UILayer::DoOpenWindow before the window is recorded. DoCloseWindow works on the logic
// object, so a copy without one could not be closed that way; it is destroyed here instead.
bool UIManager::AcceptWindow(const UIPathData& pathData, host::GameObject& copy) {
    const auto* window = copy.GetComponent<VexelWindow>();
    if (window != nullptr && window->UIModuleInstance() != nullptr) {
        return true;
    }
    GameEntry::Logger().Error("The window {0} has no logic class and is not opened", pathData.Name());
    if (host::World* world = copy.GetWorld()) {
        world->DestroyImmediate(&copy);
    }
    return false;
}

void UIManager::AddToIdleList(const host::Template* uiTemplate, const UIPathData& pathData) {
    // A window that shows, loads or is parked already gets no further copy.
    if (uiTemplate == nullptr || IsUILoaded(pathData)) {
        return;
    }
    host::GameObject* idleRoot = m_IdleUIRoot.Get();
    host::GameObject* root = m_Transform.Get();
    // The idle root supplies the world when there is one; otherwise the UI root does, and the copy
    // is made without a parent.
    host::World* world = idleRoot != nullptr ? idleRoot->GetWorld()
                         : root != nullptr   ? root->GetWorld()
                                             : nullptr;
    if (world == nullptr) {
        return;
    }
    host::GameObject* copy = world->Instantiate(*uiTemplate, idleRoot);
    if (copy == nullptr) {
        return;
    }
    Stretch(*copy);
    copy->SetActive(false);
    AddToIdleUIList(pathData, *copy);
}

// The object must be out of its layer by now, or the next open would reuse a window that still
// shows.
void UIManager::AddToIdleUIList(const UIPathData& pathData, host::GameObject& windowObject) {
    m_IdleUIList[pathData.Id()].push_back(ReferencePool::Acquire<UILayerData>()->Init(
        &windowObject, &pathData, windowObject.GetComponent<VexelWindow>()));
}

// The host may hear several closes: for a leader with two showing members, CloseWindow reaches it
// once per member through UIGroup::Close and once more from here.
void UIManager::CloseWindowInstance(UIWindow* window) {
    if (window == nullptr) {
        return;
    }
    CloseGroup(*window);
    DoCloseWindow(window);
    if (m_UIManager != nullptr) {
        m_UIManager->CloseWindow();
    }
}

// Skips CloseGroup, so a leader closed by descriptor leaves its members open; CloseWindowInstance
// is the path that takes them along.
void UIManager::CloseWindow(const UIPathData& pathData) {
    if (UILayer* layer = GetLayer(pathData.GetLayerType())) {
        for (UIWindow* window : layer->GetWindowList(pathData.Name())) {
            DoCloseWindow(window);
        }
    }
    if (m_UIManager != nullptr) {
        m_UIManager->CloseWindow();
    }
}

void UIManager::DoCloseWindow(UIWindow* window) {
    if (window == nullptr || window->PathData() == nullptr) {
        return;
    }
    const UIPathData& pathData = *window->PathData();
    UILayer* layer = GetLayer(pathData.GetLayerType());
    // A window that is not showing is parked already; closing it again would queue it twice.
    if (layer == nullptr || !layer->Remove(*window)) {
        return;
    }
    // OnClose runs after the entry is gone, so a close requested from inside the hook ends at the
    // Remove check.
    window->OnClose();
    host::GameObject* object = window->WindowObject();
    // The hook may have destroyed the object, and then there is nothing to park.
    if (object == nullptr || object->IsDestroyed()) {
        return;
    }
    object->SetActive(false);
    if (host::GameObject* idleRoot = m_IdleUIRoot.Get()) {
        object->SetParent(idleRoot, false);
    }
    AddToIdleUIList(pathData, *object);
}

void UIManager::CloseGroup(const UIWindow& window) {
    const UIPathData* pathData = window.PathData();
    // Only the leader, whose name equals the group name, closes the group; a closing member leaves
    // the others open.
    if (pathData == nullptr || pathData->Name() != pathData->GroupName()) {
        return;
    }
    if (m_GroupList.find(pathData->GroupName()) == m_GroupList.end()) {
        return;
    }
    m_GroupList.find(pathData->GroupName())->second->Close();
    // Looked up again: closing ran window hooks.
    const auto found = m_GroupList.find(pathData->GroupName());
    if (found != m_GroupList.end()) {
        UIGroup* group = found->second;
        m_GroupList.erase(found);
        ReferencePool::Release(group);
    }
}

void UIManager::CloseAllUI() {
    for (LayerType type : kCloseAllLayers) {
        HandleLayerFunction(type, LayerFunctionType::CloseAllUI, nullptr);
    }
}

void UIManager::HandleLayerFunction(LayerType layerType, LayerFunctionType functionType, ObjectRef userData) {
    UILayer* layer = GetLayer(layerType);
    if (layer == nullptr) {
        return;
    }
    switch (functionType) {
    case LayerFunctionType::CloseAllUI:
        layer->CloseAllUI();
        break;
    case LayerFunctionType::CloseUI: {
        // The const type is asked for first and the plain one second, so either kind of descriptor
        // reference works; if both give null, CloseUI does nothing.
        const UIPathData* pathData = userData.As<const UIPathData>();
        if (pathData == nullptr) {
            pathData = userData.As<UIPathData>();
        }
        layer->CloseUI(pathData);
        break;
    }
    case LayerFunctionType::HideLayer:
        layer->HideLayer();
        break;
    case LayerFunctionType::ShowLayer:
        layer->ShowLayer();
        break;
    }
}

// Showing is matched by name in the descriptor's own layer, while loading and parking are keyed by
// id.
bool UIManager::IsUIShow(const UIPathData& pathData) const {
    const UILayer* layer = GetLayer(pathData.GetLayerType());
    return layer != nullptr && layer->Exist(pathData.Name());
}

bool UIManager::IsUILoading(const UIPathData& pathData) const {
    const auto found = m_UIInLoadingDict.find(pathData.Id());
    return found != m_UIInLoadingDict.end() && found->second > 0;
}

bool UIManager::IsUILoaded(const UIPathData& pathData) const {
    if (IsUILoading(pathData) || IsUIShow(pathData)) {
        return true;
    }
    for (const auto& [id, queue] : m_IdleUIList) {
        if (!queue.empty() && queue.front()->pathData == &pathData) {
            return true;
        }
    }
    return false;
}

bool UIManager::IsShowPop() const {
    for (LayerType type : {LayerType::POPLayer, LayerType::POPGroupLayer, LayerType::TIPLayer}) {
        const UILayer* layer = GetLayer(type);
        if (layer != nullptr && layer->ShowUICount() > 0) {
            return true;
        }
    }
    return false;
}

// Unlike IsShowPop, covers GUIDELayer and NETLayer but not POPGroupLayer.
bool UIManager::IsUIShow() const {
    for (LayerType type :
         {LayerType::POPLayer, LayerType::TIPLayer, LayerType::GUIDELayer, LayerType::NETLayer}) {
        const UILayer* layer = GetLayer(type);
        if (layer != nullptr && layer->ShowUICount() > 0) {
            return true;
        }
    }
    return false;
}

UILayer* UIManager::GetLayer(LayerType layerType) const {
    const auto found = m_UILayers.find(layerType);
    return found != m_UILayers.end() ? found->second.get() : nullptr;
}

UIGroup* UIManager::GetGroup(std::string_view groupName) const {
    if (groupName.empty()) {
        return nullptr;
    }
    const auto found = m_GroupList.find(groupName);
    return found != m_GroupList.end() ? found->second : nullptr;
}

void UIManager::OpenLoading() {
    ++m_LoadingCount;
    if (m_UIManager != nullptr) {
        m_UIManager->OpenLoading();
    }
}

// Loading calls nest by count: after two OpenLoading calls, the host's CloseLoading comes with the
// second CloseLoading. OpenLoading, in contrast, is forwarded each time.
void UIManager::CloseLoading() {
    --m_LoadingCount;
    if (m_LoadingCount <= 0 && m_UIManager != nullptr) {
        m_UIManager->CloseLoading();
    }
}

// Windows of the NETLayer load with input left on. Both ends of a load must get the same answer
// here, or m_InputHolds would drift.
bool UIManager::HoldsInputWhileLoading(const UIPathData& pathData) {
    return pathData.GetLayerType() != LayerType::NETLayer;
}

void UIManager::IncreaseUILoadingCount(int id, bool holdInput) {
    ++m_WaitCount;
    // The short circuit leaves m_InputHolds alone for loads that do not hold input. Two holding
    // loads take it to 2, and input returns only when both have ended.
    if (holdInput && ++m_InputHolds >= 1) {
        if (m_EventSystem != nullptr) {
            m_EventSystem->SetEnabled(false);
        }
    }
    if (id >= 1) {
        ++m_UIInLoadingDict[id];
    }
}

void UIManager::ReduceUILoadingCount(int id, bool holdInput) {
    --m_WaitCount;
    if (holdInput && --m_InputHolds <= 0) {
        // Kept from staying below 0, so a surplus decrease cannot cancel a later hold.
        m_InputHolds = 0;
        if (m_EventSystem != nullptr) {
            m_EventSystem->SetEnabled(true);
        }
    }
    if (id >= 1) {
        const auto found = m_UIInLoadingDict.find(id);
        if (found == m_UIInLoadingDict.end()) {
            GameEntry::Logger().Warning("uidata id = {0} load error !", id);
            return;
        }
        // Two loads of one Multiply window give a count of 2; the entry goes with the second
        // answer, so an id found in the map is still loading.
        if (--found->second <= 0) {
            m_UIInLoadingDict.erase(found);
        }
    }
}

// Shared by cloned layers, opened windows and preloaded copies; an object without a RectTransform
// is left as it is.
void UIManager::Stretch(host::GameObject& object) {
    if (host::RectTransform* rect = object.GetRectTransform()) {
        rect->Stretch();
        rect->SetAnchoredPosition({0.0f, 0.0f});
    }
}

} // namespace brumbix
