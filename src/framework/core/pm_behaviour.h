// PMBehaviour: the base of every scene component the game writes. It initialises once through
// Initialize/SafeInitialize, registers its event listeners as part of that, removes them when
// destroyed, and logs through an object logger.
#pragma once

#include <memory>

#include <vector>

#include "framework/core/event_dispatcher.h"
#include "framework/core/logger.h"
#include "platform/scene/component.h"

namespace Platform {
class GameObject;
}

namespace Pellmont {

/// Forwards the logging surface to an object logger made for `Self`.
template <class Base>
class ForwardingLogger : public Base {
public:
    using Base::Base;
    using Interfaces::ILogger::LogErrorIfUnset;

    void Log(std::string_view m) override { ObjectLogger(*this).Log(m); }
    void LogWarning(std::string_view w) override { ObjectLogger(*this).LogWarning(w); }
    void LogError(std::string_view e) override { ObjectLogger(*this).LogError(e); }
    void Log(const Platform::Object* c, std::string_view m) override { ObjectLogger(*this).Log(c, m); }
    void LogWarning(const Platform::Object* c, std::string_view w) override {
        ObjectLogger(*this).LogWarning(c, w);
    }
    void LogError(const Platform::Object* c, std::string_view e) override { ObjectLogger(*this).LogError(c, e); }
    void LogFormat(std::string_view f, FormatArgs a) override { ObjectLogger(*this).LogFormat(f, a); }
    void LogWarningFormat(std::string_view f, FormatArgs a) override {
        ObjectLogger(*this).LogWarningFormat(f, a);
    }
    void LogErrorFormat(std::string_view f, FormatArgs a) override { ObjectLogger(*this).LogErrorFormat(f, a); }
    void LogFormat(const Platform::Object* c, std::string_view f, FormatArgs a) override {
        ObjectLogger(*this).LogFormat(c, f, a);
    }
    void LogWarningFormat(const Platform::Object* c, std::string_view f, FormatArgs a) override {
        ObjectLogger(*this).LogWarningFormat(c, f, a);
    }
    void LogErrorFormat(const Platform::Object* c, std::string_view f, FormatArgs a) override {
        ObjectLogger(*this).LogErrorFormat(c, f, a);
    }

    /// A new object logger bound to this object on every call.
    std::unique_ptr<Interfaces::ITypeLogger> Logger() const override {
        return std::make_unique<ObjectLogger>(*this);
    }
};

class PMBehaviourBase : public Platform::Component,
                        public Core::Interfaces::IInitializable,
                        public Interfaces::ILoggable,
                        public Interfaces::ILogger {};

class PMBehaviour : public ForwardingLogger<PMBehaviourBase> {
public:
    bool IsInitialized() const final { return isInitialized; }
    /// Runs the start-up once; later calls do nothing.
    void Initialize() override;

    static void ActivateIfInactive(Platform::GameObject& obj);
    static void DeactivateIfActive(Platform::GameObject& obj);

protected:
    /// The object's own start-up. Overrides do their work and call the base, which registers
    /// the listeners.
    virtual void SafeInitialize();
    virtual void AddEventListeners() {}
    virtual void RemoveEventListeners() {}
    /// Keeps an event subscription until this component is destroyed (when its listeners go).
    void Hold(Events::Subscription subscription) { subscriptions.push_back(std::move(subscription)); }

    /// Initialises now when enabled; a component created disabled waits for its first enable.
    void OnCreate() override;
    void OnEnable() override;
    /// Removes listeners only if initialisation ran.
    void OnDestroy() override;

    bool isInitialized = false;

private:
    std::vector<Events::Subscription> subscriptions;
};

}  // namespace Pellmont
