// Keeps a label's text inside its rectangle: whenever the text or the rectangle's size changes,
// it starts again from the largest size and steps down until the wrapped text fits, never below the smallest size.
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "platform/scene/component.h"

namespace Bagwright {

class UIFitText : public Platform::Component {
public:
    float largest = 22;
    float smallest = 16;
    /// A one-line label (a name, a title) shrinks to its width instead of wrapping.
    bool singleLine = false;

    /// Fits the label on this object now.
    void Fit();

protected:
    void OnAfterFrame() override;

private:
    std::string fitted;
    glm::vec2 fittedBox{0};
    bool done = false;
};

}  // namespace Bagwright
