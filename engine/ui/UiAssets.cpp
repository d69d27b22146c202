/*
 * Registers a loader that reads a picture file, decodes it into a texture and wraps that in a
 * sprite. A failed read or decode returns null, with the reason left to the error string.
 */
#include "engine/ui/UiAssets.h"

#include "engine/assets/AssetLoaders.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/ContentSource.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

std::shared_ptr<Sprite> LoadSprite(const AssetFile& file, std::string& error) {
  std::string bytes;
  if (!file.source.Read(file.relative, bytes, error)) return nullptr;
  auto texture = Texture::Decode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()},
                                 file.source.Describe(file.relative), error, &file.catalog.Budget());
  if (!texture) return nullptr;
  // Named before the move below, which hands the texture to the sprite.
  texture->SetName(file.name);
  auto sprite = Sprite::Create(std::move(texture));
  sprite->SetName(file.name);
  return sprite;
}

}  // namespace

void UiAssets::Register() { AssetLoaders::Register<Sprite>("Sprite", "sprites", {".png"}, &LoadSprite); }

}  // namespace engine
