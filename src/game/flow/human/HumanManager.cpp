/*
 * Drives the character model in the scene from events: a request resolves the current role to an
 * asset path, the loader's answer comes back through LoadKolvarFinish, and the new instance
 * replaces the old one before the finish event goes out. With IsUnlockRole set, part binding is
 * skipped and a timer postpones the finish. Instance and asset path move together from the current
 * pair of fields to the last pair, so that an asset is unloaded after its model is destroyed.
 * Enabling and disabling the component adds and removes the event handlers, and destruction gives
 * back the asset still held.
 */
#include "game/flow/human/HumanManager.h"

#include "framework/core/config/ConfigManager.h"
#include "framework/core/event/EventData.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/timer/TimerManager.h"
#include "framework/services/effect/EffectManager.h"
#include "framework/services/pool/PoolTemplate.h"
#include "framework/services/resource/ResourceManager.h"
#include "framework/services/ui/shortcuts/HostkitAPI.h"
#include "game/flow/human/EHumanAnim.h"
#include "game/flow/human/HumanAnimatorController.h"
#include "game/flow/human/HumanPartBehaviour.h"
#include "game/flow/human/RotationAnimation.h"
#include "game/state/event/ApplicationEvent.h"
#include "game/state/event/EventID.h"
#include "game/state/event/UIEvent.h"
#include "game/state/game/GameModel.h"
#include "game/state/parts/PartsModel.h"
#include "game/state/role/RoleData.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"
#include "host/scene/GameObject.h"
#include "host/scene/Template.h"
#include "host/scene/World.h"

#include <nlohmann/json.hpp>

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(HumanManager);

host::Handle<HumanManager> HumanManager::s_Instance;

namespace {

// Needed where a component callback may run while the entry or its event module is not up, as in
// enabling, disabling and starting.
bool EventsReachable() {
    return GameEntry::Exists() && GameEntry::HasSlot(ModuleSlot::Event);
}

// Reads the role afresh on each call and gives null when there is no game model, so callers have
// to check the result every time.
RoleData* CurrentRole() {
    GameModel* game = GameEntry::Model().GetModel<GameModel>();
    return game != nullptr ? game->CurrentRole() : nullptr;
}

// Copies the placement's local pose onto the camera object.
void Place(host::GameObject& camera, const host::GameObject& placement) {
    // These are local values, so the two objects coincide in the world only if their parents put
    // them in the same space.
    const host::Transform& from = placement.GetTransform();
    host::Transform& to = camera.GetTransform();
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalScale(from.LocalScale());
    to.SetLocalEulerAngles(from.LocalEulerAngles());
}

} // namespace

// The asset paths, handles and timer id are left at their defaults. A copy that took them over
// would unload the source's asset or remove its timer on destruction.
HumanManager::HumanManager(const HumanManager& other)
    : CopyableComponent(other), m_Background(other.m_Background), m_Camera(other.m_Camera),
      m_CameraFullScreen(other.m_CameraFullScreen), m_CameraNormalScreen(other.m_CameraNormalScreen),
      m_AnimationCurve(other.m_AnimationCurve) {}

void HumanManager::ReadSettings(host::ComponentSettings& settings) {
    m_Camera.SetPath(settings.String("camera"));
    m_CameraNormalScreen.SetPath(settings.String("normalScreen"));
    m_CameraFullScreen.SetPath(settings.String("fullScreen"));
    m_Background.SetPath(settings.String("background"));
    // The curve is optional: without the key the default curve stays. A curve that cannot be read
    // fails the settings with the reader's own message.
    if (settings.Has("animationCurve")) {
        if (const host::Result<void> read = m_AnimationCurve.Read(settings.Json()["animationCurve"]); !read) {
            settings.Fail("\"animationCurve\": " + read.error());
        }
    }
}

// Each object reference taken over by the copy constructor gets the copy map here, so a new
// reference member needs a line in both places.
void HumanManager::OnCopied(const host::CopyMap& map) {
    m_Background.OnCopied(map);
    m_Camera.OnCopied(map);
    m_CameraFullScreen.OnCopied(map);
    m_CameraNormalScreen.OnCopied(map);
}

HumanManager* HumanManager::Instance() {
    HumanManager* instance = s_Instance.Get();
    // The handle can still lead to an object already marked as destroyed, hence the second test.
    return instance != nullptr && !instance->IsDestroyed() ? instance : nullptr;
}

