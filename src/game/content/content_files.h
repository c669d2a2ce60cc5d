// Finding and parsing the content files of a folder. Everything that can go wrong with a file
// as a whole (missing, unreadable, too large, not JSON, repeated keys) is reported here, and
// such a file is not read further.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/content/content_error.h"
#include "game/content/record_kinds.h"
#include "game/content/record_reader.h"

namespace Bagwright::Content {

/// How deep lists and objects may nest in a content file: far more than any record needs,
/// and a bound on what walks a hostile one.
inline constexpr int MaxContentNesting = 20;

struct ContentFile {
    /// The path as found under the content folder, for messages.
    std::string Name;
    const RecordKind* Kind = nullptr;
    /// An object of records keyed by name, in file order.
    Json Records;
};

/// Every content file under `dir`, sorted by path, parsed. Files with mistakes are reported
/// into `errors` and left out.
std::vector<ContentFile> ReadContentFiles(const std::filesystem::path& dir, std::vector<ContentError>& errors);

}  // namespace Bagwright::Content
