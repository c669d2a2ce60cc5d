// UIRandomText: shows one message drawn at random from its list when it starts.
#pragma once

#include <string>
#include <vector>

#include "framework/presentation/text_behaviour.h"

namespace Pellmont::UI {

class UIRandomText : public TextBehaviour {
public:
    std::vector<std::string> Text{"Level complete!"};

    void SetRandomText();
    /// An entry of Text, drawn from the show stream; an empty list gives an empty text and a
    /// warning.
    std::string GetRandomText();

protected:
    void SafeInitialize() override;
};

}  // namespace Pellmont::UI
