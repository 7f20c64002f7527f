#pragma once

#include "base/array.h"
#include "base/box.h"

class _jobject;
class _jclass;

namespace kr {

/// The arguments of a Java call, each converted by its run-time type: a number, bool, character,
/// string, `JavaObject`, `JavaProxy` or `JavaRunnable`, or an array of one of these. A list that is
/// itself null stands for one null argument, as in the scripts' language.
using JavaArguments = Array<Ref<Object>>;

template <class... Values>
JavaArguments MakeJavaArguments(const Values&... values) {
  [[maybe_unused]] const auto box = []<class T>(const T& value) -> Ref<Object> {
    if constexpr (std::is_convertible_v<T, Ref<Object>>) {
      return value;
    } else {
      return BoxValue(value);
    }
  };
  return JavaArguments::Of({box(values)...});
}

/// Holds one Java object until it is disposed or dropped, and reaches its members by name. Of the
/// overloads that can take the arguments the most specific is called; numbers are never widened.
/// What Java throws arrives as a `JavaException`. Usable on any thread.
///
/// A result or field type `T` is one of those that arguments can have; `void` drops any result.
class JavaObject : public Extends<JavaObject> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.JavaObject", Module::Engine);

  /// Calls a constructor of the named class.
  JavaObject(const String& className, const JavaArguments& arguments);
  /// Takes a reference of its own to an object that is not null.
  explicit JavaObject(_jobject* reference);
  JavaObject(const JavaObject&) = delete;
  JavaObject& operator=(const JavaObject&) = delete;
  ~JavaObject() override;

  /// Lets go of the Java object. Any use after this throws.
  void Dispose();

  template <class T = void>
  T Call(const String& methodName, const JavaArguments& arguments = MakeJavaArguments()) const {
    return As<T>(Invoke(false, methodName, arguments, TypeOf<T>()));
  }
  template <class T = void>
  T CallStatic(const String& methodName,
               const JavaArguments& arguments = MakeJavaArguments()) const {
    return As<T>(Invoke(true, methodName, arguments, TypeOf<T>()));
  }

  template <class T>
  T Get(const String& fieldName) const {
    return As<T>(Read(false, fieldName, TypeOf<T>()));
  }
  template <class T>
  T GetStatic(const String& fieldName) const {
    return As<T>(Read(true, fieldName, TypeOf<T>()));
  }

  template <class T>
  void Set(const String& fieldName, const T& value) const {
    Write(false, fieldName, BoxValue(value));
  }
  template <class T>
  void SetStatic(const String& fieldName, const T& value) const {
    Write(true, fieldName, BoxValue(value));
  }

  // References for `JavaNative`, good until this object is disposed. Main thread only.
  IntPtr GetRawObject();
  IntPtr GetRawClass();

  /// The Java object's own text.
  String ToString() const override;

  /// For the bridge itself. Throws once disposed.
  _jobject* reference() const;

 protected:
  JavaObject() = default;
  void Hold(_jobject* reference);

  /// The class whose static members are reached, as a local reference.
  virtual _jclass* StaticOwner() const;

 private:
  template <class T>
  static T As(const Ref<Object>& value) {
    if constexpr (!std::is_void_v<T>) return Unbox<T>(value);
  }

  Ref<Object> Invoke(bool isStatic, const String& name, const JavaArguments& arguments,
                     const Type& result) const;
  Ref<Object> Read(bool isStatic, const String& name, const Type& type) const;
  void Write(bool isStatic, const String& name, const Ref<Object>& value) const;
  _jclass* OwnerOf(bool isStatic) const;
  _jobject* TargetOf(bool isStatic) const;

  _jobject* reference_ = nullptr;
  IntPtr rawObject_{};
  IntPtr rawClass_{};
};

}  // namespace kr
