// What an item's picture draws, as the game's own rasteriser draws it: nothing past the tile's
// frame (the rasteriser honours no clip paths, so a drawing that relies on one spills over).
#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "game/content/content_loader.h"
#include "game/data/item.h"
#include "platform/backend/render/image_catalog.h"
#include "support/media.h"
#include "support/temp_dir.h"

namespace {

const std::filesystem::path ContentDir = std::filesystem::path(PM_SOURCE_DIR) / "content";

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The picture's frame alone, filled and stroked as the picture strokes it: every pixel the
// tile may cover.
std::string FrameOnly(const std::string& svg) {
    static const std::regex head(R"re(<svg[^>]*>)re");
    static const std::regex frame(R"re(<path d="([^"]+)"[^>]*stroke-width="([0-9.]+)")re");
    std::smatch h, f;
    if (!std::regex_search(svg, h, head) || !std::regex_search(svg, f, frame)) return {};
    // Two and a half units more each side than the frame's own stroke, for smoothing.
    const double width = std::stod(f[2].str()) + 5;
    return h.str() + "<path d=\"" + f[1].str() + "\" fill=\"#000\" stroke=\"#000\" stroke-width=\"" +
           std::to_string(width) + "\" stroke-linejoin=\"round\"/></svg>";
}

TEST(ItemArtTest, NothingIsDrawnPastAnItemsFrame) {
    TestSupport::MediaScope media;
    const auto loaded = Bagwright::LoadContent(ContentDir);
    ASSERT_TRUE(loaded.Ok());
    TestSupport::TempDir dir;
    Platform::ImageCatalog catalog(dir.Path());
    int checked = 0;
    for (const Bagwright::Data::Item* item : loaded.Content->All<Bagwright::Data::Item>()) {
        const std::string svg = Read(ContentDir / item->Image());
        const std::string frame = FrameOnly(svg);
        ASSERT_FALSE(frame.empty()) << item->Image() << " has no framed tile";
        const std::string name = item->GetName();
        std::ofstream(dir.Path() / (name + ".svg")) << svg;
        std::ofstream(dir.Path() / (name + "_frame.svg")) << frame;
        SDL_Surface* art = catalog.Surface(name + ".svg");
        SDL_Surface* mask = catalog.Surface(name + "_frame.svg");
        ASSERT_TRUE(art && mask);
        ASSERT_EQ(art->w, mask->w);
        ASSERT_EQ(art->h, mask->h);
        int outside = 0;
        for (int y = 0; y < art->h; ++y) {
            const auto* a = static_cast<const uint8_t*>(art->pixels) + y * art->pitch;
            const auto* m = static_cast<const uint8_t*>(mask->pixels) + y * mask->pitch;
            // Alpha is the fourth byte of each RGBA32 pixel; a faint edge is left to smoothing.
            for (int x = 0; x < art->w; ++x) outside += a[x * 4 + 3] > 96 && m[x * 4 + 3] < 16;
        }
        // A dashed frame's corner may overshoot by a pixel or two; a drawing that spills shows hundreds.
        EXPECT_LE(outside, 4) << item->Image() << ": " << outside << " pixels drawn past the frame";
        ++checked;
    }
    EXPECT_GT(checked, 40);
}

}  // namespace
