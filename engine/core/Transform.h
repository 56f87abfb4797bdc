#pragma once
// Position, rotation and scale of a game object relative to its parent, and the hierarchy itself.
// Rotations are quaternions; Euler angles are in degrees, applied z, then x, then y.
// Forward is -z, up is +y, right is +x (the camera looks down its forward axis).

#include "engine/core/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string_view>
#include <vector>

namespace fe {

class Transform : public Component {
public:
    // --- hierarchy
    Transform* Parent() const { return parent_; }
    // worldPositionStays keeps the world placement; otherwise the local values are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(index); }
    Transform* Find(std::string_view childName) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    Transform* Root();
    bool IsChildOf(const Transform* ancestor) const;

    // --- local placement
    const glm::vec3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& p) {
        localPosition_ = p;
        Changed();
    }
    const glm::quat& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& r) {
        localRotation_ = glm::normalize(r);
        Changed();
    }
    const glm::vec3& LocalScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& s) {
        localScale_ = s;
        Changed();
    }
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    // --- world placement
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    // World scale ignoring skew from rotated non-uniform parents.
    glm::vec3 LossyScale() const;
    void SetLossyScale(const glm::vec3& world);

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorld() const;
    glm::mat4 WorldToLocal() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;
    glm::vec3 Forward() const;
    glm::vec3 Up() const;
    glm::vec3 Right() const;
    void LookAt(const glm::vec3& target, const glm::vec3& up = {0, 1, 0});

    static glm::quat FromEuler(const glm::vec3& degrees);
    static glm::vec3 ToEuler(const glm::quat& rotation);

protected:
    // Called after this transform's own placement or parent changed (rect transforms re-lay out).
    virtual void OnTransformChanged() {}
    // Called inside SetParent once the new parent is set, before any world placement is restored.
    virtual void OnParentChanged(bool /*worldPositionStays*/) {}

private:
    friend class World;
    void Changed() { OnTransformChanged(); }
    void Detach();

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
};

} // namespace fe
