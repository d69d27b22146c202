/*
 * Stores a local pose for each node of a tree and works out the world pose from it when asked.
 * Writes change local values and call Invalidate, which marks the node and its subtree dirty and
 * tells listeners; reads call UpdateWorld, which brings the ancestors up to date first.
 * World-space setters convert to the parent's space and store the result as local values. Parent
 * and child pointers do not own, and SetParent keeps both sides in step.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void TransformListener::Listen(Transform& transform) {
  if (listened_ == &transform) return;
  StopListening();
  listened_ = &transform;
  // The list entry and listened_ change together: StopListening uses one to remove the other.
  transform.listeners_.push_back(this);
  transform.MarkObserved();
}

void TransformListener::StopListening() {
  if (listened_ == nullptr) return;
  std::erase(listened_->listeners_, this);
  listened_ = nullptr;
}

Transform::~Transform() {
  // Clears the back pointers, so a listener that outlives this transform does not reach into it
  // from StopListening.
  for (TransformListener* listener : listeners_) listener->listened_ = nullptr;
}

void Transform::Invalidate() {
  // A dirty node not marked observed stops the walk, so repeated writes between reads stay cheap.
  // This relies on no clean node having a dirty parent, which holds because UpdateWorld cleans the
  // parent first.
  if (worldDirty_ && !observed_) return;
  worldDirty_ = true;
  observed_ = false;
  ++version_;
  for (TransformListener* listener : listeners_) listener->OnTransformChanged();
  for (Transform* child : children_) child->Invalidate();
}

void Transform::UpdateWorld() const {
  if (!worldDirty_) return;
  if (parent_ == nullptr) {
    worldPosition_ = localPosition_;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  } else {
    parent_->UpdateWorld();
    worldRotation_ = math::Normalize(parent_->worldRotation_ * localRotation_);
    worldScale_ = parent_->worldScale_ * localScale_;
    // Scale, then rotate, then offset: with an unrotated parent at x 10 and scale 2, local x 3
    // lands at 10 + 2 * 3 = 16.
    worldPosition_ = parent_->worldPosition_ + parent_->worldRotation_ * (parent_->worldScale_ * localPosition_);
  }
  worldDirty_ = false;
}

Vec3 Transform::Position() const {
  UpdateWorld();
  return worldPosition_;
}

Quat Transform::Rotation() const {
  UpdateWorld();
  return worldRotation_;
}

Vec3 Transform::LossyScale() const {
  // The scale alone, from the parent's: a physics write-back reads it just before it
  // replaces this pose, so working out the rest of the stale pose would be thrown away.
  if (!worldDirty_) return worldScale_;
  // The node stays dirty on these paths, since its position and rotation are still stale.
  if (parent_ == nullptr) return localScale_;
  parent_->UpdateWorld();
  return parent_->worldScale_ * localScale_;
}

namespace {
// An axis with zero scale gives 0 instead of infinity or NaN: (6, 5, 8) by (2, 0, 4) is (3, 0, 2).
Vec3 SafeDivide(const Vec3& v, const Vec3& s) {
  return {s.x != 0.f ? v.x / s.x : 0.f, s.y != 0.f ? v.y / s.y : 0.f, s.z != 0.f ? v.z / s.z : 0.f};
}
}  // namespace

void Transform::SetPosition(const Vec3& world) {
  if (parent_ == nullptr) {
    SetLocalPosition(world);
    return;
  }
  SetLocalPosition(parent_->InverseTransformPoint(world));
}

void Transform::SetRotation(const Quat& world) {
  if (parent_ == nullptr) {
    SetLocalRotation(world);
    return;
  }
  // World rotation is parent * local, so the parent's inverse goes on the left.
  SetLocalRotation(math::Inverse(parent_->Rotation()) * world);
}

void Transform::SetPositionAndRotation(const Vec3& position, const Quat& rotation) {
  // One walk over the children for both, as a physics write-back of a skeleton does it
  // for every bone.
  Quat local = rotation;
  Vec3 at = position;
  if (parent_ != nullptr) {
    parent_->UpdateWorld();
    const Quat inverse = math::Inverse(parent_->worldRotation_);
    local = inverse * rotation;
    at = SafeDivide(inverse * (position - parent_->worldPosition_), parent_->worldScale_);
  }
  // The two halves are judged apart: a bad position is dropped while a good rotation is still
  // applied, and the reverse.
  const bool rotationOk = math::IsFinite(local), positionOk = math::IsFinite(at);
  if (!rotationOk) Log::Warning(Str("Ignored a non-finite rotation for '", owner_.Name(), "'"));
  if (!positionOk) Log::Warning(Str("Ignored a non-finite position for '", owner_.Name(), "'"));
  if (rotationOk) localRotation_ = math::Normalize(local);
  if (positionOk) localPosition_ = at;
  if (rotationOk || positionOk) Invalidate();
}

void Transform::SetLocalPosition(const Vec3& p) {
  // A NaN stored here would spread to every descendant through UpdateWorld, so the old value is
  // kept.
  if (!math::IsFinite(p)) {
    Log::Warning(Str("Ignored a non-finite position for '", owner_.Name(), "'"));
    return;
  }
  localPosition_ = p;
  Invalidate();
}

void Transform::SetLocalRotation(const Quat& q) {
  if (!math::IsFinite(q)) {
    Log::Warning(Str("Ignored a non-finite rotation for '", owner_.Name(), "'"));
    return;
  }
  localRotation_ = math::Normalize(q);
  Invalidate();
}

void Transform::SetLocalScale(const Vec3& s) {
  if (!math::IsFinite(s)) return;
  localScale_ = s;
  Invalidate();
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
  UpdateWorld();
  return worldPosition_ + worldRotation_ * (worldScale_ * local);
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
  UpdateWorld();
  // Undoes TransformPoint in reverse order: offset, rotation, then scale.
  return SafeDivide(math::Inverse(worldRotation_) * (world - worldPosition_), worldScale_);
}

Vec3 Transform::InverseTransformVector(const Vec3& world) const {
  UpdateWorld();
  return SafeDivide(math::Inverse(worldRotation_) * world, worldScale_);
}

Mat4 Transform::LocalToWorldMatrix() const {
  UpdateWorld();
  Mat4 m = glm::mat4_cast(worldRotation_);
  // Scaling the first three columns equals multiplying by a scale matrix on the right, so points
  // are scaled before they are rotated.
  m[0] *= worldScale_.x;
  m[1] *= worldScale_.y;
  m[2] *= worldScale_.z;
  m[3] = Vec4(worldPosition_, 1.f);
  return m;
}

Mat4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

void Transform::LookAt(const Vec3& worldTarget, const Vec3& worldUp) {
  const Vec3 dir = worldTarget - Position();
  // The limit is on the squared length, so a target closer than 1e-6 gives no usable direction and
  // the rotation stays.
  if (math::SqrMagnitude(dir) < 1e-12f) return;
  SetRotation(math::LookRotation(dir, worldUp));
}

void Transform::Rotate(const Vec3& eulerDegrees, Space space) {
  const Quat q = math::Euler(eulerDegrees);
  if (space == Space::Self) {
    // Multiplying on the right turns about the node's own axes; the world case multiplies on the
    // left, which turns about the world's.
    SetLocalRotation(localRotation_ * q);
  } else {
    SetRotation(q * Rotation());
  }
}

void Transform::Rotate(const Vec3& axis, float degrees, Space space) {
  if (space == Space::Self) {
    SetLocalRotation(localRotation_ * math::AngleAxis(degrees, axis));
  } else {
    SetRotation(math::AngleAxis(degrees, axis) * Rotation());
  }
}

void Transform::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
  const Quat q = math::AngleAxis(degrees, axis);
  // Turns the offset from the point: at (1, 0, 0), 180 degrees about y through the origin gives
  // (-1, 0, 0).
  SetPosition(point + q * (Position() - point));
  SetRotation(q * Rotation());
}

void Transform::Translate(const Vec3& delta, Space space) {
  SetPosition(Position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

bool Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return true;
  // Walks up from the new parent. Meeting this node means the parent is the node itself or lies
  // below it, and a cycle would make the upward walks endless.
  for (Transform* t = parent; t != nullptr; t = t->parent_) {
    if (t == this) {
      Log::Error(Str("Refused to parent '", owner_.Name(), "' under '", parent->owner_.Name(),
                     "': it would make a cycle"));
      return false;
    }
  }
  // Read before parent_ changes, while the old chain still gives the old pose. Position also
  // leaves this node clean, so the Invalidate below is not cut short.
  const Vec3 worldPos = Position();
  const Quat worldRot = Rotation();
  const Vec3 worldScale = LossyScale();
  if (parent_ != nullptr) parent_->RemoveChild(this);
  parent_ = parent;
  if (parent_ != nullptr) parent_->children_.push_back(this);
  // Otherwise the local values stay and the node moves with its new parent. When kept, world x 10
  // under an unrotated parent at x 4 with scale 2 becomes local x 3.
  if (worldPositionStays) {
    if (parent_ == nullptr) {
      localPosition_ = worldPos;
      localRotation_ = worldRot;
      localScale_ = worldScale;
    } else {
      localRotation_ = math::Normalize(math::Inverse(parent_->Rotation()) * worldRot);
      localPosition_ = parent_->InverseTransformPoint(worldPos);
      localScale_ = SafeDivide(worldScale, parent_->LossyScale());
    }
  }
  Invalidate();
  // Comes after the links and pose are final, so the owner sees the new state.
  owner_.OnParentChanged();
  return true;
}

void Transform::RemoveChild(Transform* child) { std::erase(children_, child); }

Transform& Transform::Root() {
  Transform* t = this;
  while (t->parent_ != nullptr) t = t->parent_;
  return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t != nullptr; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children_[index];
}

// An empty path returns this node, and empty parts are skipped, so "/a//b/" means "a/b". The first
// child with a matching name is taken without going back: if it lacks the next part the result is
// null, even when a later child of the same name has it.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (part.empty()) continue;
    const Transform* next = nullptr;
    for (const Transform* child : current->children_) {
      if (child->owner_.Name() == part) {
        next = child;
        break;
      }
    }
    if (next == nullptr) return nullptr;
    current = next;
  }
  return const_cast<Transform*>(current);
}

int Transform::SiblingIndex() const {
  if (parent_ == nullptr) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  // Clamped after the removal, so the index counts the other siblings: in A, B, C, moving A to 1
  // gives B, A, C. SetAsLastSibling passes 3 there, which becomes 2.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  if (parent_ != nullptr) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

void Transform::DetachChildren() {
  // A copy, because SetParent erases each child from children_ during the loop.
  const auto children = children_;
  for (Transform* child : children) child->SetParent(nullptr, true);
}

}  // namespace engine
