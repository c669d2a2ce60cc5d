/*
 * Finds the .ttf files of one folder, groups them into families and opens fonts from them on
 * demand through SDL_ttf. Measuring, metrics and rendering all go through Open, which picks the
 * family and keeps each opened font in a cache, so a family, style and size is loaded once.
 * Without SDL_ttf or any fonts, Open returns null and the callers answer with empty results.
 */
#include "platform/backend/ttf/ttf_text_engine.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <system_error>

#include "platform/log/log.h"

namespace Platform {

void TtfTextEngine::FontCloser::operator()(_TTF_Font* f) const {
    if (f) TTF_CloseFont(f);
}

TtfTextEngine::TtfTextEngine(const std::filesystem::path& fontFolder) {
    if (TTF_Init() != 0) {
        Log::Error(std::string("Text engine: SDL_ttf could not start: ") + TTF_GetError());
        return;
    }
    ready = true;
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(fontFolder, ec)) {
        if (entry.path().extension() == ".ttf") files.push_back(entry.path());
    }
    if (ec) {
        Log::Error("Text engine: cannot read the font folder \"" + fontFolder.string() +
                   "\": " + ec.message());
        return;
    }
    // Directory order is unspecified; sorting makes the order of families, and so the fallback
    // default, the same on each run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::string stem = file.stem().string();
        // A bold file is not a family of its own. For Sans.ttf and Sans-Bold.ttf one family, Sans,
        // is added with the second file as its bold face; a bold file without its regular one is
        // left out.
        if (stem.ends_with("-Bold")) continue;
        Family f{stem, file, {}};
        auto bold = file.parent_path() / (stem + "-Bold.ttf");
        if (std::filesystem::exists(bold, ec)) f.bold = bold;
        families.push_back(std::move(f));
    }
    if (families.empty()) {
        Log::Error("Text engine: no fonts (.ttf files) in \"" + fontFolder.string() +
                   "\"; text will be empty");
    }
    // The bundled face is the default when present, whatever else the folder holds.
    auto preferred = std::find_if(families.begin(), families.end(),
                                  [](const Family& f) { return f.name == "DejaVuSans"; });
    // Moves the preferred family to the front and keeps the others in order: A, DejaVuSans, Z
    // becomes DejaVuSans, A, Z. The font cache is keyed by family index, so this order must not
    // change once fonts are open.
    if (preferred != families.end()) std::rotate(families.begin(), preferred, preferred + 1);
}

TtfTextEngine::~TtfTextEngine() {
    // Uninstalls only itself, so another engine installed since then stays in place.
    if (TextEngine::Installed() == this) TextEngine::Install(nullptr);
    // The fonts must be closed while SDL_ttf is still running, so the cache is emptied before
    // TTF_Quit.
    fonts.clear();
    if (ready) TTF_Quit();
}

std::string_view TtfTextEngine::DefaultFamily() const {
    return families.empty() ? std::string_view() : std::string_view(families.front().name);
}

bool TtfTextEngine::HasFamily(std::string_view family) const {
    return std::any_of(families.begin(), families.end(),
                       [&](const Family& f) { return f.name == family; });
}

_TTF_Font* TtfTextEngine::Open(const FontRequest& request) {
    if (!ready || families.empty()) return nullptr;
    // Index 0, the default family, stands when no name matches. An empty name asks for the default
    // and is not reported; an unknown one is logged the first time only.
    size_t index = 0;
    for (size_t i = 0; i < families.size(); ++i) {
        if (families[i].name == request.family) index = i;
    }
    if (!request.family.empty() && families[index].name != request.family &&
        std::find(reportedFamilies.begin(), reportedFamilies.end(), request.family) ==
            reportedFamilies.end()) {
        reportedFamilies.emplace_back(request.family);
        Log::Error("Unknown font family \"" + std::string(request.family) + "\"; using \"" +
                   families[index].name + "\"");
    }
    // Sizes of 0 or below become 1 before the key is made, so they share one cache entry.
    const int size = std::max(1, request.size);
    Key key{index, request.bold, request.italic, size};
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second.get();

    const Family& family = families[index];
    const bool boldFace = request.bold && !family.bold.empty();
    const std::filesystem::path& path = boldFace ? family.bold : family.regular;
    _TTF_Font* font = TTF_OpenFont(path.string().c_str(), size);
    if (!font) {
        Log::Error("Cannot open font \"" + path.string() + "\": " + TTF_GetError());
        // The failure is cached as null, so later requests for this font return at once without
        // trying the file or logging again.
        fonts.emplace(key, nullptr);
        return nullptr;
    }
    int style = TTF_STYLE_NORMAL;
    // Bold is synthesised only when the family has no bold file; otherwise the real bold face
    // would be thickened a second time.
    if (request.bold && !boldFace) style |= TTF_STYLE_BOLD;
    if (request.italic)
        style |= TTF_STYLE_ITALIC;  // sheared by SDL_ttf: the family has no italic face
    TTF_SetFontStyle(font, style);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts.emplace(key, std::unique_ptr<_TTF_Font, FontCloser>(font));
    return font;
}

// A string_view need not end in a null, which SDL_ttf requires. The result points into scratch and
// holds only until the next call.
const char* TtfTextEngine::Terminated(std::string_view text) {
    scratch.assign(text.data(), text.size());
    return scratch.c_str();
}

FontMetrics TtfTextEngine::Metrics(const FontRequest& request) {
    _TTF_Font* font = Open(request);
    if (!font) return {};
    // SDL_ttf gives the descent as a negative number below the baseline; it is negated here, so -5
    // becomes 5.
    return {float(TTF_FontAscent(font)), float(-TTF_FontDescent(font)),
            float(TTF_FontLineSkip(font))};
}

float TtfTextEngine::Measure(std::string_view utf8, const FontRequest& request) {
    if (utf8.empty()) return 0;
    _TTF_Font* font = Open(request);
    if (!font) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, Terminated(utf8), &w, &h) != 0) return 0;
    return float(w);
}

SDL_Surface* TtfTextEngine::RenderRun(std::string_view utf8, const FontRequest& request) {
    if (utf8.empty()) return nullptr;
    _TTF_Font* font = Open(request);
    if (!font) return nullptr;
    // The text is rendered in opaque white, so a colour can be multiplied in later. The caller
    // owns the returned surface; null means empty text, no font or a failed render.
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(font, Terminated(utf8), SDL_Color{255, 255, 255, 255});
    if (!surface) Log::Error(std::string("Cannot render text: ") + TTF_GetError());
    return surface;
}

}  // namespace Platform
