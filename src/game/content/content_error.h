// ContentError: one mistake found in the content files, naming the file, the record and the
// field, and saying what was expected and what was found.
#pragma once

#include <string>

namespace Bagwright {

struct ContentError {
    /// The file (or folder) as found under the content folder given to the loader.
    std::string File;
    /// The record's name; empty for a mistake in the file as a whole.
    std::string Record;
    /// The field path inside the record ("bag.contents[2].position"); empty for the record as
    /// a whole.
    std::string Field;
    /// "expected ..., found ...".
    std::string Message;

    /// "FILE: RECORD.FIELD: MESSAGE", leaving out the parts that are empty.
    std::string ToString() const;
};

}  // namespace Bagwright
