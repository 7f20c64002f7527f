#include "platform/engine/java/jni/runtime.h"

#include <filesystem>
#include <set>

#include "base/exception.h"
#include "platform/engine/java/jni/callbacks.h"
#include "platform/engine/services/application.h"

namespace kr::jni {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrimitiveKinds = "ZBCSIJFD";
constexpr const char* kBoxClasses[] = {"Boolean", "Byte", "Character", "Short",
                                       "Integer", "Long", "Float",     "Double"};

thread_local JNIEnv* tEnvironment = nullptr;

std::string ClassPath() {
  const std::string folder = Application::installPath() + "/java";
  std::set<std::string> archives;
  std::error_code missingFolder;
  for (const auto& entry : fs::directory_iterator(folder, missingFolder)) {
    if (entry.path().extension() == ".jar") archives.insert(entry.path());
  }
  std::string classPath;
  for (const std::string& archive : archives) classPath += (classPath.empty() ? "" : ":") + archive;
  return classPath;
}

jclass FindForGood(JNIEnv& env, const std::string& name) {
  const jclass found = env.FindClass(name.c_str());
  if (!found) {
    env.ExceptionClear();
    throw InvalidOperationException("The Java class " + name + " is not on the class path.");
  }
  return static_cast<jclass>(env.NewGlobalRef(found));
}

}  // namespace

const Runtime& Runtime::Get() {
  static const Runtime runtime;
  return runtime;
}

Runtime::Runtime() {
  Start();
  JNIEnv& env = Attach();
  LookUpClasses(env);
  LookUpMethods(env);
  RegisterNativeMethods(env, callbackClass, FindForGood(env, "korvalith/engine/Player"));
}

void Runtime::Start() {
  pthread_key_create(&detachAtThreadExit_, [](void* machine) {
    tEnvironment = nullptr;
    static_cast<JavaVM*>(machine)->DetachCurrentThread();
  });

  // An earlier attempt may have started the machine and then missed one of our classes.
  jsize running = 0;
  if (JNI_GetCreatedJavaVMs(&machine_, 1, &running) == JNI_OK && running > 0) return;

  std::vector<std::string> settings = {
      "-Djava.class.path=" + ClassPath(),
      "-Dkorvalith.library.directory=" + Application::installPath() + "/lib",
      "-Xrs",  // The host decides what a signal to stop means.
      // The end of the main thread's stack is the script runtime's to guard. The machine must stay
      // well clear of it, and put no guard of its own in the way of a script's deep recursion.
      "-Xss4m", "-XX:+UnlockExperimentalVMOptions", "-XX:+DisablePrimordialThreadGuardPages",
      "-Xms8m", "-XX:+UseSerialGC", "-XX:-UsePerfData", "-XX:TieredStopAtLevel=1"};
  std::vector<JavaVMOption> options;
  for (std::string& setting : settings) options.push_back({setting.data(), nullptr});

  JavaVMInitArgs arguments{JNI_VERSION_10, static_cast<jint>(options.size()), options.data()};
  void* env = nullptr;
  if (JNI_CreateJavaVM(&machine_, &env, &arguments) != JNI_OK) {
    throw InvalidOperationException("The Java virtual machine did not start.");
  }
  // Starting it has attached this thread, which must detach like any other.
  pthread_setspecific(detachAtThreadExit_, machine_);
}

JNIEnv& Runtime::Attach() const {
  if (!tEnvironment) {
    void* env = nullptr;
    if (machine_->GetEnv(&env, JNI_VERSION_10) != JNI_OK) {
      if (machine_->AttachCurrentThreadAsDaemon(&env, nullptr) != JNI_OK) {
        throw InvalidOperationException("The thread cannot attach to the Java virtual machine.");
      }
      pthread_setspecific(detachAtThreadExit_, machine_);
    }
    tEnvironment = static_cast<JNIEnv*>(env);
  }
  return *tEnvironment;
}

JNIEnv* Runtime::AttachedEnvironment() {
  return tEnvironment;
}

jclass Runtime::PrimitiveClass(char kind) const {
  return primitiveClasses_[kPrimitiveKinds.find(kind)];
}

char Runtime::BoxKind(JNIEnv& env, jobject object) const {
  for (size_t i = 0; object && i < kPrimitiveKinds.size(); ++i) {
    if (env.IsInstanceOf(object, boxClasses_[i])) return kPrimitiveKinds[i];
  }
  return 'L';
}

void Runtime::LookUpClasses(JNIEnv& env) {
  objectClass = FindForGood(env, "java/lang/Object");
  classClass = FindForGood(env, "java/lang/Class");
  stringClass = FindForGood(env, "java/lang/String");
  throwableClass = FindForGood(env, "java/lang/Throwable");
  runnableClass = FindForGood(env, "java/lang/Runnable");
  reflectedMemberClass = FindForGood(env, "java/lang/reflect/Member");
  reflectedFieldClass = FindForGood(env, "java/lang/reflect/Field");
  reflectedConstructorClass = FindForGood(env, "java/lang/reflect/Constructor");
  arrayClass = FindForGood(env, "java/lang/reflect/Array");
  membersClass = FindForGood(env, "korvalith/engine/Members");
  callbackClass = FindForGood(env, "korvalith/engine/HostCallback");

  for (size_t i = 0; i < kPrimitiveKinds.size(); ++i) {
    const jclass box = FindForGood(env, std::string("java/lang/") + kBoxClasses[i]);
    boxClasses_[i] = box;
    const jfieldID type = env.GetStaticFieldID(box, "TYPE", "Ljava/lang/Class;");
    primitiveClasses_[i] =
        static_cast<jclass>(env.NewGlobalRef(env.GetStaticObjectField(box, type)));
  }
}

void Runtime::LookUpMethods(JNIEnv& env) {
  toString = env.GetMethodID(objectClass, "toString", "()Ljava/lang/String;");
  getComponentType = env.GetMethodID(classClass, "getComponentType", "()Ljava/lang/Class;");
  getModifiers = env.GetMethodID(reflectedMemberClass, "getModifiers", "()I");
  newArray =
      env.GetStaticMethodID(arrayClass, "newInstance", "(Ljava/lang/Class;I)Ljava/lang/Object;");

  const auto helper = [&](const char* name, const char* descriptor) {
    return env.GetStaticMethodID(membersClass, name, descriptor);
  };
  findMethod = helper("findMethod",
                      "(Ljava/lang/Class;Ljava/lang/String;ZLjava/lang/String;[Ljava/lang/Object;)"
                      "Ljava/lang/reflect/Member;");
  findField =
      helper("findField", "(Ljava/lang/Class;Ljava/lang/String;Z)Ljava/lang/reflect/Member;");
  idOf = helper("idOf", "(Ljava/lang/reflect/Member;)I");
  typesOf = helper("typesOf", "(Ljava/lang/reflect/Member;)[Ljava/lang/Class;");
  kindOf = helper("kindOf", "(Ljava/lang/Class;)C");
  fit = helper("fit", "(Ljava/lang/Object;Ljava/lang/Class;)Ljava/lang/Object;");
  signature = helper("signature", "(Ljava/lang/String;[Ljava/lang/Object;)Ljava/lang/String;");
  bitsOf = helper("bitsOf", "(Ljava/lang/Object;)J");
  box = helper("box", "(CJ)Ljava/lang/Object;");
  createCallback =
      env.GetStaticMethodID(callbackClass, "create", "(Ljava/lang/Class;J)Ljava/lang/Object;");
  callbackIdOf = env.GetStaticMethodID(callbackClass, "idOf", "(Ljava/lang/Object;)J");
}

}  // namespace kr::jni
