/*
 * Ties Java objects to the host objects that they call. `Implement` gives each new Java object an
 * id and files the host object under it; Java passes that id back to `Call` and `Answer`, and
 * `Release` drops the entry. `Call` runs at once on the main thread and posts itself there from
 * another one, whereas `Answer` leaves the question to Java. The player class has two native
 * methods of its own, for messages to scene objects and for the data folder.
 */
#include "platform/engine/java/jni/callbacks.h"

#include <unordered_map>

#include "base/service.h"
#include "platform/engine/java/java_class.h"
#include "platform/engine/java/java_proxy.h"
#include "platform/engine/java/jni/conversion.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/application.h"
#include "platform/engine/services/log.h"
#include "platform/engine/services/main_thread.h"

namespace kr::jni {
namespace {

using JavaObjects = Array<Ref<JavaObject>>;

/// The host objects that Java holds, each a `JavaProxy` or a `JavaRunnable`.
struct Callbacks {
  // Keyed by the ids that `Implement` gives out. An entry is what keeps its host object alive for
  // Java.
  std::unordered_map<jlong, Handle> byId;
};

// Counts on across engines, whose Java objects may outlive them.
jlong gLastId = 0;

jobject Implement(const Scope& scope, jobject implemented, const Handle& callback) {
  const Runtime& runtime = scope.runtime();
  // Counts before use, so the first id is 1 and an id of 0 finds nothing.
  const jlong id = ++gLastId;
  const jobject object = scope.Check(scope->CallStaticObjectMethod(
      runtime.callbackClass, runtime.createCallback, implemented, id));
  // Filed only after the check, so a failed creation uses up an id but leaves no entry that nobody
  // would release.
  Service<Callbacks>().byId.emplace(id, callback);
  return object;
}

// An id whose entry is gone gives an empty handle, with which `Dispatch` does nothing and returns
// null.
Handle CallbackWithId(jlong id) {
  const auto& callbacks = Service<Callbacks>().byId;
  const auto found = callbacks.find(id);
  return found == callbacks.end() ? Handle() : found->second;
}

Ref<JavaObject> Dispatch(jlong id, const String& method, const JavaObjects& arguments) {
  // This copy of the handle holds the callback for the whole call, whatever happens to its entry
  // meanwhile.
  const Handle callback = CallbackWithId(id);
  if (const auto proxy = Cast<JavaProxy>(callback)) return proxy->Invoke(method, arguments);
  if (const auto runnable = Cast<JavaRunnable>(callback)) runnable();
  return nullptr;
}

jobject Call(JNIEnv*, jclass, jlong id, jstring methodName, jobjectArray javaArguments) {
  jobject result = nullptr;
  Guarded([&] {
    Scope scope;
    const String method = scope.ReadString(methodName);
    // Java sends the arguments as an array of objects, with primitives in boxes, so each element
    // becomes a `JavaObject`. A null array stays null.
    const auto arguments =
        Cast<JavaObjects>(FromJava(scope, {.l = javaArguments}, TypeOf<JavaObjects>()));
    if (MainThread::IsCurrent()) {
      // `Leave` hands the reference out of the scope, which ends before this function returns to
      // Java.
      result = scope.Leave(ToJava(scope, Dispatch(id, method, arguments).get()).l);
    } else {
      // Captures copies, since this frame and its local references are gone when the task runs.
      // The id is looked up only then, and what the call returns is dropped.
      MainThread::Post([=] { Dispatch(id, method, arguments); });
    }
  });
  return result;
}

Ref<Object> AnswerFor(const JavaProxy& proxy, const String& method, jobject other) {
  if (method == "equals")
    return BoxValue(proxy.JavaEquals(other ? New<JavaObject>(other) : nullptr));
  if (method == "hashCode") return BoxValue(proxy.JavaHashCode());
  if (method == "toString") return BoxValue(proxy.JavaToString());
  return nullptr;
}

/// Java's own equals, hashCode and toString of a proxy, which the host answers on its own thread.
jobject Answer(JNIEnv*, jclass, jlong id, jstring methodName, jobject other) {
  jobject result = nullptr;
  // A null result leaves the answer to Java. The same happens below for an id without an entry,
  // and for a runnable, which is no `JavaProxy`.
  if (!MainThread::IsCurrent()) return result;
  Guarded([&] {
    const auto proxy = Cast<JavaProxy>(CallbackWithId(id));
    if (!proxy) return;
    Scope scope;
    const Ref<Object> answer = AnswerFor(*proxy, scope.ReadString(methodName), other);
    if (!answer) return;
    // The native method returns an object, so primitives need a box: a hash code has kind 'I' and
    // goes out boxed, while text has kind 'L' and goes out as a Java string.
    result = scope.Leave(KindOf(answer.get()) == kReferenceKind ? ToJava(scope, answer.get()).l
                                                                : BoxForJava(scope, *answer));
  });
  return result;
}

void Release(JNIEnv*, jclass, jlong id) {
  // Posted because the entries belong to the main thread. `extract` takes the entry out of the map
  // before the host object can die with it, so a destructor that comes back to the map finds it in
  // order.
  MainThread::Post([id] { Service<Callbacks>().byId.extract(id); });
}

void Deliver(const String& objectName, const String& method, const String& argument) {
  // The receiver is looked up on delivery, so what counts is the scene at that time, not when Java
  // sent the message.
  if (const Ref<GameObject> receiver = GameObject::Find(objectName)) {
    receiver->SendMessage(method.text(), BoxValue(argument));
  } else {
    Log::Warning("No scene object \"{}\" receives the Java message {}.", objectName.text(),
                 method.text());
  }
}

void SendMessage(JNIEnv*, jclass, jstring objectName, jstring method, jstring argument) {
  Guarded([&] {
    const Scope scope;
    // The strings are read now, because the Java references end with this native call, while the
    // task keeps host copies.
    MainThread::Post(
        [objectName = scope.ReadString(objectName), method = scope.ReadString(method),
         argument = scope.ReadString(argument)] { Deliver(objectName, method, argument); });
  });
}

jobject DataDirectory(JNIEnv*, jclass) {
  jobject path = nullptr;
  Guarded([&] {
    Scope scope;
    path = scope.Leave(scope.NewString(Application::persistentDataPath()));
  });
  return path;
}

template <class Function>
void Register(JNIEnv& env, jclass owner, std::string name, std::string descriptor,
              Function* function) {
  // The cast drops the function's type, so nothing checks it against the descriptor: `(J)V` needs
  // a `jlong` after the environment and class, and no result. The strings need to live only until
  // `RegisterNatives` returns.
  const JNINativeMethod method{name.data(), descriptor.data(), reinterpret_cast<void*>(function)};
  env.RegisterNatives(owner, &method, 1);
}

}  // namespace

// Names and descriptors must match the native declarations in the Java classes, or the
// registration raises `NoSuchMethodError`.
void RegisterNativeMethods(JNIEnv& env, jclass callbackClass, jclass playerClass) {
  Register(env, callbackClass, "call", "(JLjava/lang/String;[Ljava/lang/Object;)Ljava/lang/Object;",
           &Call);
  Register(env, callbackClass, "answer",
           "(JLjava/lang/String;Ljava/lang/Object;)Ljava/lang/Object;", &Answer);
  Register(env, callbackClass, "release", "(J)V", &Release);
  Register(env, playerClass, "sendMessage",
           "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", &SendMessage);
  Register(env, playerClass, "dataDirectory", "()Ljava/lang/String;", &DataDirectory);
}

jobject ImplementInterface(const Scope& scope, const Ref<JavaProxy>& proxy) {
  return Implement(scope, proxy->javaInterface()->reference(), proxy);
}

jobject ImplementRunnable(const Scope& scope, const JavaRunnable& runnable) {
  return Implement(scope, scope.runtime().runnableClass, runnable);
}

Handle CallbackBehind(const Scope& scope, jobject object) {
  const Runtime& runtime = scope.runtime();
  const jlong id =
      scope.Check(scope->CallStaticLongMethod(runtime.callbackClass, runtime.callbackIdOf, object));
  return CallbackWithId(id);
}

}  // namespace kr::jni
