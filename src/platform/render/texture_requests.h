// Notes the name of every texture asked for while it is installed, answering sizes through the
// catalog it stands in front of (if any): a scene built under one tells what it will draw.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/render/texture_catalog.h"

namespace Platform {

class TextureRequests final : public TextureCatalog {
public:
    /// Installs itself in front of the catalog installed now; the destructor puts that back.
    TextureRequests();
    ~TextureRequests() override;
    TextureRequests(const TextureRequests&) = delete;
    TextureRequests& operator=(const TextureRequests&) = delete;

    std::optional<glm::ivec2> Size(std::string_view name) override;
    /// Every texture asked for so far, each once.
    const std::set<std::string, std::less<>>& Names() const { return names; }

private:
    TextureCatalog* inner;
    std::set<std::string, std::less<>> names;
};

/// Asks the installed catalog for each of `textures` now: pictures a screen draws only later
/// are sized ahead, and a scene built under `TextureRequests` names them.
template <class Range>
void AskTextures(const Range& textures) {
    if (TextureCatalog* catalog = TextureCatalog::Installed())
        for (const auto& texture : textures) catalog->Size(texture);
}

}  // namespace Platform
