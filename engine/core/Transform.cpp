/*
 * Stores placement relative to the parent and derives world values on demand by walking up the
 * parent chain; nothing is cached, so a moved parent needs no invalidation of its children. World
 * setters convert to local values and pass through the local setters, which also send the change
 * notification. The hierarchy is kept on both sides, parent_ and the parent's children_, and
 * SetParent and Detach must update the two together.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include <algorithm>
#include <cmath>

namespace fe {

namespace {
// Brings an angle into [0, 360): -90 becomes 270. Values a rounding error below a full turn, such
// as 359.9997, become 0 so that they don't read as nearly 360.
float WrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 359.9995f) d = 0.0f;
    return d;
}
} // namespace

// --- hierarchy

void Transform::Detach() {
    // Only unlinks: no notification, no activation change and no adjustment of local values.
    // SetParent adds those; World::DestroyNow needs the bare unlinking.
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Besides the no-op case, this refuses a parent that lies below this transform, since a cycle
    // would make the upward walks endless.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
    GameObject* object = gameObject();
    // Activity and world placement depend on the old parent chain, so they must be read before
    // Detach.
    bool wasActive = object->ActiveInHierarchy();
    glm::vec3 worldPos = Position();
    glm::quat worldRot = Rotation();
    glm::vec3 worldScale = LossyScale();

    Detach();
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
        // The whole subtree joins the parent's scene. With a null parent it keeps the scene it
        // had.
        object->SetSceneRecursive(parent->gameObject()->OwnerScene());
    }
    OnParentChanged(worldPositionStays);
    if (worldPositionStays) {
        // These setters convert through parent_, which is already the new one, so the saved world
        // values turn into matching local ones.
        SetPosition(worldPos);
        SetRotation(worldRot);
        SetLossyScale(worldScale);
    }
    Changed();
    // Last, so that activation callbacks triggered by the move see the final parent and placement.
    object->PropagateActivation(wasActive);
}

// Looks at direct children only and returns the first match in sibling order, or null.
Transform* Transform::Find(std::string_view childName) const {
    for (Transform* child : children_)
        if (child->gameObject()->Name() == childName) return child;
    return nullptr;
}

// A root has no sibling list here and reports 0.
int Transform::SiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    // Removed first, so the index counts positions among the other siblings. In [A, B, C], moving
    // A to 1 gives [B, A, C]; an index of 9 is clamped to 2 and puts it last.
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return t;
}

// A transform counts as a child of itself. A null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

// --- Euler angles: z first, then x, then y (R = Ry * Rx * Rz)

glm::quat Transform::FromEuler(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    return glm::quat_cast(glm::eulerAngleYXZ(r.y, r.x, r.z));
}

glm::vec3 Transform::ToEuler(const glm::quat& rotation) {
    float y, x, z;
    // Extraction uses the same YXZ order as FromEuler. The angles may differ from those originally
    // set while describing the same rotation.
    glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), y, x, z);
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

glm::vec3 Transform::LocalEulerAngles() const {
    return ToEuler(localRotation_);
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(FromEuler(degrees));
}
glm::vec3 Transform::EulerAngles() const {
    return ToEuler(Rotation());
}
void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(FromEuler(degrees));
}

// --- matrices

glm::mat4 Transform::LocalMatrix() const {
    // Built as T * R * S, so a point is scaled first, then rotated, then moved.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

glm::mat4 Transform::LocalToWorld() const {
    return parent_ ? parent_->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

glm::mat4 Transform::WorldToLocal() const {
    return glm::inverse(LocalToWorld());
}

glm::vec3 Transform::Position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const glm::vec3& world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

glm::quat Transform::Rotation() const {
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const glm::quat& world) {
    // Undoes the parent's rotation on the left, the reverse of the product in Rotation().
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * world : world);
}

glm::vec3 Transform::LossyScale() const {
    return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

void Transform::SetLossyScale(const glm::vec3& world) {
    if (!parent_) {
        SetLocalScale(world);
        return;
    }
    glm::vec3 p = parent_->LossyScale();
    // Dividing by a near-zero parent scale would give infinity or NaN, so that axis takes the
    // requested value as its local scale. Otherwise a wanted 6 under a parent of 2 gives 3.
    auto safe = [](float w, float s) { return std::abs(s) < 1e-12f ? w : w / s; };
    SetLocalScale({safe(world.x, p.x), safe(world.y, p.y), safe(world.z, p.z)});
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(WorldToLocal() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& local) const {
    // Uses rotation alone, so position and scale do not affect the result and the length is kept.
    return Rotation() * local;
}
glm::vec3 Transform::Forward() const {
    return Rotation() * glm::vec3(0, 0, -1);
}
glm::vec3 Transform::Up() const {
    return Rotation() * glm::vec3(0, 1, 0);
}
glm::vec3 Transform::Right() const {
    return Rotation() * glm::vec3(1, 0, 0);
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& up) {
    glm::vec3 dir = target - Position();
    // A target at the transform's own position gives no direction to normalize; the rotation stays
    // unchanged.
    if (glm::length(dir) < 1e-6f) return;
    // quatLookAt points -z along the direction, which matches Forward().
    SetRotation(glm::quatLookAt(glm::normalize(dir), up));
}

} // namespace fe
