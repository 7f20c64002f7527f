// A class that no assembly of the domain has is looked for in each of its modules once, however
// often the scripts load the same bytes. The glue is linked here as the shared library that it is,
// so the runtime's lookup of a class by name that this program defines comes first for it: the
// glue's lookups land here, are counted, and are passed on to the runtime.

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <mono/metadata/appdomain.h>
#include <mono/metadata/assembly.h>
#include <mono/metadata/class.h>
#include <mono/metadata/debug-helpers.h>
#include <mono/metadata/object.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/glue/kr_mono_glue.h"

namespace {

std::atomic<int> lookups = 0;

std::string Image(const std::string& name) {
  std::ifstream file(std::string(KR_ASSEMBLIES) + "/" + name + ".dll", std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

void* LoadImage(const char* name, const char* /*culture*/, uint32_t* size) {
  static std::string image;
  image = Image(name);
  if (image.empty()) return nullptr;
  *size = image.size();
  return image.data();
}

}  // namespace

extern "C" MonoClass* mono_class_from_name(MonoImage* image, const char* nameSpace,
                                           const char* name) {
  using Lookup = MonoClass*(MonoImage*, const char*, const char*);
  static const auto lookUp = reinterpret_cast<Lookup*>(dlsym(RTLD_NEXT, "mono_class_from_name"));
  ++lookups;
  return lookUp(image, nameSpace, name);
}

namespace {

/// What a script's `Assembly.Load(byte[])` does.
void LoadFromBytes(const std::string& image) {
  MonoMethodDesc* wanted = mono_method_desc_new("System.Reflection.Assembly:Load(byte[])", true);
  MonoClass* assembly = mono_class_from_name(mono_get_corlib(), "System.Reflection", "Assembly");
  MonoMethod* load = mono_method_desc_search_in_class(wanted, assembly);
  mono_method_desc_free(wanted);
  ASSERT_NE(load, nullptr);
  MonoArray* bytes = mono_array_new(mono_domain_get(), mono_get_byte_class(), image.size());
  std::memcpy(mono_array_addr(bytes, char, 0), image.data(), image.size());
  void* arguments[] = {bytes};
  MonoObject* exception = nullptr;
  ASSERT_NE(mono_runtime_invoke(load, nullptr, arguments, &exception), nullptr);
  ASSERT_EQ(exception, nullptr);
}

/// The lookups of one class that the domain lacks.
int LookupsOfAMiss() {
  lookups = 0;
  EXPECT_EQ(kr::glue::GetMonoClassByName("Nowhere", "Missing"), nullptr);
  return lookups;
}

TEST(ScriptDomainTest, AMissLooksInEachModuleOnceHoweverOftenTheSameBytesLoad) {
  kr::glue::InitMono(nullptr, nullptr, nullptr, &LoadImage, nullptr, nullptr, nullptr);
  kr::glue::CreateScriptDomain("KR_MonoLib");
  const int before = LookupsOfAMiss();
  EXPECT_EQ(before, 2) << "the class library's core and the support assembly";

  const std::string bytes = Image("DomainLifeBytes");
  ASSERT_FALSE(bytes.empty());
  LoadFromBytes(bytes);
  EXPECT_EQ(LookupsOfAMiss(), before + 1);
  for (int load = 0; load < 100; ++load) LoadFromBytes(bytes);
  EXPECT_EQ(LookupsOfAMiss(), before + 1) << "after 101 loads of the same bytes";
  LoadFromBytes(Image("KR_MonoLib"));
  EXPECT_EQ(LookupsOfAMiss(), before + 1) << "after a load of the support assembly's bytes";
  EXPECT_NE(kr::glue::GetMonoClassByName("DomainLifeBytes", "Cargo"), nullptr);
}

}  // namespace
