// Text components: the label on the same object behind the text interface. Reading or writing
// the text initialises the component first, so another component may use it while it sets
// itself up.
#pragma once

#include "framework/core/pm_behaviour.h"
#include "framework/presentation/i_text_component.h"
#include "platform/scene/ref.h"
#include "platform/ui/text_label.h"

namespace Pellmont::UI {

template <class T>
class TextComponent : public PMBehaviour, public Interfaces::ITextComponent {
public:
    Platform::TextLabel* Component() override {
        Initialize();
        return label.Get();
    }
    std::string_view Text() override {
        Initialize();
        T* l = label.Get();
        return l ? std::string_view(l->Text()) : std::string_view();
    }
    void SetText(std::string_view value) override {
        Initialize();
        if (T* l = label.Get()) l->SetText(value);
    }

protected:
    void SafeInitialize() override {
        label = GetComponent<T>();
        LogErrorIfUnset(label.Get(), "Text Object");
        PMBehaviour::SafeInitialize();
    }

private:
    Platform::Ref<T> label;
};

class RichTextComponent : public TextComponent<Platform::RichTextLabel> {};
/// Any label, rich ones included.
class PlainTextComponent : public TextComponent<Platform::TextLabel> {};

}  // namespace Pellmont::UI
