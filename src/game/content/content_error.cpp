// How a content mistake reads in a message.
#include "game/content/content_error.h"

#include "platform/log/quoted_text.h"

namespace Bagwright {

std::string ContentError::ToString() const {
    // Names come from the files; a newline or a direction mark in one must not split or
    // reorder the line.
    std::string text = Platform::EscapeForMessage(File) + ": ";
    if (!Record.empty()) {
        text += Platform::EscapeForMessage(Record);
        if (!Field.empty()) text += "." + Platform::EscapeForMessage(Field);
        text += ": ";
    }
    return text + Message;
}

}  // namespace Bagwright
