#pragma once
// Position, rotation and scale of a game object and its place in the hierarchy.
// World values are derived from the parent chain on demand and cached.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Transform;

enum class Space { World, Self };

// Told when the world pose of the transform it listens to changes (its own move, an
// ancestor's, a new parent), so that a system can index things that rarely move instead
// of checking every one of them each frame. A listener follows one transform at a time.
// Further changes before the pose or Version() is read again add nothing to what it was
// told, and are not told: a listener marks the transform for a later look, which reads it.
class TransformListener {
 public:
  virtual void OnTransformChanged() = 0;

 protected:
  TransformListener() = default;
  TransformListener(const TransformListener&) = delete;
  TransformListener& operator=(const TransformListener&) = delete;
  ~TransformListener() { StopListening(); }
  void Listen(Transform& transform);
  void StopListening();

 private:
  friend class Transform;
  Transform* listened_ = nullptr;
};

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  ~Transform();
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  Vec3 Position() const;
  void SetPosition(const Vec3& world);
  Quat Rotation() const;
  void SetRotation(const Quat& world);
  void SetPositionAndRotation(const Vec3& position, const Quat& rotation);
  Vec3 EulerAngles() const { return math::ToEuler(Rotation()); }
  void SetEulerAngles(const Vec3& degrees) { SetRotation(math::Euler(degrees)); }

  const Vec3& LocalPosition() const { return localPosition_; }
  void SetLocalPosition(const Vec3& p);
  const Quat& LocalRotation() const { return localRotation_; }
  void SetLocalRotation(const Quat& q);
  Vec3 LocalEulerAngles() const { return math::ToEuler(localRotation_); }
  void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(math::Euler(degrees)); }
  const Vec3& LocalScale() const { return localScale_; }
  void SetLocalScale(const Vec3& s);
  // World scale: the product of the scales up the chain (exact without skewing rotations).
  Vec3 LossyScale() const;

  Vec3 Forward() const { return Rotation() * math::Forward(); }
  Vec3 Right() const { return Rotation() * math::Right(); }
  Vec3 Up() const { return Rotation() * math::Up(); }
  // Turns the object so that its forward axis is `forward`.
  void SetForward(const Vec3& forward) { SetRotation(math::LookRotation(forward, math::Up())); }

  Vec3 TransformPoint(const Vec3& local) const;
  Vec3 InverseTransformPoint(const Vec3& world) const;
  Vec3 TransformDirection(const Vec3& local) const { return Rotation() * local; }
  Vec3 InverseTransformDirection(const Vec3& world) const { return math::Inverse(Rotation()) * world; }
  // Directions with scale applied.
  Vec3 TransformVector(const Vec3& local) const { return Rotation() * (LossyScale() * local); }
  Vec3 InverseTransformVector(const Vec3& world) const;
  Mat4 LocalToWorldMatrix() const;
  Mat4 WorldToLocalMatrix() const;

  void LookAt(const Vec3& worldTarget, const Vec3& worldUp = math::Up());
  void LookAt(const Transform& target, const Vec3& worldUp = math::Up()) { LookAt(target.Position(), worldUp); }
  void Rotate(const Vec3& eulerDegrees, Space space = Space::Self);
  void Rotate(const Vec3& axis, float degrees, Space space = Space::Self);
  void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
  void Translate(const Vec3& delta, Space space = Space::Self);

  Transform* Parent() const { return parent_; }
  // Refuses (and logs) a parent that would make a cycle. Returns whether it was applied.
  bool SetParent(Transform* parent, bool worldPositionStays = true);
  Transform& Root();
  bool IsChildOf(const Transform& ancestor) const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& Children() const { return children_; }
  // Child by name or "A/B" path below this one; null when absent.
  Transform* Find(std::string_view path) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  void DetachChildren();

  // Bumped on every change of this transform's world pose, including changes of an
  // ancestor, since it was last read; systems compare it to notice moves they did not make.
  uint64_t Version() const {
    MarkObserved();
    return version_;
  }

 private:
  friend class GameObject;
  friend class Scene;
  friend class TransformListener;
  friend struct ObjectLifecycle;
  void Invalidate();
  void UpdateWorld() const;
  // Notes that the version was read (or a listener joined), here and up the chain.
  void MarkObserved() const {
    for (const Transform* t = this; t != nullptr && !t->observed_; t = t->parent_) t->observed_ = true;
  }
  void RemoveChild(Transform* child);

  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  std::vector<TransformListener*> listeners_;
  Vec3 localPosition_{0.f};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1.f};
  uint64_t version_ = 0;

  // A stale pose whose version nobody has read since it went stale has nothing more to tell
  // on a further change, nor has anything below it: each change of a moving hierarchy then
  // stops at the first such transform instead of walking every descendant. Kept so that a
  // read transform's ancestors are read ones and a stale one's descendants stale ones.
  mutable bool worldDirty_ = true;
  mutable bool observed_ = false;
  mutable Vec3 worldPosition_{0.f};
  mutable Quat worldRotation_{1, 0, 0, 0};
  mutable Vec3 worldScale_{1.f};
};

}  // namespace engine
