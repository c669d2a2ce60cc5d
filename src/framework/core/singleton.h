// Single instances: lazily made plain objects (Singleton) and scene components that claim a
// static Instance when they initialise (SingletonMB).
#pragma once

#include <memory>

#include "framework/core/event_dispatcher.h"
#include "framework/core/framework_events.h"
#include "framework/core/logger.h"
#include "framework/core/pm_behaviour.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene.h"

namespace Pellmont {

template <class T>
class Singleton : public Interfaces::ILoggable {
public:
    static T& Instance() {
        thread_local T instance;
        return instance;
    }
    std::unique_ptr<Interfaces::ITypeLogger> Logger() const override {
        return std::make_unique<Pellmont::Logger>(*this);
    }
};

template <class T>
class SingletonMB : public PMBehaviour {
public:
    /// The component that claimed the instance, or null.
    static T* Instance() { return instance.Get(); }

    /// This component lost the claim to another instance and is being removed.
    bool IsDestroyed() const { return isDestroyed; }

    void Initialize() override {
        if (isInitialized) {
            LogWarning("Initialize called, but this object is already initialized!");
            return;
        }
        SetInstance();
        if (isDestroyed) return;
        SafeInitialize();
        Events::EventDispatcher::Dispatch(Events::InitializedEvent::GetEvent(*this));
        isInitialized = true;
    }

protected:
    void SafeInitialize() override {
        SetInstance();
        PMBehaviour::SafeInitialize();
    }

    /// The framework's default keeps the instance across scenes; the game's managers belong to
    /// their scene and override this.
    virtual void SetInstance() { SetInstance(true, false); }

    void SetInstance(bool persistAcrossScenes, bool destroySceneObject) {
        T* current = instance.Get();
        if (current && current != this) {
            LogWarning("There's already an instance of this singleton in the scene. Destroying self...");
            if (destroySceneObject) {
                Platform::Destroy(GetGameObject());
            } else {
                Platform::Destroy(*this);
            }
            isDestroyed = true;
            SetEnabled(false);
            return;
        }
        if (current == this) return;
        instance = Platform::Ref<T>(static_cast<T*>(this));
        if (persistAcrossScenes) GetScene().KeepAcrossLoads(GetGameObject());
    }

    void OnDestroy() override {
        PMBehaviour::OnDestroy();
        if (instance.Get() == this) instance.Reset();
    }

private:
    static inline thread_local Platform::Ref<T> instance;
    bool isDestroyed = false;
};

}  // namespace Pellmont
