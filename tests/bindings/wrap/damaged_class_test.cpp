#include <gmock/gmock.h>
#include <mono/metadata/image.h>
#include <mono/metadata/metadata.h>
#include <mono/metadata/row-indexes.h>

#include <cstring>

#include "base/box.h"
#include "bindings/support/script_test.h"
#include "bridge/mono_env.h"
#include "platform/engine/services/files.h"
#include "platform/glue/assembly_tables.h"

// The toys' mirror with a method row of Shop damaged, as a download that its check let through
// could bring it: the host must not read outside the assembly's tables, nor let the runtime stop
// the game as it opens the image or reads a method of it, and refuses the whole image.

namespace kr {
namespace {

std::string mirror;
std::string foreign;

void* LoadImage(const char* name, const char* /*culture*/, uint32_t* size) {
  static std::string image;
  if (std::string_view(name) == "ToyInterface") {
    *size = mirror.size();
    return mirror.data();
  }
  if (std::string_view(name) == "ForeignMirrorForms" && !foreign.empty()) {
    *size = foreign.size();
    return foreign.data();
  }
  const std::string file = fmt::format("{}/assemblies/{}.dll", Application::installPath(), name);
  if (!Files::Exists(file)) return nullptr;
  image = Files::Read(file);
  *size = image.size();
  return image.data();
}

enum class Column { Name, Signature, Parameters };

struct Damage {
  const char* what;
  Column column;
  /// The value to write, from the blob heap's bytes.
  uint32_t (*value)(std::span<const uint8_t> heap);
};

/// The mirror's bytes with one column of the row of Shop's Nudge changed. The runtime reads the
/// tables where the bytes are, when it is not asked to copy them.
std::string Damaged(const Damage& damage, const char* file = "ToyInterface") {
  std::string bytes =
      Files::Read(fmt::format("{}/assemblies/{}.dll", Application::installPath(), file));
  const std::span<const uint8_t> all(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  const uint32_t heapSize = *glue::BlobHeapSize(all);
  MonoImageOpenStatus status = MONO_IMAGE_OK;
  MonoImage* image = mono_image_open_from_data(bytes.data(), bytes.size(), false, &status);
  const MonoTableInfo* methods = mono_image_get_table_info(image, MONO_TABLE_METHOD);
  const auto* heap = reinterpret_cast<const uint8_t*>(mono_metadata_blob_heap(image, 0));
  // A table's first member is where its rows start.
  const char* rows = *reinterpret_cast<const char* const*>(methods);
  const char* parameters =
      *reinterpret_cast<const char* const*>(mono_image_get_table_info(image, MONO_TABLE_PARAM));
  const int count = mono_table_info_get_rows(methods);
  const size_t rowSize = (parameters - rows) / count;
  EXPECT_EQ(rowSize, 14u) << "this test writes two-byte columns";
  for (int row = 0; row < count; ++row) {
    const uint32_t name = mono_metadata_decode_row_col(methods, row, MONO_METHOD_NAME);
    if (std::strcmp(mono_metadata_string_heap(image, name), "F_Nudge1798706444") != 0) continue;
    const size_t at = rows - bytes.data() + row * rowSize + 8 + 2 * static_cast<int>(damage.column);
    const uint32_t value = damage.value({heap, heapSize});
    bytes[at] = static_cast<char>(value & 0xff);
    bytes[at + 1] = static_cast<char>(value >> 8);
  }
  mono_image_close(image);
  return bytes;
}

const Damage kDamages[] = {
    {"a name past the string heap", Column::Name, [](std::span<const uint8_t>) { return 0xfff0u; }},
    {"a ParamList of 0", Column::Parameters, [](std::span<const uint8_t>) { return 0u; }},
    {"a signature at the heap's size", Column::Signature,
     [](std::span<const uint8_t> heap) { return static_cast<uint32_t>(heap.size()); }},
    {"a signature whose declared size passes the heap's end", Column::Signature,
     [](std::span<const uint8_t> heap) {
       // A one-byte size near the end that declares more bytes than are left.
       uint32_t index = static_cast<uint32_t>(heap.size()) - 1;
       while (heap[index] >= 0x80 || index + 1 + heap[index] <= heap.size()) --index;
       return index;
     }},
};

class DamagedClass : public EngineTest, public testing::WithParamInterface<Damage> {
 protected:
  DamagedClass() { InstallBindings(); }
  ~DamagedClass() override { KR_MonoEnv::Cleanup(false); }

  static std::string Undamaged(const char* file = "ToyInterface") {
    return Files::Read(fmt::format("{}/assemblies/{}.dll", Application::installPath(), file));
  }

  /// The host refuses the damaged image of `assembly` before the runtime reads any of it, and
  /// says so each time something asks for it.
  void ExpectTheImageRefused(const char* assembly) {
    const std::string line = fmt::format("The image of assembly {} is damaged", assembly);
    EXPECT_THAT(log.Failures(), testing::Contains(line));
    EXPECT_THAT(log.Failures(), testing::Each(testing::AnyOf(
                                    line, fmt::format("Can't load assembly {}", assembly))))
        << testing::PrintToString(log.Failures());
    log.Clear();
  }
};

// The call of the damaged method itself, which the runtime would read as it compiles the caller,
// fails with an exception that the script can catch.
TEST_P(DamagedClass, IsRefusedWithTheWholeImageAndItsMethodsCallStopsNothing) {
  KR_MonoEnv::Init(nullptr, nullptr, nullptr, &LoadImage);
  mirror = Damaged(GetParam());
  KR_MonoEnv::LoadAssembly("ToyInterface");
  KR_MonoEnv::LoadAssembly(TestAssembly());
  EXPECT_EQ(Unbox<String>(RunTestScript("DamagedClassTests.CallTheDamagedMethod", {})).text(),
            std::string("FileNotFoundException"));
  ExpectTheImageRefused("ToyInterface");
}

// The runtime keeps the names of calls from a domain that ran the class undamaged; the next one
// never reads the damaged image.
TEST_P(DamagedClass, IsRefusedAlsoAfterADomainThatRanItUndamaged) {
  KR_MonoEnv::Init(nullptr, nullptr, nullptr, &LoadImage);
  mirror = Undamaged();
  KR_MonoEnv::LoadAssembly("ToyInterface");
  KR_MonoEnv::LoadAssembly(TestAssembly());
  EXPECT_EQ(Unbox<String>(RunTestScript("DamagedClassTests.CallTheDamagedMethod", {})).text(),
            std::string("crossed"));

  KR_MonoEnv::Init(nullptr, nullptr, nullptr, &LoadImage);
  mirror = Damaged(GetParam());
  KR_MonoEnv::LoadAssembly("ToyInterface");
  KR_MonoEnv::LoadAssembly(TestAssembly());
  EXPECT_EQ(Unbox<String>(RunTestScript("DamagedClassTests.CallTheDamagedMethod", {})).text(),
            std::string("FileNotFoundException"));
  ExpectTheImageRefused("ToyInterface");
}

// Another assembly that declares its own class under the name of Shop, with the same row damaged,
// loaded after Shop has registered and before it registers in a later domain: it is refused, and
// the mirror goes on.
TEST_P(DamagedClass, UnderAMirrorClassNameInAnotherAssemblyStopsNothing) {
  KR_MonoEnv::Init(nullptr, nullptr, nullptr, &LoadImage);
  mirror = Undamaged();
  foreign = Damaged(GetParam(), "ForeignMirrorForms");
  KR_MonoEnv::LoadAssembly("ToyInterface");
  KR_MonoEnv::LoadAssembly(TestAssembly());
  EXPECT_EQ(Unbox<String>(RunTestScript("DamagedClassTests.CallTheDamagedMethod", {})).text(),
            std::string("crossed"));
  KR_MonoEnv::LoadAssembly("ForeignMirrorForms");
  ExpectTheImageRefused("ForeignMirrorForms");
  EXPECT_EQ(Unbox<int>(RunTestScript("DamagedClassTests.UseAnotherClass", {})), 3);

  KR_MonoEnv::Init(nullptr, nullptr, nullptr, &LoadImage);
  KR_MonoEnv::LoadAssembly("ToyInterface");
  KR_MonoEnv::LoadAssembly("ForeignMirrorForms");
  ExpectTheImageRefused("ForeignMirrorForms");
  KR_MonoEnv::LoadAssembly(TestAssembly());
  EXPECT_EQ(Unbox<String>(RunTestScript("DamagedClassTests.CallTheDamagedMethod", {})).text(),
            std::string("crossed"));
  EXPECT_THAT(log.Failures(), testing::IsEmpty());
  foreign.clear();
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedClass, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) {
                           return std::to_string(info.index);
                         });

}  // namespace
}  // namespace kr
