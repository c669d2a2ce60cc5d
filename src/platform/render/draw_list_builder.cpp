/*
 * Turns a scene into a flat list of screen-space quads. Build gathers cameras, sprites and
 * canvases, then DrawCamera adds a background and depth-sorted items for each camera before the
 * screen canvases go on top. EmitTree walks a canvas tree and hands its graphics a UiDrawContext;
 * they call back into AddSolid, AddSprite or AddText, which share Quad for projection, opacity and
 * clip. Those calls write through `list`, which Build sets at its start and resets at its end, so
 * they work only while Build runs.
 */
#include "platform/render/draw_list_builder.h"

#include <algorithm>
#include <cmath>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/sorting_layers.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "platform/text/text_layout.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_rect.h"

namespace Platform {
namespace {

// Gives the upright box around the projected corners, so a turned rect yields a box larger than
// itself. Without a camera the corners already count as screen pixels, as in Quad.
Rect ScreenBounds(const UiRect& rect, const Camera* camera) {
    auto corners = rect.WorldCorners();
    // Starts inside out, so the first corner replaces both limits.
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const glm::vec3& c : corners) {
        glm::vec3 p = camera ? camera->WorldToScreenPoint(c) : c;
        lo = glm::min(lo, glm::vec2(p));
        hi = glm::max(hi, glm::vec2(p));
    }
    return Rect::FromMinMax(lo, hi);
}

Rect PixelRectOf(const Camera& camera) {
    glm::vec4 r = camera.PixelRect();
    return {r.x, r.y, r.z, r.w};
}

}  // namespace

