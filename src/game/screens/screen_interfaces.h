// What screen components do when their screen is shown, hidden, or left by a forward change.
#pragma once

namespace Bagwright {

/// Refreshes everything the component displays from the live game data.
class IUpdatableScreen {
public:
    virtual ~IUpdatableScreen() = default;
    virtual void UpdateUI() = 0;
};

/// Stops the component's own per-frame activity when its screen is hidden.
class IDisableableScreen {
public:
    virtual ~IDisableableScreen() = default;
    virtual void DisableScreen() = 0;
};

/// Plays an exit animation on a forward change and disables its own canvas when done.
class IAnimatedTransition {
public:
    virtual ~IAnimatedTransition() = default;
    virtual void StartAnimation() = 0;
};

}  // namespace Bagwright
