// Pictures that the game's code names rather than a content record (the card faces, the
// low-light overlay): a record's picture is checked as it is read, these only here.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/content/content_error.h"

namespace Bagwright {

/// One mistake for each of `pictures` (content paths) that is not a file under `dir`, naming
/// the file and `namedBy`, the code that draws it.
std::vector<ContentError> CheckPictures(const std::filesystem::path& dir, const std::vector<std::string>& pictures,
                                        const std::string& namedBy);

}  // namespace Bagwright