void DrawListBuilder::Build(Scene& scene, DrawList& out) {
    list = &out;
    out.Clear();
    out.screenSize = {float(Screen::Width()), float(Screen::Height())};
    Canvas::UpdateAllLayouts(scene);

    cameras.clear();
    sprites.clear();
    spriteSequence.clear();
    worldCanvases.clear();
    screenCanvases.clear();
    for (Component* c : scene.Listed(ComponentTypeKey<Camera>())) cameras.push_back(static_cast<Camera*>(c));
    for (Component* c : scene.Listed(ComponentTypeKey<SpriteRenderer>())) {
        auto* sprite = static_cast<SpriteRenderer*>(c);
        // Skipped before either push, which keeps sprites[i] and spriteSequence[i] about the same
        // renderer.
        if (sprite->GetSprite().IsEmpty()) continue;
        sprites.push_back(sprite);
        spriteSequence.push_back(sprite->GetGameObject().Sequence());
    }
    for (Component* c : scene.Listed(ComponentTypeKey<Canvas>())) {
        auto* canvas = static_cast<Canvas*>(c);
        // EmitTree descends into children, so a canvas below a root is drawn with it; listing it
        // here too would draw it twice.
        if (!canvas->IsRoot()) continue;
        (canvas->Mode() == CanvasMode::WorldSpace ? worldCanvases : screenCanvases).push_back(canvas);
    }
    // A camera of depth 1 paints its background and items over those of depth 0 where their pixel
    // rects overlap.
    std::sort(cameras.begin(), cameras.end(),
              [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    for (const Camera* camera : cameras) DrawCamera(*camera);

    std::sort(screenCanvases.begin(), screenCanvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->SortOrder() != b->SortOrder() ? a->SortOrder() < b->SortOrder()
                                                : a->Sequence() < b->Sequence();
    });
    // The default context has no camera, full opacity and no clip.
    for (Canvas* canvas : screenCanvases) EmitTree(canvas->GetGameObject(), UiDrawContext{});
    list = nullptr;
}

void DrawListBuilder::DrawCamera(const Camera& camera) {
    const Rect pixels = PixelRectOf(camera);
    if (pixels.IsEmpty()) return;
    // The background is an ordinary quad over this camera's pixels alone, so a later camera with a
    // smaller rect leaves the picture around it standing.
    DrawCommand& clear = list->Add();
    clear.source = DrawSource::Solid;
    const Color bg = camera.BackgroundColor();
    const glm::vec2 lo = pixels.Min(), hi = pixels.Max();
    clear.quad = {DrawVertex{lo, {0, 1}, bg}, DrawVertex{{hi.x, lo.y}, {1, 1}, bg},
                  DrawVertex{hi, {1, 0}, bg}, DrawVertex{{lo.x, hi.y}, {0, 0}, bg}};

    worldItems.clear();
    for (size_t i = 0; i < sprites.size(); ++i) {
        const SpriteRenderer* s = sprites[i];
        // Only the object's position is tested: with a near clip of 1, a sprite positioned at 0.9
        // is dropped whole, even if part of it reaches further.
        float distance = camera.WorldToViewportPoint(s->GetTransform().Position()).z;
        if (distance < camera.NearClip() || distance > camera.FarClip()) continue;
        worldItems.push_back(
            {s->SortingLayerOrder(), s->SortOrder(), distance, spriteSequence[i], s, nullptr});
    }
    for (Canvas* canvas : worldCanvases) {
        // A world canvas is one item with one distance, so its tree is drawn in one go and no
        // sprite lands between its graphics.
        float distance = camera.WorldToViewportPoint(canvas->GetTransform().Position()).z;
        if (distance < camera.NearClip() || distance > camera.FarClip()) continue;
        worldItems.push_back({SortingLayers::OrderOf(canvas->SortingLayer()), canvas->SortOrder(),
                              distance, canvas->Sequence(), nullptr, canvas});
    }
    // Lower layers and orders first; at equal order the farther item first; then creation.
    std::sort(worldItems.begin(), worldItems.end(), [](const WorldItem& a, const WorldItem& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        // At equal layer and order, an item at distance 10 goes before one at 4, so the nearer
        // covers it.
        if (a.distance != b.distance) return a.distance > b.distance;
        // A sprite carries its object's sequence and a canvas its component's, so the two are not
        // compared with each other: on a tie, sprites go first.
        if ((a.sprite != nullptr) != (b.sprite != nullptr)) return a.sprite != nullptr;
        return a.sequence < b.sequence;
    });

    UiDrawContext context;
    context.camera = &camera;
    // Starting out clipped means masks inside a canvas tree can only narrow the camera's rect,
    // never draw outside it.
    context.clipped = true;
    context.clip = pixels;
    for (const WorldItem& item : worldItems) {
        if (item.canvas) {
            EmitTree(item.canvas->GetGameObject(), context);
            continue;
        }
        const SpriteRenderer& s = *item.sprite;
        const Sprite& sprite = s.GetSprite();
        const glm::vec2 size = sprite.WorldSize();
        // Puts the pivot at the object's origin: a 2 by 1 sprite with pivot (0.5, 0) spans x from
        // -1 to 1 and y from 0 to 1.
        const glm::vec2 a = -sprite.pivot * size;
        const glm::vec2 b = a + size;
        const Color c = s.GetColor();
        const std::array<glm::vec2, 4> corners{a, glm::vec2(b.x, a.y), b, glm::vec2(a.x, b.y)};
        const std::array<Color, 4> colors{c, c, c, c};
        if (sprite.texture.empty()) {
            AddSolid(s.GetTransform(), corners, colors, context);
        } else {
            AddSprite(s.GetTransform(), corners, sprite, s.FlipX(), s.FlipY(), colors, context);
        }
    }
}

// The context comes by value, so opacity and clip found here reach this object's graphics and its
// descendants but not its siblings.
void DrawListBuilder::EmitTree(GameObject& object, UiDrawContext context) {
    if (!object.ActiveInHierarchy() || object.IsDestroyPending()) return;
    // A first pass settles hiding, opacity and clip before the second emits anything, so a group
    // or mask placed after a graphic on the same object still applies to it.
    for (const auto& c : object.Components()) {
        Component* component = c.get();
        if (!component->Enabled() || component->IsDestroyPending()) {
            // A disabled canvas hides its whole tree.
            if (ComponentCast<Canvas>(component)) return;
            continue;
        }
        if (auto* group = ComponentCast<UiGroup>(component)) {
            // Opacities multiply down the tree: 0.5 inside 0.5 gives 0.25, while a group that
            // ignores its parents starts again from its own value.
            context.alpha =
                group->IgnoreParentGroups() ? group->Alpha() : context.alpha * group->Alpha();
        } else if (ComponentCast<UiMask>(component)) {
            if (UiRect* rect = object.GetComponent<UiRect>()) {
                Rect bounds = ScreenBounds(*rect, context.camera);
                context.clip = context.clipped ? Rect::Intersect(context.clip, bounds) : bounds;
                context.clipped = true;
            }
        }
    }
    // Masks further down only intersect, so an empty clip stays empty and the whole tree can be
    // left out.
    if (context.clipped && context.clip.IsEmpty()) return;
    // Zero opacity skips only this object's graphics; the walk goes on because a group below may
    // ignore its parents and show again.
    if (context.alpha > 0) {
        for (const auto& c : object.Components()) {
            auto* graphic = ComponentCast<Graphic>(c.get());
            if (graphic && graphic->Enabled() && !graphic->IsDestroyPending())
                graphic->Emit(*this, context);
        }
    }
    // Children follow their parent's graphics, so they are drawn over them, and later siblings
    // over earlier ones.
    for (GameObject* child : object.GetChildren()) EmitTree(*child, context);
}

// Adds one command with projected corners and the context's clip, for the caller to give a source.
// Returns null and adds nothing when all corners are fully transparent; a gradient with one
// visible corner still draws.
DrawCommand* DrawListBuilder::Quad(const Transform& transform,
                                   const std::array<glm::vec2, 4>& corners,
                                   const std::array<Color, 4>& colors,
                                   const UiDrawContext& context) {
    bool visible = false;
    for (const Color& c : colors) visible |= c.a * context.alpha > 0;
    if (!visible) return nullptr;
    DrawCommand& cmd = list->Add();
    // Corners start at the bottom left while texture rows count from the top, so the bottom edge
    // gets v = 1.
    static constexpr glm::vec2 kUv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (size_t i = 0; i < 4; ++i) {
        glm::vec3 world = transform.TransformPoint({corners[i].x, corners[i].y, 0});
        glm::vec3 screen = context.camera ? context.camera->WorldToScreenPoint(world) : world;
        Color col = colors[i];
        col.a *= context.alpha;
        cmd.quad[i] = DrawVertex{{screen.x, screen.y}, kUv[i], col};
    }
    cmd.clipped = context.clipped;
    cmd.clip = context.clip;
    return &cmd;
}

void DrawListBuilder::AddSolid(const Transform& transform, const std::array<glm::vec2, 4>& corners,
                               const std::array<Color, 4>& colors, const UiDrawContext& context) {
    if (DrawCommand* cmd = Quad(transform, corners, colors, context))
        cmd->source = DrawSource::Solid;
}

void DrawListBuilder::AddSprite(const Transform& transform, const std::array<glm::vec2, 4>& corners,
                                const Sprite& sprite, bool flipX, bool flipY,
                                const std::array<Color, 4>& colors, const UiDrawContext& context) {
    DrawCommand* cmd = Quad(transform, corners, colors, context);
    if (!cmd) return;
    cmd->source = DrawSource::Texture;
    // Held by pointer, not copied: the sprite must stay in place until the list has been drawn.
    // The run in AddText is held the same way.
    cmd->texture = &sprite.texture;
    cmd->sourceRect = sprite.rect;
    for (DrawVertex& v : cmd->quad) {
        // Mirrors the picture within unchanged corners, so an off-centre pivot does not move with
        // the flip.
        if (flipX) v.uv.x = 1 - v.uv.x;
        if (flipY) v.uv.y = 1 - v.uv.y;
    }
}

void DrawListBuilder::AddText(const Transform& transform, const std::array<glm::vec2, 4>& corners,
                              const TextRun& run, std::string_view family,
                              const std::array<Color, 4>& colors, const UiDrawContext& context) {
    DrawCommand* cmd = Quad(transform, corners, colors, context);
    if (!cmd) return;
    cmd->source = DrawSource::Text;
    cmd->run = &run;
    cmd->family = family;
    // Render at about the size the run appears on screen, so scaled canvases stay sharp. The
    // scale is snapped to eighths of an octave: a label that pulses or glides through sizes
    // reuses a few cached renders instead of rendering anew every frame.
    const float screenHeight = glm::length(cmd->quad[3].position - cmd->quad[0].position);
    // The height is the length of the left edge, so turning the text does not change it. An empty
    // run or collapsed quad takes ratio 1, as log2 needs a positive number.
    const float ratio = run.height > 0 && screenHeight > 0 ? screenHeight / run.height : 1;
    // For a ratio of 1.5, log2 is about 0.585; times 8 it rounds to 5, and 2^(5/8) is about 1.54,
    // so font size 20 is rendered at 31 pixels.
    const float snapped = std::exp2(std::round(std::log2(ratio) * 8) / 8);
    cmd->pixelSize = std::clamp(int(std::lround(float(run.fontSize) * snapped)), 1, 512);
}

}  // namespace Platform
