#pragma once

#include <jni.h>
#include <pthread.h>

namespace kr::jni {

/// The running virtual machine, and the classes and methods that the bridge itself calls.
/// It lasts until the process ends, since a process cannot start a second one.
class Runtime {
 public:
  /// Starts the machine on the first call. Throws if it cannot be started.
  static const Runtime& Get();

  /// The calling thread's environment, which the first call on a thread creates.
  JNIEnv& Attach() const;
  /// Null while the calling thread is not attached. Starts nothing.
  static JNIEnv* AttachedEnvironment();

  /// The class of the primitive type with that letter.
  jclass PrimitiveClass(char kind) const;
  /// The letter of the primitive that `object` is a box of, or 'L' for any other object.
  char BoxKind(JNIEnv& env, jobject object) const;

  jclass objectClass;
  jclass classClass;
  jclass stringClass;
  jclass throwableClass;
  jclass runnableClass;
  jclass reflectedMemberClass;
  jclass reflectedFieldClass;
  jclass reflectedConstructorClass;
  jclass arrayClass;
  jclass membersClass;
  jclass callbackClass;

  jmethodID toString;
  jmethodID getComponentType;
  jmethodID getModifiers;
  jmethodID newArray;
  jmethodID findMethod;
  jmethodID findField;
  jmethodID idOf;
  jmethodID typesOf;
  jmethodID kindOf;
  jmethodID fit;
  jmethodID signature;
  jmethodID bitsOf;
  jmethodID box;
  jmethodID createCallback;
  jmethodID callbackIdOf;

 private:
  Runtime();
  void Start();
  void LookUpClasses(JNIEnv& env);
  void LookUpMethods(JNIEnv& env);

  JavaVM* machine_ = nullptr;
  pthread_key_t detachAtThreadExit_{};
  jclass primitiveClasses_[8] = {};
  jclass boxClasses_[8] = {};
};

}  // namespace kr::jni
