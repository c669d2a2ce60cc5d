// CoachFollower: plays the guided first game by doing what its coach points at, through the
// robot's finger alone: a tap on the ringed control, a drag of the held card onto the ringed
// spot. It knows nothing of the lessons; when the coach stops pointing at anything that works,
// it gives up naming the step it was on.
#pragma once

#include <string>

#include "app/robot/robot.h"

namespace Bagwright {

struct CoachFollowerResult {
    bool finished = false;
    /// When not finished: the step shown last (or "no step") and why it went no further.
    std::string step;
    std::string why;
    int frames = 0;
};

class CoachFollower {
public:
    explicit CoachFollower(Robot& robot, int stallFrames = 1800) : robot(robot), stallFrames(stallFrames) {}

    /// From the title: Learn to play (on the title, else in the help), then every step to
    /// the title again.
    CoachFollowerResult Play();
    /// Does what the coach's current step asks, once; false when there was nothing to do yet.
    bool Act();
    /// The coach's step shown now; empty when none is.
    std::string Step() const;
    /// Why the last action could not be taken; empty when it could.
    const std::string& Why() const { return why; }

private:
    bool Start();
    bool DragHeldCardTo(glm::vec3 world);

    Robot& robot;
    int stallFrames;
    std::string why;
    bool lastStepDone = false;
};

}  // namespace Bagwright
