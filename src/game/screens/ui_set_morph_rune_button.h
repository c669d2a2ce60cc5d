// UISetMorphRuneButton: one entry of the rune screen's list; tapping it turns the in-play morph
// rune into the entry's item, or keeps it a rune.
#pragma once

#include "framework/core/pm_behaviour.h"
#include "platform/scene/ref.h"
#include "platform/scene/signal.h"
#include "platform/ui/button.h"

namespace Bagwright {

namespace Data {
class Item;
}
class Item;

class UISetMorphRuneButton : public Pellmont::PMBehaviour {
public:
    Platform::Ref<const Data::Item> morphRuneData;

    void InitButton(Item& rune, const Data::Item& entry);
    void SetDataAndImage();
    const Data::Item* EntryItem() const { return item.Get(); }
    Item* Rune() const { return morphRune.Get(); }

protected:
    void SafeInitialize() override;

private:
    Platform::Ref<Platform::Button> button;
    Platform::Ref<Item> morphRune;
    Platform::Ref<const Data::Item> item;
    Platform::Connection clicked;
};

}  // namespace Bagwright
