// Pictures that the game's code names rather than a content record (the card faces, the
// low-light overlay): a record's picture is checked as it is read, these only here.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/content/content_error.h"

namespace Bagwright {

/// Decodes the picture file at a path: empty when it decodes, else why not. The decoder is the
/// platform's, handed in by the app, so the content code stays headless.
using PictureDecoder = std::function<std::string(const std::filesystem::path&)>;

inline constexpr const char* ExpectedPicture = "an SVG picture that decodes";

/// One mistake for each of `pictures` (content paths) that is not a file under `dir`, naming
/// the file and `namedBy`, the code that draws it; with `decode`, one for each that does not decode.
std::vector<ContentError> CheckPictures(const std::filesystem::path& dir, const std::vector<std::string>& pictures,
                                        const std::string& namedBy, const PictureDecoder& decode = {});

}  // namespace Bagwright
