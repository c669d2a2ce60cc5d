/*
 * Describes how card objects are put together and leaves the building for later: each maker
 * returns a named template whose build function fills in the root object it is given. The world
 * card gets physics, grid, layering and sprites; the screen card gets a UI rectangle and an image.
 * The makers' arguments are copied into the build function, so a template does not depend on the
 * caller's variables staying alive.
 */
#include "game/tableau/card_template.h"

#include <string>

#include "framework/presentation/rect_extensions.h"
#include "game/tableau/card.h"
#include "game/tableau/card_face.h"
#include "game/tableau/card_factory.h"
#include "game/tableau/card_grid.h"
#include "game/tableau/card_junk_low_light.h"
#include "game/tableau/card_orientation.h"
#include "game/tableau/unit_picture.h"
#include "platform/scene/game_object.h"
#include "platform/physics2d/box_collider_2d.h"
#include "platform/physics2d/layer_mask.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_rect.h"

namespace Bagwright {

Platform::ObjectTemplate MakeCardTemplate(CardTemplateSettings settings) {
    Platform::ObjectTemplate t;
    t.name = "card";
    t.build = [settings](Platform::GameObject& root) {
        Platform::Scene& scene = root.GetScene();
        const float w = static_cast<float>(settings.columns) * CardFactory::cellUnitSize;
        const float h = static_cast<float>(settings.rows) * CardFactory::cellUnitSize;

        // The Card comes first: the placement rules find it with a single look.
        Card& card = root.AddComponent<Card>();
        CardOrientation& orientation = root.AddComponent<CardOrientation>();
        CardGrid& grid = root.AddComponent<CardGrid>();
        auto& box = root.AddComponent<Platform::BoxCollider2D>(glm::vec2(0), glm::vec2(w, h));
        box.SetLayer(settings.cardLayer);

        grid.snapDist = settings.snapDist;
        grid.autoSnap = settings.autoSnap;
        // Must name the layer the box was just put on; ChangeLayer searches by this mask and would
        // otherwise miss the neighbouring cards.
        orientation.cardLayers = Platform::LayerMask::FromLayer(settings.cardLayer);

        Platform::GameObject& background = scene.CreateObject("background", &root);
        auto& face = root.AddComponent<CardFace>();
        face.pictures = settings.faces;
        face.size = {w, h};
        face.worldFace = &background.AddComponent<Platform::SpriteRenderer>();
        face.Show(Constants::Set::BagwrightBase);
        // SetLayer recognises the background by this pointer and gives it a sort order behind the
        // card's other pictures.
        orientation.background = face.worldFace;

        // One overlay per cell, row by row, just in front of the face.
        Platform::GameObject& lowLights = scene.CreateObject("junk_lowlights", &root);
        auto& overlay = lowLights.AddComponent<CardJunkLowLight>();
        const UnitPicture lowLight = MakeUnitPicture(settings.lowLightTexture);
        // Rows outside, columns inside: entries are appended in the order CardJunkLowLight looks
        // them up, x + 3 * y, which fits a template of three columns.
        for (int y = 0; y < settings.rows; ++y) {
            for (int x = 0; x < settings.columns; ++x) {
                Platform::GameObject& cell = scene.CreateObject("lowlight_" + std::to_string(x + CardJunkLowLight::Columns * y), &lowLights);
                // Cell centres are measured from the top left corner, with rows going down. With 3
                // by 4 cells of size s, cell (0, 0) lands at (-s, 1.5s) and cell (2, 3) at (s,
                // -1.5s). The depth of -0.05 stays behind the items, which lie 0.1 in front of
                // their card.
                cell.GetTransform().SetLocalPosition(
                    {-w / 2 + (x + 0.5f) * CardFactory::cellUnitSize, h / 2 - (y + 0.5f) * CardFactory::cellUnitSize, -0.05f});
                cell.GetTransform().SetLocalScale(lowLight.stretch);
                auto& picture = cell.AddComponent<Platform::SpriteRenderer>(lowLight.sprite);
                // Only the renderer is switched off; the object stays active, so SetLayer's walk
                // over active objects still reaches it.
                picture.SetEnabled(false);
                overlay.lowlights.emplace_back(&picture);
            }
        }
        card.junkLowLights = &overlay;
    };
    return t;
}

Platform::ObjectTemplate MakeUICardTemplate(int columns, int rows, CardFacePictures faces) {
    Platform::ObjectTemplate t;
    t.name = "ui_card";
    t.build = [columns, rows, faces](Platform::GameObject& root) {
        root.AddComponent<Card>();
        auto& rect = root.AddComponent<Platform::UiRect>();
        Pellmont::RectExtensions::SetSize(rect, static_cast<float>(columns) * CardFactory::cellUnitSize,
                                          static_cast<float>(rows) * CardFactory::cellUnitSize);
        // The face is the first child, so the items drawn after it lie on top.
        Platform::UiRect& background = Platform::Ui::CreateElement(root, "background", glm::vec2(0));
        // Stretched anchors with four zero margins keep the face on the whole root rectangle when
        // a screen resizes it.
        Pellmont::RectExtensions::SetAnchors(background, Pellmont::RectExtensions::AnchorType::Stretch);
        Pellmont::RectExtensions::SetLeft(background, 0);
        Pellmont::RectExtensions::SetRight(background, 0);
        Pellmont::RectExtensions::SetTop(background, 0);
        Pellmont::RectExtensions::SetBottom(background, 0);
        auto& face = root.AddComponent<CardFace>();
        face.pictures = faces;
        face.size = {static_cast<float>(columns), static_cast<float>(rows)};
        face.screenFace = &background.GetGameObject().AddComponent<Platform::Image>();
        face.Show(Constants::Set::BagwrightBase);
    };
    return t;
}

// A picture added to a template has to be listed here too, or the checks that use this list will
// miss it.
std::vector<std::string> CardTemplatePictures(const CardTemplateSettings& settings) {
    return {settings.faces.bagwrightBase, settings.faces.glimmerfall, settings.lowLightTexture};
}

}  // namespace Bagwright
