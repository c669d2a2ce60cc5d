// An endless list over a scroll view: it takes over the positions of the given items (laid out
// in a row or column at equal steps) and moves any item that drifts more than half the list's
// length from the viewport's centre to the other end, so the list has no ends and keeps its
// order. Give the scroll view unrestricted movement so the content can travel on.
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_rect.h"

namespace Platform {

class GameObject;

class WrappingList : public Component {
public:
    /// The scroll view whose content holds the items: the one on this object unless set.
    ScrollView* GetScrollView() const;
    void SetScrollView(ScrollView* view) { scrollView = view; }

    /// Takes over `items` (children of the content, in list order, already laid out), turns
    /// off the content's layout group and size fitter so they keep their hands off, and
    /// switches the list on. Items with no rectangle are reported and left out.
    void Init(const std::vector<GameObject*>& items);
    const std::vector<Ref<UiRect>>& Items() const { return items; }
    /// The distance from one item to the next, content units (negative going down a column).
    float Step() const { return step; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override { Wrap(); }

private:
    void Wrap();
    void OnScrolled(glm::vec2) { Wrap(); }
    void Subscribe(bool on);

    Ref<ScrollView> scrollView;
    std::vector<Ref<UiRect>> items;
    float step = 0;
    int axis = 0;
    Connection scrolled;
};

}  // namespace Platform
