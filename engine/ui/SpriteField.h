#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/AssetDatabase.h"
#include "engine/core/FieldCodec.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

// A sprite field: a PNG file under the assets folder, the whole image as the sprite.
template <>
struct engine::FieldCodec<std::shared_ptr<engine::Sprite>> {
  static std::string TypeName() { return "sprite"; }
  static void Read(const FieldReader& fields, std::string_view name, std::shared_ptr<Sprite>& out,
                   ObjectReadContext& context) {
    std::string file;
    if (!fields.Read(name, file) || file.empty()) return;
    out = Sprite::Create(Texture::Load(context.Assets().Root() / file));
  }
};
