/*
 * Records texture names while passing size requests on to the catalog installed before it; nested
 * instances must be destroyed in reverse order to restore each properly.
 */
#include "platform/render/texture_requests.h"

namespace Platform {

TextureRequests::TextureRequests() : inner(TextureCatalog::Installed()) {
    TextureCatalog::Install(this);
}

TextureRequests::~TextureRequests() {
    TextureCatalog::Install(inner);
}

std::optional<glm::ivec2> TextureRequests::Size(std::string_view name) {
    // Recorded even when no catalog can answer.
    if (!name.empty() && names.find(name) == names.end()) names.emplace(name);
    return inner ? inner->Size(name) : std::nullopt;
}

}  // namespace Platform
