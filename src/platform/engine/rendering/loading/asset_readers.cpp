/*
 * Builds textures, shaders, materials and meshes from asset files or from JSON records. The file
 * readers take the source's bytes or its parsed JSON and, where the file is a record, pass it on
 * to the matching record reader. Nested values and references to other assets go back through
 * `AssetSource::Read`. Content that contradicts itself, such as pixels that do not fit their size,
 * ends in an `InvalidDataException`.
 */
#include "platform/engine/rendering/loading/asset_readers.h"

#include "base/array.h"
#include "base/checks.h"
#include "base/exception.h"
#include "platform/engine/assets/asset_source.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/engine/rendering/textures/sprite.h"

namespace kr {

namespace {

// An entry left out of a record is null and reads as an empty list, so callers need not check for
// optional arrays.
template <class T>
std::vector<T> ReadAll(const Json& list, AssetSource& source) {
  return list.isNull() ? std::vector<T>() : source.Read<Array<T>>(list).ToVector();
}

PixelImage ReadTexels(const Json& record, AssetSource& source) {
  // A referenced image takes precedence, and the record's own format, size and pixels are then not
  // read.
  if (!record["image"].isNull()) {
    const auto picture = source.Read<Ref<Texture2D>>(record["image"]);
    if (!picture) throw InvalidDataException("Its image is missing.");
    return picture->image();
  }
  const std::vector<Color> colors = ReadAll<Color>(record["pixels"], source);
  const int width = record["width"].AsInt(1);
  const int height = record["height"].AsInt(1);
  // Multiplied in 64 bits, because 65536 by 65536 would overflow an int and could wrap to 0, which
  // would match an empty pixel list. A record with one colour and no size passes as 1 by 1.
  if (int64_t{width} * height != std::ssize(colors)) {
    throw InvalidDataException("Its pixels do not match its size.");
  }
  PixelImage image(source.Read(record["format"], PixelFormat::RGBA8), width, height);
  for (int i = 0; i < image.pixelCount(); ++i) image.Set(i, colors[i]);
  return image;
}

/// A shader that `Shader::Find` knows by that name, or else a reference like any other.
Ref<Shader> ReadShaderOf(const Json& record, AssetSource& source) {
  const Json shader = record["shader"];
  const Ref<Shader> named = shader.isText() ? Shader::Find(shader.AsText()) : nullptr;
  return named ? named : source.Read<Ref<Shader>>(shader);
}

// The JSON type decides what the property becomes: text or an object gives a texture, a plain
// number a single value, and an array a vector or a list of numbers.
PropertyValue ReadProperty(const Json& value, AssetSource& source) {
  if (value.isText()) return {.resource = source.Read<Ref<Texture>>(value)};
  if (value.isObject()) return {.resource = source.Read<Ref<Texture2D>>(value)};
  if (!value.isArray()) return {{value.AsFloat()}};

  std::vector<float> numbers = ReadAll<float>(value, source);
  // Up to four numbers become a vector filled up with zeros, so [1, 0.5] reads as 1, 0.5, 0, 0.
  // Five or more stay an array of their own length.
  if (numbers.size() > 4) return {.array = std::move(numbers)};
  numbers.resize(4);
  return {{numbers[0], numbers[1], numbers[2], numbers[3]}};
}

Ref<Mesh> ReadPrimitive(std::string_view name) {
  if (name == "Quad") return Mesh::CreateQuad();
  if (name == "Cube") return Mesh::CreateCube();
  throw InvalidDataException("The only primitives are Quad and Cube.");
}

/// Every sub-mesh's indices go in at once: setting them one sub-mesh at a time repacks all the
/// others each time, and a record of many small sub-meshes would keep the loader busy for seconds.
void ReadTriangles(Mesh& mesh, const Json& record, AssetSource& source) {
  // Without sub-meshes the record's one triangle list is treated as a single sub-mesh, so both
  // forms share the loop below.
  const std::vector<Json> lists =
      record["subMeshes"].isNull() ? std::vector{record["triangles"]} : record["subMeshes"].items();
  std::vector<uint32_t> indices;
  std::vector<SubMeshDescriptor> runs;
  for (const Json& list : lists) {
    const std::vector<int> corners = ReadAll<int>(list, source);
    if (corners.size() % 3 != 0) throw InvalidDataException("Triangles need three indices each.");
    // Each run starts where the indices gathered so far end, so it must be noted before its own
    // are appended. Lists of 6 and 3 indices give runs that start at 0 and 6.
    runs.push_back({.indexStart = static_cast<int>(indices.size()),
                    .indexCount = static_cast<int>(corners.size())});
    indices.insert(indices.end(), corners.begin(), corners.end());
  }
  const auto count = static_cast<int>(CheckCount(std::ssize(indices), sizeof(uint32_t)));
  // The buffer is sized, then filled, and only then divided into sub-meshes, whose ranges refer to
  // indices that are already there.
  mesh.SetIndexBufferParams(count, IndexFormat::UInt32);
  mesh.SetIndexBufferData(indices, 0, 0, count);
  mesh.SetSubMeshes(runs);
}

}  // namespace

Ref<EngineObject> ReadTextureFile(AssetSource& source) {
  const std::string_view bytes = source.bytes();
  // The first byte tells the two kinds apart: a record opens with a brace, while a PNG starts with
  // 0x89 and a JPEG with 0xFF.
  const Ref<Texture2D> texture =
      bytes.starts_with('{') ? Cast<Texture2D>(ReadTexture(source.json(), source))
                             : New<Texture2D>(PixelImage::Decode(
                                   {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}));

  // For "art/hero.idle.png" the sprite is named "hero.idle". Without a slash `rfind` gives `npos`,
  // and adding 1 wraps it to 0, so the whole path is taken. Without a dot the whole file name
  // stays.
  const std::string_view file = source.path().substr(source.path().rfind('/') + 1);
  const Ref<Sprite> whole = Sprite::Create(texture, Rect{0, 0, static_cast<float>(texture->width()),
                                                         static_cast<float>(texture->height())});
  whole->setName(file.substr(0, file.rfind('.')));
  source.AddPart(whole);
  return texture;
}

Ref<Object> ReadTexture(const Json& record, AssetSource& source) {
  const auto texture = New<Texture2D>(ReadTexels(record, source), record["mipmaps"].AsBool());
  // The texture's current setting is passed as the fallback, so a record without this entry leaves
  // it as it was.
  texture->setFilterMode(source.Read(record["filterMode"], texture->filterMode()));
  texture->setWrapMode(source.Read(record["wrapMode"], texture->wrapMode()));
  return texture;
}

Ref<EngineObject> ReadShaderFile(AssetSource& source) {
  return Shader::Parse(source.bytes());
}

Ref<Object> ReadShader(const Json& record, AssetSource&) {
  std::string text;
  // Each line gets its line break back. Without it a preprocessor directive or a line comment
  // would swallow the line after it.
  for (const Json& line : record["lines"].items()) text.append(line.AsText()).push_back('\n');
  return Shader::Parse(text);
}

Ref<EngineObject> ReadMaterialFile(AssetSource& source) {
  return Cast<EngineObject>(ReadMaterial(source.json(), source));
}

Ref<Object> ReadMaterial(const Json& record, AssetSource& source) {
  const Ref<Material> material = New<Material>();
  material->setShader(ReadShaderOf(record, source));
  material->setRenderQueue(record["renderQueue"].AsInt(-1));
  for (const auto& [name, value] : record["properties"].members()) {
    material->SetProperty(name, ReadProperty(value, source));
  }
  for (const Json& keyword : record["keywords"].items()) material->EnableKeyword(keyword.AsText());
  for (const auto& [tag, value] : record["tags"].members()) {
    material->SetOverrideTag(std::string(tag), std::string(value.AsText()));
  }
  return material;
}

Ref<Object> ReadMesh(const Json& record, AssetSource& source) {
  // A named primitive stands for the whole mesh, and nothing else in the record is read.
  if (record["primitive"].isText()) return ReadPrimitive(record["primitive"].AsText());

  const Ref<Mesh> mesh = New<Mesh>();
  // The vertices go in before the arrays that run parallel to them, and the triangles last, as
  // their indices point into the vertices.
  mesh->SetVertices(ReadAll<Vector3>(record["vertices"], source));
  mesh->SetNormals(ReadAll<Vector3>(record["normals"], source));
  mesh->SetTangents(ReadAll<Vector4>(record["tangents"], source));
  mesh->SetColors(ReadAll<Color>(record["colors"], source));
  mesh->SetUvs(0, ReadAll<Vector2>(record["uv"], source));
  mesh->SetUvs(1, ReadAll<Vector2>(record["lightmapUv"], source));
  mesh->SetBoneWeights(ReadAll<BoneWeight>(record["boneWeights"], source));
  mesh->SetBindPoses(ReadAll<Matrix4x4>(record["bindPoses"], source));
  ReadTriangles(*mesh, record, source);
  return mesh;
}

}  // namespace kr
