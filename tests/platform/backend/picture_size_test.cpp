// A picture's size from its file's head: only what the head says plainly, and for every shipped
// picture exactly the size the decoder gives it.
#include <filesystem>
#include <optional>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "platform/backend/render/picture_size.h"
#include "support/media.h"

namespace {

using Platform::PictureSizeFromHead;

// Tests reading a picture's size without decoding it, from two sides. Handwritten heads pin down
// which forms give a size and which give nullopt, and then each .svg and .png in the content
// folder is decoded with SDL_image to confirm the size read from its file.
TEST(PictureSizeTest, OnlyAPlainSizeIsReadFromTheHead) {
    struct Case {
        const char* name;
        std::string head;
        std::optional<glm::ivec2> size;
    };
    // The explicit length of 24 is needed because the text holds zero bytes, which would otherwise
    // end the string early. PNG stores sizes high byte first: 01 2c is 300 and 64 is 100.
    const std::string png = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x2c\0\0\0\x64", 24);
    // Fractions round up on each side, so 10.2 by 7.9 gives 11 by 8. The PNG cut at 20 bytes still
    // has its full width but no height, and must give no size rather than half of one.
    const Case cases[] = {
        {"pixels", R"(<?xml version="1.0"?><svg xmlns="x" width="300" height="400" viewBox="0 0 3 4">)", glm::ivec2(300, 400)},
        {"px and single quotes", "<svg\n width='48px' height = '32px'>", glm::ivec2(48, 32)},
        {"a fraction rounds up", R"(<svg width="10.2" height="7.9">)", glm::ivec2(11, 8)},
        {"other attributes that end in width", R"(<svg stroke-width="3" width="20" height="10">)", glm::ivec2(20, 10)},
        {"a PNG header", png, glm::ivec2(300, 100)},
        {"other units", R"(<svg width="10mm" height="10mm">)", std::nullopt},
        {"a percentage", R"(<svg width="100%" height="100%">)", std::nullopt},
        {"only a view box", R"(<svg viewBox="0 0 10 10">)", std::nullopt},
        {"a size of nothing", R"(<svg width="0" height="10">)", std::nullopt},
        {"no svg at all", "<html width=\"3\" height=\"3\">", std::nullopt},
        {"a cut-off PNG", png.substr(0, 20), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(PictureSizeFromHead(c.head), c.size) << c.name;
}

TEST(PictureSizeTest, EveryShippedPictureIsTheSizeItsDecoderGivesIt) {
    int pictures = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TestSupport::ContentFolder())) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".svg" && ext != ".png") continue;
        SDL_Surface* decoded = IMG_Load(entry.path().string().c_str());
        // Must be an assertion that ends the test, since the next line reads through the pointer.
        ASSERT_NE(decoded, nullptr) << entry.path();
        EXPECT_EQ(Platform::PictureSizeFromFile(entry.path()), glm::ivec2(decoded->w, decoded->h)) << entry.path();
        SDL_FreeSurface(decoded);
        ++pictures;
    }
    // Keeps the test from passing on a folder where no picture was found.
    EXPECT_GT(pictures, 0);
}

}  // namespace
