// A list of actions bound by a scene builder (what an authored button or timer invokes).
#pragma once

#include <functional>
#include <vector>

namespace Platform {

class ActionList {
public:
    using Action = std::function<void()>;

    void Add(Action action) { actions.push_back(std::move(action)); }
    void Clear() { actions.clear(); }
    bool Empty() const { return actions.empty(); }
    size_t Count() const { return actions.size(); }
    /// Calls every action in the order they were added; actions added meanwhile wait.
    void Invoke() const {
        const size_t count = actions.size();
        for (size_t i = 0; i < count && i < actions.size(); ++i) {
            Action a = actions[i];
            a();
        }
    }

private:
    std::vector<Action> actions;
};

}  // namespace Platform