float HumanManager::GetAnimCurve(float progress) {
    const HumanManager* instance = Instance();
    return instance != nullptr ? instance->m_AnimationCurve.Evaluate(progress) : 0.0f;
}

host::GameObject* HumanManager::Background() const {
    return m_Background.Get(GetGameObject());
}

void HumanManager::OnCreate() {
    s_Instance = this;
    // A RotationAnimation already on the object keeps its own play state. One added here is
    // stopped, and Finish starts it once a model is ready.
    RotationAnimation* rotation = GetGameObject().GetComponent<RotationAnimation>();
    if (rotation == nullptr) {
        rotation = &GetGameObject().AddComponent<RotationAnimation>();
        rotation->SetIsPlay(false);
    }
    m_RotationAnimation = rotation;
    // A background path from the settings wins; the lookup by name only fills in for an empty one.
    if (m_Background.Empty() && GetWorld() != nullptr) {
        m_Background.Set(GetWorld()->FindActive("Background"));
    }
}

void HumanManager::OnStart() {
    if (!EventsReachable()) {
        return;
    }
    // Without a config module bloom counts as off. The event is fired in either case, so listeners
    // receive a definite value.
    const bool bloom =
        GameEntry::HasSlot(ModuleSlot::Config) && GameEntry::Config().IsOpen(EQualityParam::Bloom);
    GameEntry::Event().Fire(this, ApplicationEvent::CameraBloom, bloom);
}

void HumanManager::OnEnable() {
    Subscribe(true);
}

void HumanManager::OnDisable() {
    Subscribe(false);
}

void HumanManager::OnDestroy() {
    // The timer's callback holds a plain pointer to this object, so the timer has to go before the
    // object does.
    RemoveTimer();
    // The models went with this object's children; their assets are released here.
    if (GameEntry::Exists() && GameEntry::HasSlot(ModuleSlot::Resource)) {
        // ReleaseLastMesh clears the last path at each swap, so as a rule only the current one is
        // left to unload. Empty paths stand for nothing held.
        for (const std::string* path : {&m_LastAssetPath, &m_CurrentAssetPath}) {
            if (!path->empty()) {
                GameEntry::Resource().UnloadAsset(*path);
            }
        }
    }
    m_LastAssetPath.clear();
    m_CurrentAssetPath.clear();
}

void HumanManager::Subscribe(bool on) {
    if (!EventsReachable()) {
        return;
    }
    EventManager& events = GameEntry::Event();
    // Generic in the id so that both EventID and UIEvent values pass through it. Adding and
    // removing share the list below, so a handler put there is covered in both directions.
    const auto apply = [&](auto id, const EventHandler& handler) {
        if (on) {
            events.Subscribe(id, handler);
        } else {
            events.Unsubscribe(id, handler);
        }
    };
    apply(EventID::LoadHumanMesh, EventHandler::Of<&HumanManager::LoadHumanMesh>(this));
    // A role refresh reloads the model by the same handler as an explicit request.
    apply(UIEvent::RefreshRole, EventHandler::Of<&HumanManager::LoadHumanMesh>(this));
    apply(EventID::RoleAdvancedShow, EventHandler::Of<&HumanManager::RoleAdvancedShow>(this));
    apply(EventID::RoleAdvancedShowFinish, EventHandler::Of<&HumanManager::RoleAdvanceShowFinish>(this));
    apply(UIEvent::ShowRoleUnlockAnim, EventHandler::Of<&HumanManager::OnShowRoleUnlockAnim>(this));
    apply(UIEvent::CameraScreen, EventHandler::Of<&HumanManager::OnCameraScreen>(this));
}

