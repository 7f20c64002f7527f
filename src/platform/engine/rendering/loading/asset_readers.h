#pragma once

#include "base/ref.h"

// How rendering assets are read from bundles; docs/rendering.md says how they are written. Each
// class's own source file registers its readers, so they are there wherever the class is.

namespace kr {

class AssetSource;
class EngineObject;
class Json;

/// A PNG or JPEG file, with a sprite of the whole picture as its part, or a texture's record.
Ref<EngineObject> ReadTextureFile(AssetSource& source);
Ref<Object> ReadTexture(const Json& record, AssetSource& source);

Ref<EngineObject> ReadShaderFile(AssetSource& source);
Ref<Object> ReadShader(const Json& record, AssetSource& source);

Ref<EngineObject> ReadMaterialFile(AssetSource& source);
Ref<Object> ReadMaterial(const Json& record, AssetSource& source);

Ref<Object> ReadMesh(const Json& record, AssetSource& source);

}  // namespace kr
