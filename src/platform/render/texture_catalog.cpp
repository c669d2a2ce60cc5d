/*
 * Holds one process-wide pointer to the installed catalog without owning it, so the catalog must
 * be uninstalled before it is destroyed.
 */
#include "platform/render/texture_catalog.h"

namespace Platform {
namespace {

TextureCatalog*& Slot() {
    static TextureCatalog* installed = nullptr;
    return installed;
}

}  // namespace

TextureCatalog* TextureCatalog::Installed() {
    return Slot();
}
void TextureCatalog::Install(TextureCatalog* catalog) {
    Slot() = catalog;
}

}  // namespace Platform
