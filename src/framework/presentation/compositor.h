// Compositor: lets several effects move one scene object at once while other code moves it
// too. It keeps the object's base pose, hands each effect a provider holding an additive
// offset, and once per update writes base plus every offset. Movement made by anyone else
// between two compositions is folded into the base pose.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "framework/core/pm_behaviour.h"
#include "platform/scene/ref.h"

namespace Pellmont {

struct CompositeState {
    glm::vec3 Position{0};
    glm::vec3 LocalScale{0};
    glm::quat Rotation{1, 0, 0, 0};
};

/// Which platform callback runs a composition.
enum class UpdatePhase : int { Frame = 0, LateFrame = 1, PhysicsStep = 2 };

class Compositor : public PMBehaviour {
public:
    /// One effect's offsets, and the poses they make with the base pose (world space unless
    /// named local).
    class Provider {
    public:
        explicit Provider(Compositor& parent) : parent(&parent) {}

        glm::vec3 PosOffset() const { return additive.Position; }
        void SetPosOffset(glm::vec3 v) { additive.Position = v; }
        glm::vec3 LocalScaleOffset() const { return additive.LocalScale; }
        void SetLocalScaleOffset(glm::vec3 v) { additive.LocalScale = v; }
        glm::quat RotationOffset() const { return additive.Rotation; }
        void SetRotationOffset(glm::quat q) { additive.Rotation = q; }

        glm::vec3 Position() const;
        void SetPosition(glm::vec3 v);
        glm::vec3 LocalScale() const;
        void SetLocalScale(glm::vec3 v);
        glm::quat Rotation() const;
        /// Reading Rotation afterwards gives `q` back.
        void SetRotation(glm::quat q);
        /// Relative to the object's parent; Position when there is none.
        glm::vec3 LocalPosition() const;
        void SetLocalPosition(glm::vec3 v);
        glm::quat LocalRotation() const;
        void SetLocalRotation(glm::quat q);
        glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
        glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
        /// Turns by the shortest rotation that brings Forward onto `v`.
        void SetForward(glm::vec3 v);

    private:
        friend class Compositor;
        const Platform::Transform* ParentTransform() const;

        Compositor* parent;
        CompositeState additive;
        Platform::Ref<Platform::Component> owner;
        bool owned = false;
    };

    Pellmont::UpdatePhase UpdatePhase = Pellmont::UpdatePhase::Frame;

    /// A new provider with neutral offsets that lasts as long as the compositor.
    Provider& GetProvider();
    /// A new provider that is dropped, its offsets no longer applied, once `owner` is destroyed.
    Provider& GetProvider(Platform::Component& owner);
    size_t ProviderCount() const { return providers.size(); }

    /// The base pose, without offsets.
    glm::vec3 Position() const { return currentState.Position; }
    glm::vec3 LocalScale() const { return currentState.LocalScale; }
    glm::quat Rotation() const { return currentState.Rotation; }
    CompositeState CopyCurrentState() const { return currentState; }

    /// Folds outside movement into the base pose and writes base plus the offsets.
    void Compose();

    /// The shortest rotation taking direction `from` onto direction `to`.
    static glm::quat FromToRotation(glm::vec3 from, glm::vec3 to);

protected:
    virtual glm::vec3 GetPosition() const = 0;
    virtual void SetPosition(glm::vec3 value) = 0;
    virtual glm::vec3 GetLocalScale() const = 0;
    virtual void SetLocalScale(glm::vec3 value) = 0;
    virtual glm::quat GetRotation() const = 0;
    virtual void SetRotation(glm::quat value) = 0;

    void SafeInitialize() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnFixedStep() override;

private:
    CompositeState ReadPose() const;
    void DropOrphans();

    CompositeState currentState;
    CompositeState lastState;
    std::vector<std::unique_ptr<Provider>> providers;
};

/// Reads and writes the object's world position and rotation and its local scale.
class CompositeTransform : public Compositor {
protected:
    glm::vec3 GetPosition() const override;
    void SetPosition(glm::vec3 value) override;
    glm::vec3 GetLocalScale() const override;
    void SetLocalScale(glm::vec3 value) override;
    glm::quat GetRotation() const override;
    void SetRotation(glm::quat value) override;
};

}  // namespace Pellmont
