// A host thread that ends while the runtime stops must not detach from it: the runtime may be
// tearing down what a detach touches.
//
// The glue is linked here as the shared library that it is, so the two runtime functions that this
// program defines come first for it: the glue's calls land here and are passed on to the runtime.
// One counts the threads that the glue lets go of; the other ends an attached worker just as the
// runtime's own clean-up begins, after the glue has started to stop the runtime. That clean-up
// waits for every thread still attached, so had the worker been left to it, the test would hang.

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <mono/jit/jit.h>
#include <mono/metadata/appdomain.h>
#include <mono/metadata/threads.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <latch>
#include <string>
#include <thread>

#include "platform/glue/kr_mono_glue.h"

namespace {

std::atomic<int> detaches = 0;
// Attached and waiting to end until the runtime's clean-up begins.
std::thread worker;
std::latch workerMayEnd(1);

template <class Function>
Function* RuntimeFunction(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

void* LoadImage(const char* name, const char* /*culture*/, uint32_t* size) {
  static std::string image;
  std::ifstream file(std::string(KR_ASSEMBLIES) + "/" + name + ".dll", std::ios::binary);
  if (!file) return nullptr;
  image.assign(std::istreambuf_iterator<char>(file), {});
  *size = image.size();
  return image.data();
}

/// Making a script string on a thread other than the domain's attaches that thread.
void CallIntoTheScripts() {
  EXPECT_NE(kr::glue::GetMonoStringFromString("from a worker"), nullptr);
  EXPECT_NE(mono_domain_get(), nullptr) << "the thread is not attached";
}

}  // namespace

extern "C" void mono_thread_detach(MonoThread* thread) {
  static const auto detach = RuntimeFunction<void(MonoThread*)>("mono_thread_detach");
  ++detaches;
  detach(thread);
}

extern "C" void mono_jit_cleanup(MonoDomain* domain) {
  static const auto cleanUp = RuntimeFunction<void(MonoDomain*)>("mono_jit_cleanup");
  if (worker.joinable()) {
    workerMayEnd.count_down();
    worker.join();
  }
  cleanUp(domain);
}

namespace {

TEST(RuntimeStopTest, AThreadThatEndsWhileTheRuntimeStopsDoesNotDetachFromIt) {
  kr::glue::InitMono(nullptr, nullptr, nullptr, &LoadImage, nullptr, nullptr, nullptr);
  kr::glue::CreateScriptDomain("KR_MonoLib");
  // Shows that a detach is seen: a thread that ends while the runtime runs lets go of it.
  std::thread(CallIntoTheScripts).join();
  ASSERT_EQ(detaches, 1);

  std::latch attached(1);
  worker = std::thread([&] {
    CallIntoTheScripts();
    attached.count_down();
    workerMayEnd.wait();
  });
  attached.wait();
  kr::glue::CleanupMono();

  EXPECT_FALSE(worker.joinable()) << "the worker did not end inside the clean-up";
  EXPECT_EQ(detaches, 1);
}

}  // namespace
