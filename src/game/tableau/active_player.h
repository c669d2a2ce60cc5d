// The player the tableau acts for. The turn keeper lives above the tableau, so it registers
// itself here; the tableau only asks.
#pragma once

#include "platform/scene/ref.h"

namespace Bagwright {

namespace Data {
class Player;
}

class ActivePlayerSource {
public:
    virtual ~ActivePlayerSource() = default;
    virtual Data::Player* ActivePlayer() const = 0;

    /// Makes `source` the one asked; held as a reference, so a source that is gone answers no
    /// one without unregistering.
    static void Register(const ActivePlayerSource& source) { current = &source; }
    /// Forgets `source` if it is the registered one.
    static void Unregister(const ActivePlayerSource& source) {
        if (current.Get() == &source) current.Reset();
    }
    static const ActivePlayerSource* Current() { return current.Get(); }

private:
    static inline thread_local Platform::Ref<const ActivePlayerSource> current;
};

/// The registered source's active player; null without a source or an active player.
Data::Player* ActivePlayer();

}  // namespace Bagwright
