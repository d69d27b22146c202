#pragma once
// Resource assets: shared, loaded once by name (meshes, materials, clips, sprites, fonts,
// templates and settings assets such as "Dravik Assets/Dravik_Settings").
#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace engine {

class FieldVisitor;

class Asset : public Object {
 public:
  // The kind name used in data files ("Material", "AudioClip", or a settings asset's class name).
  virtual const char* AssetKind() const = 0;
  // Editor-set values, declared once (see docs/components.md).
  virtual void Fields(FieldVisitor&) {}
};

// Shared handle to an asset, saved by name.
template <class T>
class AssetRef {
 public:
  AssetRef() = default;
  AssetRef(std::nullptr_t) {}  // NOLINT
  AssetRef(std::shared_ptr<T> asset) : asset_(std::move(asset)) {}  // NOLINT
  T* Get() const { return asset_.get(); }
  T* operator->() const { return asset_.get(); }
  T& operator*() const { return *asset_; }
  explicit operator bool() const { return asset_ != nullptr; }
  bool operator==(const AssetRef& other) const { return asset_ == other.asset_; }
  const std::shared_ptr<T>& Shared() const { return asset_; }
  void Reset(std::shared_ptr<T> asset = nullptr) { asset_ = std::move(asset); }

 private:
  std::shared_ptr<T> asset_;
};

}  // namespace engine
