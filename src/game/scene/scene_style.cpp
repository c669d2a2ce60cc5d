/*
 * Makes the shared controls by calling the platform's factory and then setting the game's
 * pictures, colours and type on the result. The placing helpers turn distances from an edge into
 * anchors, pivots and offsets, where y grows upwards.
 */
#include "game/scene/scene_style.h"

#include "game/screens/children_target_graphic_button.h"
#include "game/screens/ui_fit_text.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"

namespace Bagwright::Style {

// White leaves the picture's own colours as they are. The Canvas size is only a start: Fill then
// stretches the image over the parent, whatever its size.
Platform::Image& Backdrop(Platform::GameObject& parent, const char* picture) {
    Platform::Image& image = Platform::Ui::CreateImage(parent, "Backdrop", Platform::Color::White(), Canvas,
                                                       Platform::Sprite::FromTexture(picture));
    Platform::Ui::Fill(*image.Rect());
    return image;
}

// The label's size follows the button's height: from 80 up it is 28, below that BodySize. A
// WideButton 96 high gets 28, and one of MinTouch, 72, gets 22.
Platform::Ui::ButtonParts MakeButton(Platform::GameObject& parent, std::string name, std::string text, bool main,
                                     glm::vec2 size) {
    // A disabled button greys its label and icon with its background, not the background alone.
    Platform::Ui::ButtonParts parts =
        Platform::Ui::CreateButtonWith(parent, std::move(name), std::move(text), size, [](Platform::GameObject& o) -> Platform::Button& {
            return o.AddComponent<ChildrenTargetGraphicButton>();
        });
    parts.background.SetSprite(Platform::Sprite::FromTexture(main ? MainButtonPicture : ButtonPicture));
    Platform::ControlTints tints;
    tints.highlighted = Platform::Color::FromBytes(0xf6, 0xf0, 0xe6);
    tints.pressed = Platform::Color::FromBytes(0xe3, 0xdd, 0xd3);
    // Disabled keeps the colours and drops to 40 percent opacity.
    tints.disabled = Platform::Color{1, 1, 1, 0.4f};
    parts.button.SetTints(tints);
    parts.label.SetFontSize(size.y >= 80 ? 28 : BodySize);
    parts.label.SetBold(true);
    parts.label.SetColor(Ink);
    return parts;
}

// The box is a starting size; callers that stretch a label replace it when they place it.
Platform::TextLabel& MakeLabel(Platform::GameObject& parent, std::string name, std::string text, float size,
                               glm::vec2 box, Platform::Color color, bool bold, Platform::TextAlign align) {
    Platform::TextLabel& label = Platform::Ui::CreateLabel(parent, std::move(name), std::move(text), size, align, box);
    label.SetColor(color);
    label.SetBold(bold);
    return label;
}

// The label's present size becomes the upper limit, so set the font size before calling this. Each
// call adds another UIFitText, so call it once for a label.
Platform::TextLabel& Fit(Platform::TextLabel& label, float smallest, bool singleLine) {
    UIFitText& fit = label.GetGameObject().AddComponent<UIFitText>();
    fit.largest = label.FontSize();
    fit.smallest = smallest;
    fit.singleLine = singleLine;
    return label;
}

// Anchor and pivot are both the top centre, so top is the gap between the two upper edges; it is
// negated because y grows upwards.
void PlaceFromTop(Platform::UiRect& rect, float top, glm::vec2 size, float x) {
    Platform::Ui::Place(rect, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {x, -top}, size);
}

// Measured up from the bottom edge, so the distance keeps its sign.
void PlaceFromBottom(Platform::UiRect& rect, float bottom, glm::vec2 size, float x) {
    Platform::Ui::Place(rect, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {x, bottom}, size);
}

// Turns a y that counts down into an offset that counts up: {40, 28} becomes {40, -28} from the
// parent's top left corner.
void PlaceAt(Platform::UiRect& rect, glm::vec2 topLeft, glm::vec2 size) {
    Platform::Ui::Place(rect, {0, 1}, {0, 1}, {0, 1}, {topLeft.x, -topLeft.y}, size);
}

}  // namespace Bagwright::Style
