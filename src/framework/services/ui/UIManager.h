#pragma once

#include "framework/core/event/ObjectRef.h"
#include "framework/core/pool/IReference.h"
#include "framework/core/registry/GameModule.h"
#include "framework/services/ui/LayerFunctionType.h"
#include "framework/services/ui/LayerType.h"
#include "host/scene/GameObject.h"
#include "host/scene/Handle.h"

#include <concepts>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace brumbix {

namespace host {
class InputDispatcher;
class Template;
} // namespace host

class IUIManager;
class LoadAssetContext;
class ResourceManager;
class UIGroup;
class UILayer;
class UILayerData;
class UIPathData;
class UIWindow;

// Shows every window of the game. Nine stacked layers, each a full-screen root with its own draw order;
// a window opens by its descriptor on the descriptor's layer, from a parked window of the same
// descriptor when one is queued (oldest first), else from its template, loaded through the asset module.
// Closing never destroys: it parks the window inactive under the idle root for reuse. Mutex layers (2, 3,
// 6) hold one kind of window at a time; a group closes with its leader; widget input is off while any
// window loads. Main thread only.
class UIManager final : public GameModule {
public:
    using Action = std::function<void()>;
    using TemplateLoaded = std::function<void(std::shared_ptr<const host::Template>)>;
    // Where window templates come from: the asset path, and the completion to call (on the main thread,
    // at once or later) with the template or none.
    using TemplateSource = std::function<void(const std::string& path, TemplateLoaded done)>;

    UIManager();
    ~UIManager() override;
    UIManager(const UIManager&) = delete;
    UIManager& operator=(const UIManager&) = delete;

    // Called once by the game's window host when it is created.
    void Initialize(IUIManager& uiManager);
    void Init();
    void InitLayers();

    // Replaces the asset module as the source of templates (tests, tools). An empty source restores it.
    void SetTemplateSource(TemplateSource source) { m_TemplateSource = std::move(source); }

    // Marks the opens a player's press makes while it is handled. A window whose template the content
    // does not hold yet is refused: during a press the game's answer may tell the player (a toast) and
    // then each refusal logs a Warning; any other refusal logs one Warning per window and run.
    class PlayerPress final {
    public:
        // Marks the registered manager's opens, when there is one.
        PlayerPress();
        explicit PlayerPress(UIManager* ui) : m_UI(ui) {
            if (m_UI != nullptr) {
                ++m_UI->m_PlayerPresses;
            }
        }
        ~PlayerPress() {
            if (m_UI != nullptr) {
                --m_UI->m_PlayerPresses;
            }
        }
        PlayerPress(const PlayerPress&) = delete;
        PlayerPress& operator=(const PlayerPress&) = delete;

    private:
        UIManager* m_UI;
    };
    // Whether the player was told; pressed says that a press asked for the window.
    using NotBuiltAnswer = std::function<bool(const UIPathData& pathData, bool pressed)>;
    void SetNotBuiltAnswer(NotBuiltAnswer answer) { m_NotBuiltAnswer = std::move(answer); }

    void OpenWindow(const UIPathData& pathData) { OpenWindow(pathData, nullptr, nullptr); }
    void OpenWindow(const UIPathData& pathData, ObjectRef userData, Action callback);
    // The same with a pooled open parameter that the window gives back when it closes: when no window
    // opens with it (refused, or no template, layer or logic), it goes back to its pool here.
    template <class Param>
    requires std::derived_from<Param, IReference>
    void OpenWindowOwning(const UIPathData& pathData, Param* param, Action callback) {
        OpenWindowOwning(pathData, ObjectRef(param), param, std::move(callback));
    }
    void OpenWindowOwning(const UIPathData& pathData, ObjectRef userData, IReference* param, Action callback);
    // Preloading: parks a copy of the template for the descriptor, unless one shows, loads or heads its
    // queue.
    void AddToIdleList(const host::Template* uiTemplate, const UIPathData& pathData);
    // Loads the descriptor's template and parks a copy of it as AddToIdleList does; done runs once the
    // load has answered, whether or not there was a template.
    void PreloadWindow(const UIPathData& pathData, Action done);

    // Closes the window with its group (when it leads one), then tells the host. Null does nothing.
    void CloseWindowInstance(UIWindow* window);
    // Closes every open window of the descriptor's name in its layer, then tells the host once.
    void CloseWindow(const UIPathData& pathData);
    // Closes the windows of layers 2, 3, 5, 6, 7, 8 and 9.
    void CloseAllUI();
    void HandleLayerFunction(LayerType layerType, LayerFunctionType functionType, ObjectRef userData);