void HumanManager::LoadHumanMesh(ObjectRef, const GameEventArgs&) {
    const RoleData* role = CurrentRole();
    if (role == nullptr) {
        GameEntry::Logger().Error("当前角色信息为空");
        return;
    }
    const std::string modelName = role->GetRoleModelName();
    if (modelName.empty()) {
        GameEntry::Logger().Error("当前角色的模型名字为空");
        return;
    }
    std::string path = kModelPathFormat;
    // Swaps the three characters "{0}" for the name, so a model called "abc" gives
    // "Entity/Car/abc.prefab". The format must keep that marker: if it were not found, replace
    // would throw.
    path.replace(path.find("{0}"), 3, modelName);
    // The answer may come after the scene (and this manager) is gone.
    host::Handle<HumanManager> self(this);
    // The path also travels as user data, so the callback knows which asset to give back even when
    // the manager no longer exists.
    GameEntry::Resource().LoadAsset(
        path, std::any(path), [self](const std::shared_ptr<host::Asset>& asset, const std::any& userData) {
            HumanManager* manager = self.Get();
            if (manager != nullptr && !manager->IsDestroyed()) {
                manager->LoadKolvarFinish(asset, userData);
                return;
            }
            const auto* loadedPath = std::any_cast<std::string>(&userData);
            // With the manager gone nobody owns the loaded asset, so it is unloaded at once. A
            // failed load leaves nothing to give back.
            if (asset && loadedPath != nullptr) {
                GameEntry::Resource().UnloadAsset(*loadedPath);
            }
        });
}

// Only starts the load and does not set IsUnlockRole. The flag has to be set by the time the load
// finishes, or the model takes the ordinary route.
void HumanManager::OnShowRoleUnlockAnim(ObjectRef sender, const GameEventArgs& e) {
    LoadHumanMesh(sender, e);
}

void HumanManager::LoadKolvarFinish(const std::shared_ptr<host::Asset>& asset, const std::any& userData) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, and the path
    // is then empty.
    const auto* pathData = std::any_cast<std::string>(&userData);
    const std::string path = pathData != nullptr ? *pathData : std::string();
    // No asset arrived, so there is nothing to unload here. The finish event still goes out to end
    // the wait of its listeners.
    if (!asset) {
        GameEntry::Logger().Error("Kolvar资源 {0} 加载失败", path);
        GameEntry::Event().Fire(this, EventID::LoadHumanMeshFinish);
        return;
    }
    const std::shared_ptr<const host::Template> model = PoolTemplate(asset);
    host::GameObject* instance =
        model != nullptr ? Utility::HostkitAPI::AddChild(&GetGameObject(), model.get()) : nullptr;
    if (instance == nullptr) {
        // Nothing to show: the model shown before stays, its asset is kept, and the wait ends.
        GameEntry::Logger().Error("模型加载失败...");
        GameEntry::Resource().UnloadAsset(path);
        GameEntry::Event().Fire(this, EventID::LoadHumanMeshFinish);
        return;
    }
    // The swap is made only now that the new instance exists. With A on screen and B loaded, last
    // becomes A and current becomes B, and ReleaseLastMesh then destroys A's model and unloads A's
    // path. Current must be saved to last before it is overwritten.
    m_LastAssetPath = m_CurrentAssetPath;
    m_CurrentAssetPath = path;
    m_LastKolvar = m_CurrentKolvar;
    m_CurrentKolvar = instance;

    // Has to run before IsUnlockRole is cleared below, because BindParts reads the flag to skip
    // the unlock show.
    BindParts(*instance);
    ReleaseLastMesh();

    HumanAnimatorController& controller = instance->GetOrAddComponent<HumanAnimatorController>();
    if (!IsUnlockRole) {
        Finish();
        return;
    }
    IsUnlockRole = false;
    if (RotationAnimation* rotation = m_RotationAnimation.Get()) {
        rotation->ResetRotation();
    }
    const RoleData* role = CurrentRole();
    controller.m_RoleId = role != nullptr ? role->Id() : 0;
    controller.m_InitActionId = static_cast<int>(EHumanAnim::Jump);
    controller.SetAction(static_cast<int>(EHumanAnim::Jump));
    // A timer still waiting from an earlier unlock show would call Finish too soon for this model,
    // and its id would be lost when overwritten below.
    RemoveTimer();
    m_UnlockTimer = GameEntry::Timer().AddTimer(this, kUnlockShowDelay, [this] {
        // The timer has fired and its id is spent, so it is forgotten before Finish runs and a
        // later RemoveTimer does not pass it on.
        m_UnlockTimer = INT32_MIN;
        Finish();
    });
}

