/*
 * Fills one bonus row, writing each image and the label on its own, so an unset reference skips
 * just that part.
 */
#include "game/screens/ui_adjacent_bonus.h"

#include <string>

namespace Bagwright {

void UIAdjacentBonus::UpdateImages(const Platform::Sprite& item1, const Platform::Sprite& item2, int bonus) {
    if (Platform::Image* i = Item1.Get()) i->SetSprite(item1);
    if (Platform::Image* i = Item2.Get()) i->SetSprite(item2);
    if (Platform::TextLabel* t = bonusText.Get()) t->SetText("+" + std::to_string(bonus) + "pt");
}

}  // namespace Bagwright
