#pragma once

#include <span>
#include <vector>

#include "platform/engine/math/color.h"
#include "platform/engine/rendering/device/formats.h"

namespace kr {

/// One attribute of every vertex of a mesh, in the form that it was given in.
class VertexChannel {
 public:
  /// `T` is a vector or a colour.
  template <class T>
  void Assign(std::span<const T> values) {
    const bool isBytes = std::is_same_v<T, Color32>;
    Assign(isBytes ? VertexFormat::UNorm8 : VertexFormat::Float32, isBytes ? 4 : sizeof(T) / 4,
           std::as_bytes(values));
  }
  void Assign(VertexFormat format, int dimension, std::span<const std::byte> bytes);

  /// The values in any form: missing components are 0, and surplus ones are dropped.
  template <class T>
  std::vector<T> As() const {
    std::vector<T> values(count());
    for (int i = 0; i < count(); ++i) Convert(Get(i), values[i]);
    return values;
  }
  Vector4 Get(int index) const;

  /// Adds zeros or drops the last values.
  void Resize(int count) { bytes_.resize(static_cast<size_t>(count) * stride()); }

  bool empty() const { return bytes_.empty(); }
  int count() const { return static_cast<int>(bytes_.size() / stride()); }
  int stride() const { return dimension_ * (format_ == VertexFormat::Float32 ? 4 : 1); }
  VertexFormat format() const { return format_; }
  int dimension() const { return dimension_; }
  /// Which interleaved buffer of an explicit layout it belongs to.
  int stream() const { return stream_; }
  void setStream(int stream) { stream_ = stream; }
  std::span<std::byte> bytes() { return bytes_; }
  std::span<const std::byte> bytes() const { return bytes_; }

 private:
  static void Convert(Vector4 from, Vector2& to) { to = from.xy(); }
  static void Convert(Vector4 from, Vector3& to) { to = from.xyz(); }
  static void Convert(Vector4 from, Vector4& to) { to = from; }
  static void Convert(Vector4 from, Color& to) { to = Color::From(from); }
  static void Convert(Vector4 from, Color32& to) { to = Color32::From(Color::From(from)); }

  VertexFormat format_ = VertexFormat::Float32;
  int dimension_ = 3;
  int stream_ = 0;
  std::vector<std::byte> bytes_;
};

}  // namespace kr