// Pairs each part record with the group whose object name equals the part's model name. A record
// without such a group is passed over, and a group without a record keeps the state it was created
// with. In an unlock show no group is bound.
void HumanManager::BindParts(host::GameObject& instance) {
    const RoleData* role = CurrentRole();
    PartsModel* parts = GameEntry::Model().GetModel<PartsModel>();
    if (role == nullptr || parts == nullptr || IsUnlockRole) {
        return;
    }
    const std::vector<HumanPartBehaviour*> groups =
        instance.GetComponentsInChildren<HumanPartBehaviour>(true);
    for (const PartsData* part : parts->GetPartsByRoleId(role->Id(), role->QualityLevel())) {
        const std::string name = part->GetPartModelName();
        for (HumanPartBehaviour* group : groups) {
            if (group->GetGameObject().Name() == name) {
                group->SetPartData(part);
                // One group per record: if two groups share a name, the first in the list takes
                // it.
                break;
            }
        }
    }
}

// The model is destroyed before its asset is unloaded, so that the instance does not outlive what
// it was made from. On the first load there is no last model, and a repeated call finds both
// fields empty and does nothing.
void HumanManager::ReleaseLastMesh() {
    if (host::GameObject* last = m_LastKolvar.Get()) {
        Utility::HostkitAPI::DestoryImmediate(last);
        GameEntry::Resource().UnloadAsset(m_LastAssetPath);
    }
    m_LastKolvar.Reset();
    m_LastAssetPath.clear();
}

// Both routes end here: directly after an ordinary load, or from the timer 2500 ms after an unlock
// show begins. The instance may have gone during that wait, so its handle is asked again; even
// without a model, the turning starts and the event is fired.
void HumanManager::Finish() {
    const RoleData* role = CurrentRole();
    if (host::GameObject* instance = m_CurrentKolvar.Get()) {
        HumanAnimatorController& controller = instance->GetOrAddComponent<HumanAnimatorController>();
        controller.m_RoleId = role != nullptr ? role->Id() : 0;
        controller.m_InitActionId = static_cast<int>(EHumanAnim::Default);
        controller.SetAction(static_cast<int>(EHumanAnim::Default));
    }
    if (RotationAnimation* rotation = m_RotationAnimation.Get()) {
        rotation->SetIsPlay(true);
    }
    GameEntry::Event().Fire(this, EventID::LoadHumanMeshFinish);
}

// INT32_MIN means that no timer is pending. The id is reset even when the timer module is out of
// reach, so a second call has nothing to remove.
void HumanManager::RemoveTimer() {
    if (m_UnlockTimer != INT32_MIN && GameEntry::Exists() && GameEntry::HasSlot(ModuleSlot::Timer)) {
        GameEntry::Timer().Remove(m_UnlockTimer);
    }
    m_UnlockTimer = INT32_MIN;
}

// Opens the advance show, with RoleAdvanceShowFinish as its counterpart to start the turning and
// bring the background back. Without a rotation component the whole show is skipped, so the
// background stays visible.
void HumanManager::RoleAdvancedShow(ObjectRef, const GameEventArgs&) {
    RotationAnimation* rotation = m_RotationAnimation.Get();
    if (rotation == nullptr) {
        return;
    }
    rotation->ResetRotation();
    Utility::HostkitAPI::SetActive(Background(), false);
    GameEntry::Effect().PlayEffect(&GetGameObject(), kAdvanceEffectPath);
}

void HumanManager::RoleAdvanceShowFinish(ObjectRef, const GameEventArgs&) {
    if (RotationAnimation* rotation = m_RotationAnimation.Get()) {
        rotation->SetIsPlay(true);
    }
    Utility::HostkitAPI::SetActive(Background(), true);
}

void HumanManager::OnCameraScreen(ObjectRef, const GameEventArgs& e) {
    // An event with another payload type gives null and is ignored.
    const auto* data = dynamic_cast<const EventData<int>*>(&e);
    if (data == nullptr) {
        return;
    }
    // Any other mode, such as 0 or 3, selects no placement and the camera stays where it is. The
    // same happens when the camera or the chosen placement cannot be found.
    const host::ObjectRef* placement = data->Data == 2   ? &m_CameraFullScreen
                                       : data->Data == 1 ? &m_CameraNormalScreen
                                                         : nullptr;
    host::GameObject* camera = m_Camera.Get(GetGameObject());
    host::GameObject* target = placement != nullptr ? placement->Get(GetGameObject()) : nullptr;
    if (camera != nullptr && target != nullptr) {
        Place(*camera, *target);
    }
}

} // namespace brumbix
