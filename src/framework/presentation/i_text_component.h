// ITextComponent: one surface over the two kinds of label, so widgets write text without
// knowing which kind shows it.
#pragma once

#include <string_view>

namespace Platform {
class TextLabel;
}

namespace Pellmont::UI::Interfaces {

class ITextComponent {
public:
    virtual ~ITextComponent() = default;
    /// The label's text; empty when there is no label.
    virtual std::string_view Text() = 0;
    virtual void SetText(std::string_view value) = 0;
    /// The label underneath, or null.
    virtual Platform::TextLabel* Component() = 0;
};

}  // namespace Pellmont::UI::Interfaces
