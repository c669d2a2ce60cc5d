// A toggle: a value switched by a click, shown by its check graphic, announced through
// Changed unless set silently.
#pragma once

#include "platform/scene/ref.h"
#include "platform/scene/signal.h"
#include "platform/ui/control.h"

namespace Platform {

class Toggle : public Control {
public:
    bool IsOn() const { return on; }
    /// Sets the value; Changed is raised when it changes.
    void SetOn(bool value);
    /// Sets the value without raising Changed (a screen showing stored settings).
    void SetOnSilently(bool value);
    Signal<bool>& Changed() { return changed; }

    /// The graphic shown while on (a check mark); it fades out while off.
    Graphic* CheckGraphic() const { return check.Get(); }
    void SetCheckGraphic(Graphic* graphic);

    void Click() override;

protected:
    void OnEnable() override;

private:
    void ShowCheck(bool instant);

    bool on = false;
    Ref<Graphic> check;
    Signal<bool> changed;
};

}  // namespace Platform
