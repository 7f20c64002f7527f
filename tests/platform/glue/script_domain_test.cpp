// A class that no assembly of the domain has is looked for in each of its modules once, however
// often the scripts load the same bytes; an assembly that kept an earlier one's module id but
// defines other classes is a module of its own; the host's bytes of an image that the runtime could
// not open without stopping the game are refused before it sees them; the same foreign bytes
// loaded again are refused without handing the runtime the name of their call again. The glue is
// linked here as the shared library that it is, so the runtime's functions that this program
// defines come first for it: the glue's lookups of classes, reads of tables, names of calls and
// compilations land here, are counted or held, and are passed on to the runtime.

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <mono/metadata/appdomain.h>
#include <mono/metadata/assembly.h>
#include <mono/metadata/class.h>
#include <mono/metadata/debug-helpers.h>
#include <mono/metadata/image.h>
#include <mono/metadata/metadata.h>
#include <mono/metadata/object.h>
#include <mono/metadata/reflection.h>
#include <mono/metadata/threads.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/glue/kr_mono_glue.h"

namespace {

std::atomic<int> lookups = 0;

std::string Image(const std::string& name) {
  std::ifstream file(std::string(KR_ASSEMBLIES) + "/" + name + ".dll", std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

/// Bytes that the host gives in place of its file of an assembly.
std::map<std::string, std::string, std::less<>> served;
std::vector<std::string> errors;

void* LoadImage(const char* name, const char* /*culture*/, uint32_t* size) {
  static std::string image;
  const auto instead = served.find(name);
  image = instead != served.end() ? instead->second : Image(name);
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

/// Reads of an image's tables, which the glue makes of each image that it looks in.
std::atomic<int> tableReads = 0;

extern "C" const MonoTableInfo* mono_image_get_table_info(MonoImage* image, int table) {
  using Read = const MonoTableInfo*(MonoImage*, int);
  static const auto read = reinterpret_cast<Read*>(dlsym(RTLD_NEXT, "mono_image_get_table_info"));
  ++tableReads;
  return read(image, table);
}

/// The names of internal calls handed to the runtime, which keeps a copy of each name handed again.
std::atomic<int> callNames = 0;

extern "C" void mono_add_internal_call(const char* name, const void* function) {
  using Add = void(const char*, const void*);
  static const auto add = reinterpret_cast<Add*>(dlsym(RTLD_NEXT, "mono_add_internal_call"));
  ++callNames;
  add(name, function);
}

extern "C" void mono_dangerous_add_raw_internal_call(const char* name, const void* function) {
  using Add = void(const char*, const void*);
  static const auto add =
      reinterpret_cast<Add*>(dlsym(RTLD_NEXT, "mono_dangerous_add_raw_internal_call"));
  ++callNames;
  add(name, function);
}

/// Holds the compilation that the main thread makes while `compileHeld` is set, until
/// `compileGoesOn` is.
std::atomic<bool> compileHeld = false;
std::promise<void> compileReached;
std::promise<void> compileGoesOn;
std::thread::id mainThread = std::this_thread::get_id();

extern "C" void* mono_compile_method(MonoMethod* method) {
  using Compile = void*(MonoMethod*);
  static const auto compile = reinterpret_cast<Compile*>(dlsym(RTLD_NEXT, "mono_compile_method"));
  if (std::this_thread::get_id() == mainThread && compileHeld.exchange(false)) {
    compileReached.set_value();
    compileGoesOn.get_future().wait();
  }
  return compile(method);
}

namespace {

/// What a script's `Assembly.Load(byte[])` does; the image of the assembly that it gives.
MonoImage* LoadFromBytes(const std::string& image) {
  MonoMethodDesc* wanted = mono_method_desc_new("System.Reflection.Assembly:Load(byte[])", true);
  MonoClass* assembly = mono_class_from_name(mono_get_corlib(), "System.Reflection", "Assembly");
  MonoMethod* load = mono_method_desc_search_in_class(wanted, assembly);
  mono_method_desc_free(wanted);
  if (!load) return nullptr;
  MonoArray* bytes = mono_array_new(mono_domain_get(), mono_get_byte_class(), image.size());
  std::memcpy(mono_array_addr(bytes, char, 0), image.data(), image.size());
  void* arguments[] = {bytes};
  MonoObject* exception = nullptr;
  auto* loaded = reinterpret_cast<MonoReflectionAssembly*>(
      mono_runtime_invoke(load, nullptr, arguments, &exception));
  EXPECT_EQ(exception, nullptr);
  EXPECT_NE(loaded, nullptr);
  return loaded ? mono_assembly_get_image(mono_reflection_assembly_get_assembly(loaded)) : nullptr;
}

/// Where the module id of the image `bytes` lies in them: the runtime reads its tables in place.
size_t ModuleIdAt(std::string& bytes) {
  MonoImageOpenStatus status = MONO_IMAGE_OK;
  MonoImage* image = mono_image_open_from_data(bytes.data(), bytes.size(), false, &status);
  const size_t at = mono_metadata_guid_heap(image, 1) - bytes.data();
  mono_image_close(image);
  return at;
}

/// The image `bytes` with the module id of the image `other`.
std::string WithModuleIdOf(std::string bytes, std::string other) {
  std::memcpy(&bytes[ModuleIdAt(bytes)], &other[ModuleIdAt(other)], 16);
  return bytes;
}

void KeepErrors(int32_t level, const char* message) {
  if (level >= static_cast<int32_t>(kr::glue::LogLevel::Error)) errors.emplace_back(message);
}

uint32_t U32(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

void PutU32(std::string& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

enum class Change { Renamed, EightBytesLong, Outside };

/// The image `bytes` with the header of its stream `stream` changed.
std::string WithStream(std::string bytes, std::string_view stream, Change change) {
  const size_t root = bytes.find("BSJB");
  size_t at = root + 16 + U32(bytes, root + 12);
  const uint32_t streams = static_cast<uint8_t>(bytes[at + 2]);
  at += 4;
  for (uint32_t i = 0; i < streams; ++i) {
    const size_t nameSize = std::strlen(&bytes[at + 8]);
    if (std::string_view(&bytes[at + 8], nameSize) == stream) {
      if (change == Change::Renamed) bytes[at + 9] = 'X';
      if (change == Change::EightBytesLong) PutU32(bytes, at + 4, 8);
      if (change == Change::Outside) PutU32(bytes, at, 0x7ff00000);
    }
    at += 8 + (nameSize + 4) / 4 * 4;
  }
  return bytes;
}

MonoClass* FindClass(const char* nameSpace, const char* name) {
  return reinterpret_cast<MonoClass*>(kr::glue::GetMonoClassByName(nameSpace, name));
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
  ASSERT_NE(LoadFromBytes(bytes), nullptr);
  EXPECT_EQ(LookupsOfAMiss(), before + 1);
  for (int load = 0; load < 100; ++load) LoadFromBytes(bytes);
  EXPECT_EQ(LookupsOfAMiss(), before + 1) << "after 101 loads of the same bytes";
  LoadFromBytes(Image("KR_MonoLib"));
  EXPECT_EQ(LookupsOfAMiss(), before + 1) << "after a load of the support assembly's bytes";
  EXPECT_NE(kr::glue::GetMonoClassByName("DomainLifeBytes", "Cargo"), nullptr);
}

// A class that registers looks for others of its name among the loaded images by their names,
// which each module gives once, and asks the runtime nothing of the images that lack it.
TEST(ScriptDomainTest, AClassRegistersAtTheSameCostHoweverOftenTheSameBytesLoad) {
  kr::glue::InitMono(nullptr, nullptr, nullptr, &LoadImage, nullptr, nullptr, nullptr);
  const std::string bytes = Image("DomainLifeBytes");
  const auto lookupsOfARegistration = [&](int loads) {
    kr::glue::CreateScriptDomain("KR_MonoLib");
    for (int load = 0; load < loads; ++load) LoadFromBytes(bytes);
    MonoClass* owner = FindClass("KR_Mono", "NativeUtility");
    lookups = 0;
    free(kr::glue::GetInternalCallParameters(reinterpret_cast<kr::ScriptPtr>(owner),
                                             "KR_Mono.NativeUtility"));
    const int counted = lookups;
    kr::glue::UnloadScriptDomain();
    return counted;
  };
  EXPECT_EQ(lookupsOfARegistration(100), lookupsOfARegistration(1)) << "after 100 loads, and 1";
}

// A loader that reads every assembly of a folder from its bytes at each level loads the host's own
// assembly again each time: a class of it that registers late is told of the copies once, at the
// cost of one look.
TEST(ScriptDomainTest, AClassRegistersAtTheSameCostHoweverOftenItsOwnAssemblyLoadsAgain) {
  kr::glue::InitMono(nullptr, nullptr, nullptr, &LoadImage, &KeepErrors, nullptr, nullptr);
  const std::string bytes = Image("KR_MonoLib");
  const auto readsOfARegistration = [&](int loads) {
    kr::glue::CreateScriptDomain("KR_MonoLib");
    for (int load = 0; load < loads; ++load) LoadFromBytes(bytes);
    MonoClass* owner = FindClass("KR_Mono", "NativeUtility");
    errors.clear();
    tableReads = 0;
    free(kr::glue::GetInternalCallParameters(reinterpret_cast<kr::ScriptPtr>(owner),
                                             "KR_Mono.NativeUtility"));
    const int counted = tableReads;
    EXPECT_EQ(errors, std::vector<std::string>{"Assembly KR_MonoLib has loaded again, as another "
                                               "copy of the host's own; the host refuses the "
                                               "classes and calls of that copy"});
    kr::glue::UnloadScriptDomain();
    return counted;
  };
  EXPECT_EQ(readsOfARegistration(100), readsOfARegistration(1)) << "after 100 loads, and 1";
}

TEST(ScriptDomainTest, AnAssemblyThatKeptAnEarlierOnesModuleIdIsLookedInForItsOwnClasses) {
  kr::glue::InitMono(nullptr, nullptr, nullptr, &LoadImage, nullptr, nullptr, nullptr);
  kr::glue::CreateScriptDomain("KR_MonoLib");
  const std::string first = Image("DomainLifeBytes");
  const std::string patch = WithModuleIdOf(Image("patched/DomainLifeBytes"), first);
  MonoImage* firstImage = LoadFromBytes(first);
  MonoImage* patchImage = LoadFromBytes(patch);
  ASSERT_TRUE(firstImage && patchImage);
  ASSERT_STREQ(mono_image_get_guid(firstImage), mono_image_get_guid(patchImage));

  MonoClass* added = FindClass("DomainLifeBytes", "Crate");
  ASSERT_NE(added, nullptr) << "the class that only the patch defines";
  EXPECT_EQ(mono_class_get_image(added), patchImage);
  MonoClass* kept = FindClass("DomainLifeBytes", "Cargo");
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(mono_class_get_image(kept), firstImage) << "the first load still gives a name";

  EXPECT_EQ(LookupsOfAMiss(), 4) << "the class library's core, the support assembly, two modules";
  for (int load = 0; load < 10; ++load) LoadFromBytes(patch);
  EXPECT_EQ(LookupsOfAMiss(), 4) << "after ten more loads of the patch";
}

struct Damage {
  const char* stream;
  Change change;
  bool refused;
};

class HostImage : public testing::TestWithParam<Damage> {};

// The refused ones would stop the game inside the runtime's open of the bytes, or as it reads
// their methods.
TEST_P(HostImage, WithoutAStreamThatTheRuntimeOpensItByIsRefusedWithOneLine) {
  kr::glue::InitMono(nullptr, nullptr, nullptr, &LoadImage, &KeepErrors, nullptr, nullptr);
  kr::glue::CreateScriptDomain("KR_MonoLib");
  const Damage& damage = GetParam();
  served = {
      {"DomainLifeBytes", WithStream(Image("DomainLifeBytes"), damage.stream, damage.change)}};
  errors.clear();
  const kr::ScriptPtr loaded = kr::glue::LoadAssemblyByName("DomainLifeBytes");
  if (!damage.refused) {
    EXPECT_NE(loaded, nullptr);
    EXPECT_EQ(errors, std::vector<std::string>());
    return;
  }
  EXPECT_EQ(loaded, nullptr);
  EXPECT_EQ(
      std::count(errors.begin(), errors.end(), "The image of assembly DomainLifeBytes is damaged"),
      1)
      << testing::PrintToString(errors);

  served.clear();
  EXPECT_NE(kr::glue::LoadAssemblyByName("DomainLifeBytes"), nullptr) << "the undamaged bytes";
  EXPECT_NE(FindClass("DomainLifeBytes", "Cargo"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Streams, HostImage,
    testing::Values(Damage{"#GUID", Change::Renamed, true},
                    Damage{"#GUID", Change::EightBytesLong, true},
                    Damage{"#GUID", Change::Outside, true}, Damage{"#~", Change::Renamed, true},
                    Damage{"#~", Change::Outside, true}, Damage{"#Strings", Change::Renamed, true},
                    Damage{"#Strings", Change::Outside, true},
                    // Too short for the names of the module and the assembly.
                    Damage{"#Strings", Change::EightBytesLong, true},
                    // Without it, every method stops the game as a script first calls it.
                    Damage{"#Blob", Change::Renamed, true},
                    // The runtime lives without it until a method reads a string of it.
                    Damage{"#US", Change::Renamed, false}),
    [](const testing::TestParamInfo<Damage>& info) { return std::to_string(info.index); });

// The same foreign bytes loaded again at every level of a game: the host's refusal of their
// extern stands for each copy, without handing the runtime the call's name again.
int hostCalls = 0;
int32_t CreateInstance(void*, void*, void*) {
  return ++hostCalls;
}

TEST(ScriptDomainTest, TheSameForeignBytesLoadedAgainAreRefusedWithoutAnotherName) {
  kr::glue::InitMono(nullptr, nullptr, nullptr, &LoadImage, &KeepErrors, nullptr, nullptr);
  kr::glue::CreateScriptDomain("KR_MonoLib");
  errors.clear();
  MonoClass* owner = FindClass("KR_Mono", "NativeUtility");
  free(kr::glue::GetInternalCallParameters(reinterpret_cast<kr::ScriptPtr>(owner),
                                           "KR_Mono.NativeUtility"));
  const std::string form =
      "KR_Mono.NativeUtility::CreateInstance(KR_Mono.HostObject,System.Type,object[])";
  kr::glue::AddMonoInternalCall(form.c_str(), reinterpret_cast<const void*>(&CreateInstance));

  const std::string bytes = Image("ForeignNativeUtility");
  ASSERT_FALSE(bytes.empty());
  ASSERT_NE(LoadFromBytes(bytes), nullptr);
  const int named = callNames;
  MonoImage* last = nullptr;
  for (int load = 0; load < 20; ++load) last = LoadFromBytes(bytes);
  EXPECT_EQ(callNames - named, 0) << "after 20 more loads";

  MonoClass* foreign = mono_class_from_name(last, "KR_Mono", "NativeUtility");
  ASSERT_NE(foreign, nullptr);
  MonoMethod* declared = mono_class_get_method_from_name(foreign, "CreateInstance", 3);
  ASSERT_NE(declared, nullptr);
  void* arguments[] = {nullptr, nullptr, nullptr};
  MonoObject* exception = nullptr;
  mono_runtime_invoke(declared, nullptr, arguments, &exception);
  EXPECT_NE(exception, nullptr) << "the last copy's extern reaches the refusal";
  EXPECT_EQ(hostCalls, 0);
  EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                          [&](const std::string& line) { return line.starts_with(form); }),
            1);
  kr::glue::UnloadScriptDomain();
}

// The first refusal of a form makes the mirror's externs with the host's function before the
// refusal stands; a copy of the foreign bytes that another thread loads meanwhile must not put the
// refusal under the name before they are made.
TEST(ScriptDomainTest, AForeignLoadOnAnotherThreadLeavesTheMirrorsExternsTheHostsFunction) {
  kr::glue::InitMono(nullptr, nullptr, nullptr, &LoadImage, &KeepErrors, nullptr, nullptr);
  kr::glue::CreateScriptDomain("KR_MonoLib");
  const std::string bytes = Image("ForeignNativeUtility");
  ASSERT_NE(LoadFromBytes(bytes), nullptr);
  MonoClass* owner = FindClass("KR_Mono", "NativeUtility");
  free(kr::glue::GetInternalCallParameters(reinterpret_cast<kr::ScriptPtr>(owner),
                                           "KR_Mono.NativeUtility"));

  MonoDomain* domain = mono_domain_get();
  std::thread loader([&] {
    compileReached.get_future().wait();
    mono_thread_attach(domain);
    LoadFromBytes(bytes);
    mono_thread_detach(mono_thread_current());
    compileGoesOn.set_value();
  });
  compileHeld = true;
  // Refuses the form to the foreign extern that loaded first, and is held as it makes the
  // mirror's extern, while the loader loads the bytes again.
  kr::glue::AddMonoInternalCall(
      "KR_Mono.NativeUtility::CreateInstance(KR_Mono.HostObject,System.Type,object[])",
      reinterpret_cast<const void*>(&CreateInstance));
  loader.join();

  hostCalls = 0;
  MonoMethod* mirrors = mono_class_get_method_from_name(owner, "CreateInstance", 3);
  ASSERT_NE(mirrors, nullptr);
  void* arguments[] = {nullptr, nullptr, nullptr};
  MonoObject* exception = nullptr;
  mono_runtime_invoke(mirrors, nullptr, arguments, &exception);
  EXPECT_EQ(exception, nullptr);
  EXPECT_EQ(hostCalls, 1) << "the mirror's own extern reaches the host";
  kr::glue::UnloadScriptDomain();
}

}  // namespace
