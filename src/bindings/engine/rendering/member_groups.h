#pragma once

#include "bindings/library/list_family.h"
#include "platform/engine/rendering/materials/shader_properties.h"

// Groups of members that several of the rendering types share.

namespace kr {

/// The elements of an array in place; none for null.
template <class T>
std::span<const T> ElementsOf(const Array<T>& array) {
  return array ? array.span() : std::span<T>();
}

/// A property that scripts read and write as an array, and whose accessors copy.
template <auto Getter, auto Setter, class T>
void ArrayProperty(Wrap<T>& w, std::string_view name) {
  using Element = typename std::decay_t<std::invoke_result_t<decltype(Getter), T&>>::value_type;
  w.Property(
      name, [](T& self) { return Array<Element>::Of((self.*Getter)()); },
      [](T& self, const Array<Element>& values) { (self.*Setter)(ElementsOf(values)); });
}

template <class T>
void DescribeEquality(Wrap<T>& w) {
  w.Method("Equals(other)", [](const T& self, const T& other) { return self == other; });
  w.Method("Equals(other)", [](const T& self, const Ref<Object>& other) {
    return other && &other->GetType() == &TypeOf<T>() && self == Unbox<T>(other);
  });
  w.Method("GetHashCode", [](const T& self) { return HashValue(self); });
  w.Operator("op_Equality(left, right)",
             [](const T& left, const T& right) { return left == right; });
  w.Operator("op_Inequality(left, right)",
             [](const T& left, const T& right) { return left != right; });
}

/// A script's own `new T()` is all zeros, which few of these records mean anything by.
template <class T>
void DescribeDefaultAndEquality(Wrap<T>& w) {
  w.Property("defaultValue", [] { return T(); });
  DescribeEquality(w);
}

/// `Key` is how the script names a property: by `int` id or by `String`.
template <class Key, class T>
void DescribePropertySetters(Wrap<T>& w) {
  w.Method("SetFloat(name, value)",
           [](T& self, Key key, float value) { self.SetFloat(key, value); });
  w.Method("SetInt(name, value)", [](T& self, Key key, int value) { self.SetInt(key, value); });
  w.Method("SetVector(name, value)",
           [](T& self, Key key, Vector4 value) { self.SetVector(key, value); });
  w.Method("SetColor(name, value)",
           [](T& self, Key key, Color value) { self.SetColor(key, value); });
  w.Method("SetMatrix(name, value)",
           [](T& self, Key key, const Matrix4x4& m) { self.SetMatrix(key, m); });
  w.Method("SetTexture(name, value)",
           [](T& self, Key key, const Ref<Texture>& t) { self.SetTexture(key, t); });
  w.Method("SetBuffer(name, value)",
           [](T& self, Key key, const Ref<GraphicsBuffer>& b) { self.SetBuffer(key, b); });
  w.Method("SetVectorArray(name, values)", [](T& self, Key key, const Array<Vector4>& values) {
    self.SetVectorArray(key, values.span());
  });
  w.Method("SetMatrixArray(name, values)", [](T& self, Key key, const Array<Matrix4x4>& values) {
    self.SetMatrixArray(key, values.span());
  });
}

}  // namespace kr