    bool IsUIShow(const UIPathData& pathData) const;
    bool IsUILoading(const UIPathData& pathData) const;
    bool IsUIShowOrLoading(const UIPathData& pathData) const {
        return IsUIShow(pathData) || IsUILoading(pathData);
    }
    bool IsUILoaded(const UIPathData& pathData) const;
    // A window on layer 5, 6 or 7.
    bool IsShowPop() const;
    // A window on layer 5, 7, 8 or 9.
    bool IsUIShow() const;
    UILayer* GetLayer(LayerType layerType) const;
    UIGroup* GetGroup(std::string_view groupName) const;

    void OpenLoading();
    void CloseLoading();
    int LoadingCount() const { return m_LoadingCount; }
    void SetLoadingCount(int count) { m_LoadingCount = count; }
    float ScreenWidth() const { return m_ScreenWidth; }
    float ScreenHeight() const { return m_ScreenHeight; }
    // Windows being loaded.
    int WaitCount() const { return m_WaitCount; }

    // Anchors at the parent's corners, no offsets; nothing for an object without a rect.
    static void Stretch(host::GameObject& object);
    // Whether a window object placed in a layer may open: one without a logic object is refused
    // (destroyed, with an Error line).
    bool AcceptWindow(const UIPathData& pathData, host::GameObject& copy);

private:
    UILayer* CreateUILayer(LayerType layerType);
    host::GameObject* CreateLayer(LayerType layerType);
    host::GameObject* OnCloneLayer(LayerType layerType);

    void OpenGroup(const UIPathData& pathData);
    void CloseGroup(const UIWindow& window);
    host::GameObject* GetFromIdleUIList(const UIPathData& pathData);
    void AddToIdleUIList(const UIPathData& pathData, host::GameObject& windowObject);
    void ReUseUI(const UIPathData& pathData, host::GameObject& uiObj, ObjectRef userData,
                 const Action& callback);
    void BeginLoadUI(const UIPathData& pathData, ObjectRef userData, Action callback);
    void LoadFinish(std::shared_ptr<const host::Template> loaded, LoadAssetContext* context);
    void DoAddUI(const UIPathData& pathData, const std::shared_ptr<const host::Template>& uiTemplate,
                 const Action& callback, ObjectRef userData);
    void DoCloseWindow(UIWindow* window);
    // A window on the effect layer takes no taps, so its load does not hold input: the taps meant for
    // the widgets under it go on while it loads.
    static bool HoldsInputWhileLoading(const UIPathData& pathData);
    void IncreaseUILoadingCount(int id, bool holdInput = true);
    void ReduceUILoadingCount(int id, bool holdInput = true);
    void TellOpened(const UIPathData& pathData);
    // True (and told) when the content holds no template for the descriptor.
    bool RefuseNotBuilt(const UIPathData& pathData);
    // Returns the parked windows' and the groups' records to the pool.
    void ReleaseRecords();

    host::Handle<host::GameObject> m_IdleUIRoot;
    std::map<LayerType, std::unique_ptr<UILayer>> m_UILayers;
    std::map<int, std::deque<UILayerData*>> m_IdleUIList;
    std::map<std::string, UIGroup*, std::less<>> m_GroupList;
    ResourceManager* m_Resource = nullptr;
    host::Handle<host::GameObject> m_IdleRoot;
    host::Handle<host::GameObject> m_Transform;
    host::Handle<host::GameObject> m_CloneLayer;
    // The host's, living as long as the host object that gave it.
    host::InputDispatcher* m_EventSystem = nullptr;
    int m_WaitCount = 0;
    int m_InputHolds = 0;
    std::vector<host::Handle<host::GameObject>> m_ListLayer;
    std::map<int, int> m_UIInLoadingDict;
    IUIManager* m_UIManager = nullptr;
    int m_LoadingCount = 0;
    float m_ScreenWidth = 0.0f;
    float m_ScreenHeight = 0.0f;
    TemplateSource m_TemplateSource;
    NotBuiltAnswer m_NotBuiltAnswer;
    int m_PlayerPresses = 0;
    std::set<int> m_NotBuiltTold;
    // Expires with the manager, so that a timer still pending then does nothing.
    std::shared_ptr<int> m_Lifetime = std::make_shared<int>(0);
};

} // namespace brumbix
