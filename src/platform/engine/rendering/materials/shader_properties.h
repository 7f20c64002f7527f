#pragma once

#include <span>
#include <vector>

#include "base/ref.h"
#include "base/type_decl.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/matrix4x4.h"
#include "platform/engine/rendering/materials/property_id.h"

namespace kr {

class GraphicsBuffer;
class Texture;

/// How a property was last set. Integers are kept as floats, exact up to 2^24.
enum class MaterialPropertyType {
  Float,
  Int,
  Vector,
  Matrix,
  Texture,
  ConstantBuffer,
  ComputeBuffer
};

constexpr TypeDecl DeclareType(MaterialPropertyType) {
  return DeclareEnum("Engine.MaterialPropertyType", Module::Engine, 6);
}

/// What a shader property holds: up to four numbers, more than that, or a texture or buffer.
struct PropertyValue {
  std::span<const float> numbers() const {
    return array.empty() ? std::span<const float>(&vector.x, 4) : array;
  }

  Vector4 vector;
  std::vector<float> array;
  Ref<Object> resource;
  MaterialPropertyType type = MaterialPropertyType::Vector;
};

/// Typed access for everything that holds shader properties. A property is named by its text or
/// by its id; one that is missing reads as zero or null.
class ShaderProperties {
 public:
  virtual const PropertyValue* FindProperty(PropertyId id) const = 0;
  virtual void SetProperty(PropertyId id, PropertyValue value) = 0;

  bool HasProperty(PropertyId id) const { return FindProperty(id) != nullptr; }
  /// Whether the property was set as this type. Floats and integers count as each other, since
  /// either reads the other; colours are vectors.
  bool HasPropertyOf(PropertyId id, MaterialPropertyType type) const;

  float GetFloat(PropertyId id) const { return GetVector(id).x; }
  int GetInt(PropertyId id) const;
  int GetInteger(PropertyId id) const { return GetInt(id); }
  Vector4 GetVector(PropertyId id) const;
  Color GetColor(PropertyId id) const { return Color::From(GetVector(id)); }
  Matrix4x4 GetMatrix(PropertyId id) const;
  Ref<Texture> GetTexture(PropertyId id) const;
  /// Empty unless the property holds an array; a matrix is 16 numbers and a vector 4.
  std::vector<float> GetFloatArray(PropertyId id) const;
  std::vector<Vector4> GetVectorArray(PropertyId id) const;
  std::vector<Matrix4x4> GetMatrixArray(PropertyId id) const;
  std::vector<Color> GetColorArray(PropertyId id) const;

  void SetFloat(PropertyId id, float value) {
    SetProperty(id, {.vector = {value}, .type = MaterialPropertyType::Float});
  }
  void SetInt(PropertyId id, int value) { SetInteger(id, value); }
  void SetInteger(PropertyId id, int value) {
    SetProperty(id, {.vector = {static_cast<float>(value)}, .type = MaterialPropertyType::Int});
  }
  void SetVector(PropertyId id, Vector4 value) { SetProperty(id, {value}); }
  void SetColor(PropertyId id, Color value) { SetVector(id, value.ToVector4()); }
  void SetMatrix(PropertyId id, const Matrix4x4& value) { SetMatrixArray(id, {&value, 1}); }
  void SetTexture(PropertyId id, const Ref<Texture>& value);
  void SetBuffer(PropertyId id, const Ref<GraphicsBuffer>& value);
  /// A buffer that the shader reads through a block, from its start. A range that does not
  /// begin at the start, or that reaches past the end, throws.
  void SetConstantBuffer(PropertyId id, const Ref<GraphicsBuffer>& value, int offset, int size);

  void SetFloatArray(PropertyId id, std::span<const float> values);
  void SetIntArray(PropertyId id, std::span<const int> values);
  void SetVectorArray(PropertyId id, std::span<const Vector4> values);
  void SetMatrixArray(PropertyId id, std::span<const Matrix4x4> values);
  void SetColorArray(PropertyId id, std::span<const Color> values);

 protected:
  ~ShaderProperties() = default;

 private:
  void SetArray(PropertyId id, std::span<const float> numbers, MaterialPropertyType type);
};

/// The properties that have been set. There are few, so they are searched one by one.
class PropertySheet : public ShaderProperties {
 public:
  const PropertyValue* FindProperty(PropertyId id) const final {
    for (size_t i = 0; i < ids_.size(); ++i) {
      if (ids_[i] == id) return &values_[i];
    }
    return nullptr;
  }
  void SetProperty(PropertyId id, PropertyValue value) final;

  const std::vector<PropertyId>& ids() const { return ids_; }
  bool isEmpty() const { return ids_.empty(); }
  void RemoveProperty(PropertyId id);
  void Clear();

 private:
  std::vector<PropertyId> ids_;
  std::vector<PropertyValue> values_;
};

}  // namespace kr
