// MoveOnTouch: while a finger drags past the dead zone, moves its object forward through the
// compositor, faster the further the finger has dragged.
#pragma once

#include "framework/input/composite_input_behaviour.h"

namespace Pellmont {

class MoveOnTouch : public CompositeInputBehaviour {
public:
    float DeadZone = 0.1f;
    float Sensitivity = 4;
    float MinSpeed = 0.5f;
    float MaxSpeed = 2;
    float SpeedDampening = 0.5f;

    virtual float GetSpeed() const;
    float TargetSpeed() const { return targetSpeed; }
    float Speed() const { return speed; }

protected:
    void OnUpdate(float dt) override;
    void UpdateTouching(Touch touch, float dt) override;
    void OnTouchUp(Touch touch) override;

private:
    float targetSpeed = 0;
    float speed = 0;
    float speedDampVelo = 0;
};

}  // namespace Pellmont
