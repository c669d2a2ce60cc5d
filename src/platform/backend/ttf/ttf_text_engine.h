// The text engine over SDL_ttf: font families from a folder of .ttf files, fonts opened once
// per style and size, measurement for layout and rendering of runs for the drawing backends.
// It needs no window, so headless runs and tests measure real text.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/text/text_engine.h"

struct _TTF_Font;
struct SDL_Surface;

namespace Platform {

class TtfTextEngine final : public TextEngine {
public:
    /// Registers every "<Family>.ttf" in `fontFolder` (with "<Family>-Bold.ttf" as its bold
    /// face when present). A folder without fonts is reported; text then measures as empty.
    explicit TtfTextEngine(const std::filesystem::path& fontFolder);
    ~TtfTextEngine() override;
    TtfTextEngine(const TtfTextEngine&) = delete;
    TtfTextEngine& operator=(const TtfTextEngine&) = delete;

    /// False when SDL_ttf could not start or no font was found (the reason is logged).
    bool IsReady() const { return ready && !families.empty(); }

    std::string_view DefaultFamily() const override;
    bool HasFamily(std::string_view family) const override;
    FontMetrics Metrics(const FontRequest& font) override;
    float Measure(std::string_view utf8, const FontRequest& font) override;

    /// Renders one run in white on transparent (ARGB8888); colour comes from the vertices.
    /// The caller owns the surface (free it with SDL_FreeSurface). Null for empty text.
    SDL_Surface* RenderRun(std::string_view utf8, const FontRequest& font);

private:
    struct Family {
        std::string name;
        std::filesystem::path regular;
        std::filesystem::path bold;  // empty: made bold by SDL_ttf
    };
    struct FontCloser {
        void operator()(_TTF_Font* f) const;
    };
    using Key = std::tuple<size_t, bool, bool, int>;  // family, bold, italic, size

    _TTF_Font* Open(const FontRequest& font);
    const char* Terminated(std::string_view text);

    bool ready = false;
    std::vector<Family> families;
    std::map<Key, std::unique_ptr<_TTF_Font, FontCloser>> fonts;
    std::vector<std::string> reportedFamilies;
    std::string scratch;
};

}  // namespace Platform
