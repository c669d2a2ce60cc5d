// Animators: plain objects that play an animation between two values and hold the result. A
// result that is not a number means "leave the target alone". Per-run state lives here, so
// several animators may share one animation asset.
#pragma once

#include <cmath>
#include <limits>

#include <glm/glm.hpp>

#include "framework/presentation/animation_object.h"
#include "platform/loop/time.h"
#include "platform/scene/ref.h"

namespace Pellmont::Animation {

class IAnimator {
public:
    virtual ~IAnimator() = default;
    virtual bool Playing() const = 0;
    virtual void Update() = 0;
    virtual void Play(bool restart) = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
};

template <class T>
class IAnimatorOf : public virtual IAnimator {
public:
    virtual T Result() const = 0;
    virtual void SetResult(T value) = 0;
    virtual AnimationObject* Animation() const = 0;
};

class Animator : public virtual IAnimator {
public:
    bool Playing() const override { return playing; }
    void Pause() override { playing = false; }
    void Play(bool restart) override {
        if (restart) ResetValues();
        playing = true;
    }
    void Stop() override {
        playing = false;
        ResetValues();
    }
    virtual void ResetValues() {}

protected:
    bool playing = false;
};

template <class T>
class AnimatorOf : public Animator, public IAnimatorOf<T> {
public:
    T From{};
    T To{};

    AnimationObject* Animation() const override { return animation.Get(); }
    /// The first animation set resets the animator; later ones swap without a reset.
    void SetAnimation(AnimationObject* anim) {
        const bool first = !animation;
        animation = anim;
        if (first) ResetValues();
    }

    /// Ignored without an animation.
    void Play(bool restart) override {
        if (animation) Animator::Play(restart);
    }
    void Update() override {
        if (!playing) return;
        if (AnimationObject* a = animation.Get()) scalar = a->Animate(animInterpolant, scalar, Platform::Time::DeltaTime());
        ApplyScalar();
    }
    void ResetValues() override {
        Animator::ResetValues();
        animInterpolant = 0;
        scalar = 0;
    }

protected:
    virtual void ApplyScalar() = 0;

    Platform::Ref<AnimationObject> animation;
    float animInterpolant = 0;
    float scalar = 0;
};

class FloatAnimator : public AnimatorOf<float> {
public:
    FloatAnimator() { ResetValues(); }
    FloatAnimator(float from, float to, AnimationObject* anim) {
        From = from;
        To = to;
        SetAnimation(anim);
        ResetValues();
    }

    float Result() const override { return result; }
    void SetResult(float value) override { result = value; }
    /// Back to the start: the from-value, or not a number without an animation.
    void ResetValues() override {
        AnimatorOf<float>::ResetValues();
        if (animation) {
            ApplyScalar();
        } else {
            result = std::numeric_limits<float>::quiet_NaN();
        }
    }

protected:
    /// Not clamped: curves that overshoot carry the result past To.
    void ApplyScalar() override { result = From + (To - From) * scalar; }

private:
    float result = std::numeric_limits<float>::quiet_NaN();
};

/// Two float animators, one per axis.
class Vector2Animator : public Animator {
public:
    FloatAnimator X;
    FloatAnimator Y;

    Vector2Animator() { ResetValues(); }

    glm::vec2 Result() const { return result; }
    void Update() override {
        X.Update();
        Y.Update();
        UpdateResult();
    }
    void Play(bool restart) override {
        Animator::Play(restart);
        X.Play(restart);
        Y.Play(restart);
    }
    void Pause() override {
        X.Pause();
        Y.Pause();
        playing = false;
    }
    void Stop() override {
        X.Stop();
        Y.Stop();
        Animator::Stop();
    }
    /// The axes' from-values (not a number on an axis without an animation).
    void ResetValues() override {
        X.Stop();
        Y.Stop();
        UpdateResult();
    }
    virtual void UpdateResult() { result = {X.Result(), Y.Result()}; }
    /// `current` with every component of Result that is a number put in.
    glm::vec2 MergeResult(glm::vec2 current) const {
        return {std::isnan(result.x) ? current.x : result.x, std::isnan(result.y) ? current.y : result.y};
    }

private:
    glm::vec2 result{0};
};

/// Three float animators. After a reset every component is not a number until the next update.
class Vector3Animator : public Animator {
public:
    FloatAnimator X;
    FloatAnimator Y;
    FloatAnimator Z;

    Vector3Animator() { ResetValues(); }

    glm::vec3 Result() const { return result; }
    void Update() override {
        X.Update();
        Y.Update();
        Z.Update();
        result = {X.Result(), Y.Result(), Z.Result()};
    }
    void Play(bool restart) override {
        Animator::Play(restart);
        X.Play(restart);
        Y.Play(restart);
        Z.Play(restart);
    }
    void Pause() override {
        X.Pause();
        Y.Pause();
        Z.Pause();
        playing = false;
    }
    void Stop() override {
        X.Stop();
        Y.Stop();
        Z.Stop();
        Animator::Stop();
    }
    void ResetValues() override {
        X.Stop();
        Y.Stop();
        Z.Stop();
        result = glm::vec3(std::numeric_limits<float>::quiet_NaN());
    }
    glm::vec3 MergeResult(glm::vec3 current) const {
        return {std::isnan(result.x) ? current.x : result.x, std::isnan(result.y) ? current.y : result.y,
                std::isnan(result.z) ? current.z : result.z};
    }

private:
    glm::vec3 result{0};
};

}  // namespace Pellmont::Animation
