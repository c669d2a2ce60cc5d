// Loading a content folder: every file is read and checked, every reference resolved, and
// either the whole content comes back or every mistake found does, never a part of it.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "game/content/content_error.h"
#include "game/content/content_set.h"
#include "game/content/picture_check.h"

namespace Bagwright {

struct ContentLoadResult {
    /// The loaded records; null when there was any mistake.
    std::unique_ptr<ContentSet> Content;
    /// Every mistake of the load, in file order; empty when Content is set.
    std::vector<ContentError> Errors;

    bool Ok() const { return Content != nullptr; }
};

/// Reads every content file under `dir` (items.json, cards.json, ... in any sub-folder); with
/// `decode`, every picture a record names is decoded as it is read.
ContentLoadResult LoadContent(const std::filesystem::path& dir, const PictureDecoder& decode = {});

}  // namespace Bagwright
