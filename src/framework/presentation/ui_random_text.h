// UIRandomText: shows one message drawn at random from its list when it starts.
#pragma once

#include <string>
#include <vector>

#include "framework/core/show_random.h"
#include "framework/presentation/text_behaviour.h"

namespace Pellmont::UI {

class UIRandomText : public TextBehaviour {
public:
    std::vector<std::string> Text{"Level complete!"};

    void SetRandomText();
    /// An entry of Text; an empty list gives an empty text and a warning.
    std::string GetRandomText();

    /// The generator of the draws (show-only, apart from the game's).
    Utility::ShowRandom& Random() { return random; }

protected:
    void SafeInitialize() override;

private:
    Utility::ShowRandom random;
};

}  // namespace Pellmont::UI
