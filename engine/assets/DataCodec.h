#pragma once
// How data files write references and assets: objects by path inside the same file,
// template prototypes as {"template": name}, assets by name (see docs/data-format.md).
#include "engine/core/JsonFields.h"

namespace engine {

class Catalog;
class ObjectNames;

class DataCodec final : public ReferenceCodec {
 public:
  // Without `names` (a resource file) only templates can be referenced.
  DataCodec(Catalog& catalog, const ObjectNames* names) : catalog_(catalog), names_(names) {}

  nlohmann::json EncodeReference(Object* target) override;
  Object* DecodeReference(const nlohmann::json& value, std::string& error) override;
  nlohmann::json EncodeAsset(const std::shared_ptr<Asset>& asset) override;
  std::shared_ptr<Asset> DecodeAsset(const nlohmann::json& value, const std::type_info& type,
                                     std::string& error) override;

 private:
  Catalog& catalog_;
  const ObjectNames* names_;
};

}  // namespace engine
