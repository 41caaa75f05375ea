#pragma once

#include "host/scene/Handle.h"
#include "host/ui/ObjectPath.h"

#include <functional>

namespace brumbix {

namespace host {
class Button;
class ComponentSettings;
class GameObject;
} // namespace host

// The button a tap feedback widget hears, named in its template ("button": a path from the widget's
// object). Its listener goes when the widget does, and a button gone first is simply not heard.
class TapFeedbackButton {
public:
    template <class Owner>
    void Listen(Owner& owner) {
        host::Handle<Owner> self(&owner);
        ListenTo(owner.GetGameObject(), [self] {
            if (Owner* live = self.Get()) {
                live->OnClick();
            }
        });
    }
    void Read(host::ComponentSettings& settings);
    void OnCopied(const host::CopyMap& map) { m_Path.OnCopied(map); }
    void Stop();

private:
    void ListenTo(host::GameObject& from, std::function<void()> onClick);

    host::ObjectRef m_Path;
    host::Handle<host::Button> m_Button;
    int m_Token = -1;
};

} // namespace brumbix
