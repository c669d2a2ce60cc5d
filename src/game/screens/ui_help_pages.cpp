/*
 * Finds the open page by comparing the panel's current information with the page list, and derives
 * the counter and the next page from that index. No index is stored, so a page opened from
 * elsewhere is still found.
 */
#include "game/screens/ui_help_pages.h"

#include <string>

#include "game/screens/ui_screens_manager.h"

namespace Bagwright {

// Pages are matched by identity, not by content. The result is -1 when nothing is shown or the
// text isn't one of the pages.
int UIHelpPages::Shown() const {
    const UIScreensManager* screens = UIScreensManager::Instance();
    const Data::Info* shown = screens ? screens->ShownInfo() : nullptr;
    for (size_t i = 0; shown && i < pages.size(); ++i) {
        if (pages[i].Get() == shown) return static_cast<int>(i);
    }
    return -1;
}

void UIHelpPages::UpdateUI() {
    const int shown = Shown();
    // A single page has nowhere to turn to, so the buttons and counter stay hidden then too.
    const bool paging = shown >= 0 && pages.size() > 1;
    for (const auto* button : {&previous, &next}) {
        if (Platform::GameObject* o = button->Get()) o->SetActive(paging);
    }
    if (Platform::TextLabel* label = counter.Get()) {
        label->GetGameObject().SetActive(paging);
        if (paging) label->SetText(std::to_string(shown + 1) + " of " + std::to_string(pages.size()));
    }
}

void UIHelpPages::Turn(int step) {
    const int shown = Shown();
    UIScreensManager* screens = UIScreensManager::Instance();
    if (shown < 0 || pages.empty() || !screens) return;
    const int count = static_cast<int>(pages.size());
    // The remainder of a negative number is negative in C++, so the count is added before the
    // second remainder: with 6 pages, stepping -1 from page 0 gives -1, then 5.
    const int turned = ((shown + step) % count + count) % count;
    if (const Data::Info* page = pages[static_cast<size_t>(turned)].Get()) screens->ShowInfo(*page);
}

}  // namespace Bagwright
