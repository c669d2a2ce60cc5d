// InheritSortOrder: draws a picture just above (or below) the picture of its nearest ancestor,
// following that order every frame.
#pragma once

#include "framework/core/pm_behaviour.h"

namespace Bagwright {

class InheritSortOrder : public Pellmont::PMBehaviour {
public:
    /// Authored: added to the inherited order.
    int Offset = 0;

    /// Copies the nearest ancestor's sort order, plus Offset, onto this object's picture.
    void Apply();

protected:
    void OnFrame() override { Apply(); }
};

}  // namespace Bagwright
