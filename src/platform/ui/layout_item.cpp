/*
 * Overwrites measured sizes with the hints that are set; zero counts as set, a negative value does
 * not.
 */
#include "platform/ui/layout_item.h"

namespace Platform {

void LayoutItem::Override(RectAxis axis, LayoutSizes& sizes) const {
    const int a = static_cast<int>(axis);
    if (minSize[a] >= 0) sizes.min = minSize[a];
    if (preferredSize[a] >= 0) sizes.preferred = preferredSize[a];
    if (flexibleSize[a] >= 0) sizes.flexible = flexibleSize[a];
}

}  // namespace Platform
