/*
 * Gives typed reads and writes over one record, PropertyValue, for whatever stores shader
 * properties. The setters pack their argument into its vector, its array or its resource and hand
 * it to the virtual SetProperty; the getters find the record and read the member they need,
 * whatever type it was set as. PropertySheet stores the records in two parallel vectors, where an
 * id and its value share an index, so both have to change together.
 */
#include "platform/engine/rendering/materials/shader_properties.h"

#include <algorithm>
#include <array>
#include <bit>

#include "base/arithmetic.h"
#include "base/exception.h"
#include "platform/engine/rendering/compute/graphics_buffer.h"
#include "platform/engine/rendering/textures/texture.h"

namespace kr {

namespace {

// Views the same memory without a copy, so T must consist of floats alone and the values must
// outlive the result. Two vectors of 16 bytes give 32 / 4 = 8 floats.
template <class T>
std::span<const float> AsFloats(std::span<const T> values) {
  return {reinterpret_cast<const float*>(values.data()), values.size_bytes() / sizeof(float)};
}

/// Whole groups of numbers; a rest that is too short for one is left out.
template <class T>
std::vector<T> Grouped(const std::vector<float>& numbers) {
  constexpr size_t kSize = sizeof(T) / sizeof(float);
  std::vector<T> values;
  // Ten numbers read as vectors give the groups from 0 and 4; at 8 the sum 12 exceeds 10, and the
  // last two are dropped.
  for (size_t start = 0; start + kSize <= numbers.size(); start += kSize) {
    std::array<float, kSize> group;
    std::copy_n(numbers.begin() + static_cast<ptrdiff_t>(start), kSize, group.begin());
    values.push_back(std::bit_cast<T>(group));
  }
  return values;
}

}  // namespace

bool ShaderProperties::HasPropertyOf(PropertyId id, MaterialPropertyType type) const {
  const PropertyValue* value = FindProperty(id);
  if (!value) return false;
  const auto isNumber = [](MaterialPropertyType t) {
    return t == MaterialPropertyType::Float || t == MaterialPropertyType::Int;
  };
  return value->type == type || (isNumber(value->type) && isNumber(type));
}

// Integers pass through a float here: 16777217 was already stored as 16777216 when it was set.
int ShaderProperties::GetInt(PropertyId id) const {
  return ToInt(GetFloat(id));
}

Vector4 ShaderProperties::GetVector(PropertyId id) const {
  const PropertyValue* value = FindProperty(id);
  return value ? value->vector : Vector4();
}

Matrix4x4 ShaderProperties::GetMatrix(PropertyId id) const {
  std::array<float, 16> numbers = {};
  const PropertyValue* value = FindProperty(id);
  // An array of fewer than 16 numbers gives a matrix of zeros, not a partly filled one; a longer
  // array gives its first matrix.
  if (value && value->array.size() >= numbers.size()) {
    std::copy_n(value->array.begin(), numbers.size(), numbers.begin());
  }
  return std::bit_cast<Matrix4x4>(numbers);
}

Ref<Texture> ShaderProperties::GetTexture(PropertyId id) const {
  const PropertyValue* value = FindProperty(id);
  return value ? Cast<Texture>(value->resource) : nullptr;
}

std::vector<float> ShaderProperties::GetFloatArray(PropertyId id) const {
  const PropertyValue* value = FindProperty(id);
  return value ? value->array : std::vector<float>();
}

std::vector<Vector4> ShaderProperties::GetVectorArray(PropertyId id) const {
  return Grouped<Vector4>(GetFloatArray(id));
}

std::vector<Matrix4x4> ShaderProperties::GetMatrixArray(PropertyId id) const {
  return Grouped<Matrix4x4>(GetFloatArray(id));
}

std::vector<Color> ShaderProperties::GetColorArray(PropertyId id) const {
  return Grouped<Color>(GetFloatArray(id));
}

void ShaderProperties::SetTexture(PropertyId id, const Ref<Texture>& value) {
  SetProperty(id, {.resource = value, .type = MaterialPropertyType::Texture});
}

void ShaderProperties::SetBuffer(PropertyId id, const Ref<GraphicsBuffer>& value) {
  SetProperty(id, {.resource = value, .type = MaterialPropertyType::ComputeBuffer});
}

void ShaderProperties::SetConstantBuffer(PropertyId id, const Ref<GraphicsBuffer>& value,
                                         int offset, int size) {
  if (offset != 0) throw ArgumentException("A constant buffer is read from its start.");
  // Both checks come before the write, so a call that throws leaves the old value in place. A null
  // buffer skips the range check and is stored as null.
  if (value) CheckRange(offset, size, value->byteSize());
  SetProperty(id, {.resource = value, .type = MaterialPropertyType::ConstantBuffer});
}

void ShaderProperties::SetFloatArray(PropertyId id, std::span<const float> values) {
  SetArray(id, values, MaterialPropertyType::Float);
}

void ShaderProperties::SetArray(PropertyId id, std::span<const float> numbers,
                                MaterialPropertyType type) {
  SetProperty(id, {.array = {numbers.begin(), numbers.end()}, .type = type});
}

void ShaderProperties::SetIntArray(PropertyId id, std::span<const int> values) {
  // The temporary vector lives until the call returns, and SetArray copies from it. The property
  // then counts as Float, not Int.
  SetFloatArray(id, std::vector<float>(values.begin(), values.end()));
}

void ShaderProperties::SetVectorArray(PropertyId id, std::span<const Vector4> values) {
  SetArray(id, AsFloats(values), MaterialPropertyType::Vector);
}

void ShaderProperties::SetMatrixArray(PropertyId id, std::span<const Matrix4x4> values) {
  SetArray(id, AsFloats(values), MaterialPropertyType::Matrix);
}

void ShaderProperties::SetColorArray(PropertyId id, std::span<const Color> values) {
  SetArray(id, AsFloats(values), MaterialPropertyType::Vector);
}

void PropertySheet::SetProperty(PropertyId id, PropertyValue value) {
  const size_t index = std::ranges::find(ids_, id) - ids_.begin();
  if (index == ids_.size()) {
    values_.emplace_back();
    ids_.push_back(id);
  }
  // The old value leaves in the parameter and is destroyed with it, when the sheet already holds
  // the new one.
  std::swap(values_[index], value);
}

void PropertySheet::RemoveProperty(PropertyId id) {
  const PropertyValue* value = FindProperty(id);
  if (!value) return;
  // The index has to be worked out before the erasing, which moves the later values down and makes
  // the pointer invalid.
  const auto index = value - values_.data();
  ids_.erase(ids_.begin() + index);
  values_.erase(values_.begin() + index);
}

void PropertySheet::Clear() {
  ids_.clear();
  values_.clear();
}

}  // namespace kr
