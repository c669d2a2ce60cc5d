// Stepping a timed linear move by the frame time.
#include "framework/presentation/lerp_over_time.h"

#include <algorithm>

#include "platform/loop/time.h"

namespace Pellmont::Animation {

void LerpOverTime::Init(float length, float from, float to) {
    _length = length;
    _from = from;
    _to = to;
    Reset();
}

void LerpOverTime::Reset() {
    _elapsedTime = 0;
    _t = 0;
    _active = false;
    _finished = false;
    _direction = 1;
    _val = _from;
}

void LerpOverTime::Start() {
    _elapsedTime = 0;
    _t = 0;
    _direction = 1;
    _val = _from;
    _active = true;
    _finished = false;
}

void LerpOverTime::Start(float length, float from, float to) {
    _length = length;
    _from = from;
    _to = to;
    Start();
}

void LerpOverTime::Update() {
    if (!_active) return;
    const float step = Platform::Time::DeltaTime() * static_cast<float>(_direction);
    _elapsedTime = std::max(0.0f, std::min(_elapsedTime + step, _length));
    // A length of 0 or less has no fraction of its own: such a move is over at once.
    _t = _length > 0 ? std::clamp(_elapsedTime / _length, 0.0f, 1.0f) : 1.0f;
    _val = _from + (_to - _from) * std::clamp(_t, 0.0f, 1.0f);
    if (_t == 1.0f) _finished = true;
}

}  // namespace Pellmont::Animation
