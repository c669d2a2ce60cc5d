// LerpOverTime: a linear move from one float to another over a length of time, stepped once a
// frame by the frame time; it can run backwards.
#pragma once

namespace Pellmont::Animation {

class LerpOverTime {
public:
    /// Inactive at From; call Start to run it.
    LerpOverTime() { Reset(); }
    LerpOverTime(float length, float from, float to) { Init(length, from, to); }

    /// Stores the three values (length in seconds, positive), then as Reset.
    void Init(float length, float from, float to);
    /// Inactive, not finished, at From, running forwards.
    void Reset();
    /// Active from From, forwards, not finished.
    void Start();
    void Start(float length, float from, float to);
    /// One step by the frame time; call it once a frame. Once finished it stays finished and
    /// active: only Reset and Start clear it.
    void Update();
    /// Runs the other way from where it is.
    void Reverse() { _direction = -_direction; }

    float Length() const { return _length; }
    float T() const { return _t; }
    float From() const { return _from; }
    float To() const { return _to; }
    float Value() const { return _val; }
    bool Active() const { return _active; }
    bool Finished() const { return _finished; }
    int Direction() const { return _direction; }

private:
    float _elapsedTime = 0;
    float _length = 0;
    float _t = 0;
    float _from = 0;
    float _to = 0;
    float _val = 0;
    bool _active = false;
    bool _finished = false;
    int _direction = 1;
};

}  // namespace Pellmont::Animation
