// How a content mistake reads in a message.
#include "game/content/content_error.h"

namespace Bagwright {

std::string ContentError::ToString() const {
    std::string text = File + ": ";
    if (!Record.empty()) {
        text += Record;
        if (!Field.empty()) text += "." + Field;
        text += ": ";
    }
    return text + Message;
}

}  // namespace Bagwright
