#pragma once
// Field visitors that save to and load from JSON. How references and assets are written
// is left to a codec: templates copy by instance id, data files by path and name.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"

namespace engine {

class ReferenceCodec {
 public:
  virtual ~ReferenceCodec() = default;
  virtual nlohmann::json EncodeReference(Object* target) = 0;
  // Null with an empty `error` means "none".
  virtual Object* DecodeReference(const nlohmann::json& value, std::string& error) = 0;
  virtual nlohmann::json EncodeAsset(const std::shared_ptr<Asset>& asset) = 0;
  virtual std::shared_ptr<Asset> DecodeAsset(const nlohmann::json& value, const std::type_info& type,
                                             std::string& error) = 0;
};

class JsonSaveVisitor final : public FieldVisitor {
 public:
  JsonSaveVisitor(nlohmann::json& out, ReferenceCodec& codec);
  bool IsLoading() const override { return false; }
  void Value(const char* name, bool& v) override { Put(name, v); }
  void Value(const char* name, int& v) override { Put(name, v); }
  void Value(const char* name, float& v) override { Put(name, v); }
  void Value(const char* name, double& v) override { Put(name, v); }
  void Value(const char* name, std::string& v) override { Put(name, v); }
  void Value(const char* name, Vec2& v) override { Put(name, nlohmann::json::array({v.x, v.y})); }
  void Value(const char* name, Vec3& v) override { Put(name, nlohmann::json::array({v.x, v.y, v.z})); }
  void Value(const char* name, Vec4& v) override { Put(name, nlohmann::json::array({v.x, v.y, v.z, v.w})); }
  void Value(const char* name, Quat& v) override { Put(name, nlohmann::json::array({v.x, v.y, v.z, v.w})); }
  void Value(const char* name, Color& v) override { Put(name, nlohmann::json::array({v.r, v.g, v.b, v.a})); }
  void Reference(const char* name, RefSlot& slot) override;
  void AssetReference(const char* name, AssetSlot& slot) override;
  void Struct(const char* name, const std::function<void(FieldVisitor&)>& body) override;
  void Array(const char* name, size_t size, const std::function<void(size_t)>& resize,
             const std::function<void(FieldVisitor&, size_t)>& element) override;

 private:
  void Put(const char* name, nlohmann::json value);
  std::vector<nlohmann::json*> stack_;
  ReferenceCodec& codec_;
};

// Loads what is present and keeps the declared default for what is absent. Every problem
// (unknown field, value of the wrong kind, broken reference) is recorded with its path;
// the caller refuses the load when Errors() is not empty.
class JsonLoadVisitor final : public FieldVisitor {
 public:
  JsonLoadVisitor(const nlohmann::json& in, ReferenceCodec& codec, std::string path);
  bool IsLoading() const override { return true; }
  void Value(const char* name, bool& v) override;
  void Value(const char* name, int& v) override;
  void Value(const char* name, float& v) override;
  void Value(const char* name, double& v) override;
  void Value(const char* name, std::string& v) override;
  void Value(const char* name, Vec2& v) override;
  void Value(const char* name, Vec3& v) override;
  void Value(const char* name, Vec4& v) override;
  void Value(const char* name, Quat& v) override;
  void Value(const char* name, Color& v) override;
  void Reference(const char* name, RefSlot& slot) override;
  void AssetReference(const char* name, AssetSlot& slot) override;
  void Struct(const char* name, const std::function<void(FieldVisitor&)>& body) override;
  void Array(const char* name, size_t size, const std::function<void(size_t)>& resize,
             const std::function<void(FieldVisitor&, size_t)>& element) override;

  // Call after the object's Fields(): reports keys that no field declared.
  void CheckUnknownFields();
  const std::vector<std::string>& Errors() const { return errors_; }

 private:
  struct Frame {
    const nlohmann::json* node;
    std::string path;
    std::vector<std::string> visited;
    size_t index = 0;  // next element, for arrays
  };
  // The value for `name` in the current frame, or null when absent.
  const nlohmann::json* Take(const char* name, std::string& path);
  void Fail(const std::string& path, const std::string& what);
  template <size_t N>
  bool Floats(const char* name, float (&out)[N]);
  void CheckFrame(const Frame& frame);

  std::vector<Frame> stack_;
  ReferenceCodec& codec_;
  std::vector<std::string> errors_;
};

}  // namespace engine
