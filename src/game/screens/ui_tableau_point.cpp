/*
 * Starts the label's fade in or out; Appear picks the font size from the text, which must
 * therefore be set beforehand.
 */
#include "game/screens/ui_tableau_point.h"

namespace Bagwright {

void UITableauPoint::Appear() {
    if (Pellmont::UI::GroupFader* fader = Fader.Get()) fader->StartFade(1);
    if (Platform::TextLabel* text = Text.Get())
        text->SetFontSize(text->Text().find('/') != std::string::npos ? FractionalSize : WholeNumberSize);
}

void UITableauPoint::Hide() {
    if (Pellmont::UI::GroupFader* fader = Fader.Get()) fader->StartFade(-1);
}

}  // namespace Bagwright
