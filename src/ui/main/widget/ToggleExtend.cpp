/*
 * Ties a host toggle to the look around it and to one component that hears selections.
 * ReadSettings or SetTarget names the listener; OnStart finds the toggle on the same object,
 * subscribes to its value and keeps the resolved listener in m_EventHandler, and OnDestroy takes
 * the subscription back. After that OnValueChanged does the work: it updates colours and objects
 * first, then calls the listener, then plays the sound. Paths are resolved against this
 * component's own object.
 */
#include "ui/main/widget/ToggleExtend.h"

#include "framework/services/ui/IPointSelect.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"
#include "host/ui/Graphic.h"
#include "host/ui/Toggle.h"
#include "host/ui/UiSettings.h"
#include "ui/main/widget/WidgetTarget.h"

#include <string>

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(ToggleExtend);

namespace {

void SetShown(host::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

// Each entry of a list of objects, read as its own settings; the first error is the list's.
template <class Read>
void ReadEntries(host::ComponentSettings& settings, const char* key, Read read) {
    // A missing key is no error: the list stays as the caller left it, which is empty because both
    // callers clear theirs first.
    if (!settings.Has(key)) {
        return;
    }
    const nlohmann::json& list = settings.Json()[key];
    if (!list.is_array()) {
        settings.Fail("\"" + std::string(key) + "\" must be a list");
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The position goes into the name so that an error points at its entry: the second entry
        // of "gos" is reported as "gos[1]".
        const std::string where = std::string(key) + "[" + std::to_string(i) + "]";
        if (!list[i].is_object()) {
            settings.Fail("\"" + where + "\" must be an object");
            return;
        }
        host::ComponentSettings entry(list[i], where);
        read(entry);
        // An entry is read through settings of its own, so its error is handed to the outer
        // settings here. Entries after the first bad one are not read.
        if (!entry.Ok()) {
            settings.Fail(where + ": " + entry.Error());
            return;
        }
    }
}

} // namespace

// Only the configuration and the target are copied. The toggle handle, token and event handler
// keep their defaults, since the token belongs to the original's subscription; the copy gets its
// own in OnStart.
ToggleExtend::ToggleExtend(const ToggleExtend& other)
    : CopyableComponent(other), m_TargetRef(other.m_TargetRef), m_Target(other.m_Target),
      m_TargetSet(other.m_TargetSet), m_ClickSound(other.m_ClickSound), m_RedDot(other.m_RedDot),
      m_RedDotRef(other.m_RedDotRef), m_TextColor(other.m_TextColor), m_SelectedObj(other.m_SelectedObj),
      m_gos(other.m_gos) {}

ToggleExtend::~ToggleExtend() = default;

void ToggleExtend::ReadSettings(host::ComponentSettings& settings) {
    host::CheckKeys(settings,
                    {"target", "clickSound", "redDot", "redDotObj", "selectedObj", "textColors", "gos"});
    m_TargetRef.SetPath(settings.String("target"));
    m_ClickSound = settings.Int("clickSound", kSoundButtonClick);
    const int redDot = settings.Int("redDot", 0);
    // The value 1 is refused too: it is not 0 and is below 2.
    if (redDot != 0 && (redDot < 2 || redDot > 5)) {
        settings.Fail("\"redDot\" must be 0, 2, 3, 4 or 5");
    }
    m_RedDot = static_cast<RedDotDefine>(redDot);
    m_RedDotRef.SetPath(settings.String("redDotObj"));
    m_SelectedObj.SetPath(settings.String("selectedObj"));
    m_TextColor.clear();
    ReadEntries(settings, "textColors", [this](host::ComponentSettings& entry) {
        host::CheckKeys(entry, {"text", "normal", "selected"});
        TextColor color;
        color.m_Text.SetPath(entry.String("text"));
        color.m_Normal = host::ReadColor(entry, "normal", host::Color::White());
        color.m_Selected = host::ReadColor(entry, "selected", host::Color::White());
        m_TextColor.push_back(std::move(color));
    });
    m_gos.clear();
    ReadEntries(settings, "gos", [this](host::ComponentSettings& entry) {
        host::CheckKeys(entry, {"on", "off"});
        KV_Gos gos;
        gos.m_on.SetPath(entry.String("on"));
        gos.m_off.SetPath(entry.String("off"));
        m_gos.push_back(std::move(gos));
    });
}

void ToggleExtend::OnCopied(const host::CopyMap& map) {
    m_TargetRef.OnCopied(map);
    m_RedDotRef.OnCopied(map);
    m_SelectedObj.OnCopied(map);
    for (TextColor& color : m_TextColor) {
        color.m_Text.OnCopied(map);
    }
    for (KV_Gos& gos : m_gos) {
        gos.m_on.OnCopied(map);
        gos.m_off.OnCopied(map);
    }
    // A target set by code is a handle and not a path, so it is moved by hand: to its counterpart
    // when the map has one, else it stays on the component the original points at.
    if (host::Component* target = m_Target.Get()) {
        host::Component* copy = map.Copied(target);
        m_Target = host::Handle<host::Component>(copy != nullptr ? copy : target);
    }
}

ToggleExtend& ToggleExtend::Bind(host::GameObject& object, host::Component* target) {
    ToggleExtend& extend = object.GetOrAddComponent<ToggleExtend>();
    extend.SetTarget(target);
    return extend;
}

// Code wins over the template: the path is dropped, and m_TargetSet makes Target() use the handle
// even when it is null, so passing null really means no target. The handler is renewed here as
// well, so a call after OnStart takes effect; a component without IPointSelect leaves it empty.
void ToggleExtend::SetTarget(host::Component* target) {
    m_Target = host::Handle<host::Component>(target);
    m_TargetRef = host::ObjectRef();
    m_TargetSet = true;
    m_EventHandler =
        host::Handle<host::Component>(dynamic_cast<IPointSelect*>(target) != nullptr ? target : nullptr);
}

host::Component* ToggleExtend::Target() const {
    if (m_TargetSet) {
        return m_Target.Get();
    }
    return m_TargetRef.Empty() ? nullptr : FindListenerOn<IPointSelect>(m_TargetRef.Get(GetGameObject()));
}

IPointSelect* ToggleExtend::EventHandler() const {
    return dynamic_cast<IPointSelect*>(m_EventHandler.Get());
}

host::GameObject* ToggleExtend::RedDotObj() const {
    return m_RedDotRef.Get(GetGameObject());
}

host::GameObject* ToggleExtend::SelectedObj() const {
    return m_SelectedObj.Get(GetGameObject());
}

void ToggleExtend::OnCreate() {
    // Hidden until OnStart knows the toggle's value.
    SetShown(SelectedObj(), false);
    // The child is also used when a path was given but finds no object.
    if (RedDotObj() == nullptr) {
        m_RedDotRef.Set(GetGameObject().Find("reddot"));
    }
}

void ToggleExtend::OnStart() {
    host::Toggle* toggle = GetGameObject().GetComponent<host::Toggle>();
    m_Toggle = host::Handle<host::Toggle>(toggle);
    if (toggle != nullptr) {
        m_ValueToken = toggle->OnValueChanged().Add([this](bool on) { OnValueChanged(on); });
    }
    host::Component* target = Target();
    // For a target named by path, this is where the handler is first filled; one set by code
    // already has it.
    if (dynamic_cast<IPointSelect*>(target) != nullptr) {
        m_EventHandler = host::Handle<host::Component>(target);
    }
    // The first look is applied directly and not through OnValueChanged, so starting neither calls
    // the listener nor plays a sound. Without a toggle the state counts as off.
    const bool on = toggle != nullptr && toggle->IsOn();
    ResetColor(on);
    ResetGos(on);
    SetShown(SelectedObj(), on);
}

void ToggleExtend::OnDestroy() {
    // The callback holds this component's pointer, so it must not stay subscribed after the
    // component goes.
    if (host::Toggle* toggle = m_Toggle.Get()) {
        toggle->OnValueChanged().Remove(m_ValueToken);
    }
    m_Toggle.Reset();
}

void ToggleExtend::ResetColor(bool on) {
    for (const TextColor& color : m_TextColor) {
        if (host::Graphic* graphic = color.m_Text.GetComponent<host::Graphic>(GetGameObject())) {
            graphic->SetColor(on ? color.m_Selected : color.m_Normal);
        }
    }
}

void ToggleExtend::ResetGos(bool on) {
    // The two sides are opposites: turning on shows m_on and hides m_off. SetShown skips a side
    // whose object is not found.
    for (const KV_Gos& gos : m_gos) {
        SetShown(gos.m_on.Get(GetGameObject()), on);
        SetShown(gos.m_off.Get(GetGameObject()), !on);
    }
}

void ToggleExtend::OnValueChanged(bool on) {
    ResetColor(on);
    ResetGos(on);
    SetShown(SelectedObj(), on);
    host::Toggle* toggle = m_Toggle.Get();
    // The window may close or destroy this toggle while it hears the change.
    const host::Handle<ToggleExtend> self(this);
    if (toggle == nullptr || toggle->Group() == nullptr) {
        if (IPointSelect* handler = EventHandler()) {
            handler->OnSelect(&GetGameObject(), on);
        }
        // The click sound is a member, so it is read only if this component outlived the
        // listener's call.
        if (self && on) {
            PlayTableSound(m_ClickSound);
        }
        return;
    }
    // Set before the listener runs, because the toggle pointer is not used after that call. When
    // another toggle of the group takes over, this call with off makes the toggle pressable again.
    toggle->SetInteractable(!on);
    if (!on) {
        return;
    }
    if (IPointSelect* handler = EventHandler()) {
        handler->OnSelect(&GetGameObject(), true);
    }
    if (self) {
        PlayTableSound(m_ClickSound);
    }
}

void ToggleExtend::GuideCallback() {
    // Before OnStart the handle is still empty, so the toggle is looked up on the object instead.
    host::Toggle* toggle = m_Toggle ? m_Toggle.Get() : GetGameObject().GetComponent<host::Toggle>();
    if (toggle != nullptr) {
        toggle->SetIsOn(true);
    }
}

} // namespace brumbix
