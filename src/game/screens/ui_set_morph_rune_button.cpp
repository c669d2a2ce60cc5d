/*
 * Connects a button's click to a choice that InitButton stored beforehand, and passes the rune,
 * the chosen item and morphRuneData on to Actions::ChooseMorphRune.
 */
#include "game/screens/ui_set_morph_rune_button.h"

#include "game/data/item.h"
#include "game/flow/player_actions.h"
#include "game/tableau/item.h"

namespace Bagwright {

void UISetMorphRuneButton::SafeInitialize() {
    button = GetComponent<Platform::Button>();
    if (Platform::Button* b = button.Get()) clicked = b->Clicked().Connect(*this, &UISetMorphRuneButton::SetDataAndImage);
    PMBehaviour::SafeInitialize();
}

void UISetMorphRuneButton::InitButton(Item& rune, const Data::Item& entry) {
    morphRune = &rune;
    item = &entry;
}

void UISetMorphRuneButton::SetDataAndImage() {
    Item* rune = morphRune.Get();
    const Data::Item* chosen = item.Get();
    // A click before InitButton, or after either reference has emptied, does nothing.
    if (!rune || !chosen) return;
    Actions::ChooseMorphRune(*rune, *chosen, morphRuneData.Get());
}

}  // namespace Bagwright
