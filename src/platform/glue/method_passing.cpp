/*
 * Reads an assembly's metadata tables directly, to find whether a class's method rows are sound
 * and how a method declares its parameters. KnowHeaps stores heap sizes by image, and ClassDamage
 * and DeclaredPassing look them up as bounds for their reads. Table columns and tokens count rows
 * from 1 while the decoder counts them from 0, hence the many steps of one. ClassDamage belongs
 * before DeclaredPassing, which relies on the ranges that it checks.
 */
#include "platform/glue/method_passing.h"

#include <mono/metadata/image.h>
#include <mono/metadata/loader.h>
#include <mono/metadata/metadata.h>
#include <mono/metadata/row-indexes.h>
#include <mono/metadata/tokentype.h>

#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/glue/assembly_tables.h"

namespace kr::glue {
namespace {

constexpr uint16_t kOutParameter = 0x0002;

/// The sizes of the heaps of the images that came from the host's bytes, in this domain.
struct HeapSizes {
  uint32_t blob = 0;
  uint32_t strings = 0;
};
std::mutex heapsMutex;
std::unordered_map<MonoImage*, HeapSizes> heapSizes;

/// Zero for a heap whose size is not known.
HeapSizes HeapSizesOf(MonoImage* image) {
  // The entry is copied out under the lock, so no reader keeps a reference into the map while
  // another thread changes it.
  const std::lock_guard lock(heapsMutex);
  const auto found = heapSizes.find(image);
  return found == heapSizes.end() ? HeapSizes() : found->second;
}

/// The image's blob heap; no bytes where its size is not known.
std::span<const uint8_t> BlobHeap(MonoImage* image) {
  const uint32_t size = HeapSizesOf(image).blob;
  if (size == 0) return {};
  return {reinterpret_cast<const uint8_t*>(mono_metadata_blob_heap(image, 0)), size};
}

uint32_t Rows(MonoImage* image, int table) {
  return static_cast<uint32_t>(mono_table_info_get_rows(mono_image_get_table_info(image, table)));
}

/// The first parameter of the method at `row`, counted from 0, or one past the last parameter
/// for the row after the last method.
uint32_t FirstParameter(MonoImage* image, uint32_t row) {
  // The result counts from 1, unlike `row`. With 3 methods and 10 parameters, row 3 gives 11,
  // which closes the last method's run.
  if (row >= Rows(image, MONO_TABLE_METHOD)) return Rows(image, MONO_TABLE_PARAM) + 1;
  return mono_metadata_decode_row_col(mono_image_get_table_info(image, MONO_TABLE_METHOD), row,
                                      MONO_METHOD_PARAMLIST);
}

/// The parameters that the Param table marks out, by their place. The class's check has found
/// the method's run of rows inside the table.
std::vector<bool> OutParameters(MonoImage* image, uint32_t methodRow, uint32_t count) {
  std::vector<bool> out(count);
  const MonoTableInfo* parameters = mono_image_get_table_info(image, MONO_TABLE_PARAM);
  const uint32_t first = FirstParameter(image, methodRow);
  const uint32_t last =
      std::min(FirstParameter(image, methodRow + 1), Rows(image, MONO_TABLE_PARAM) + 1);
  // Starting at 1 at the least keeps `row - 1` from wrapping round.
  for (uint32_t row = std::max(first, 1u); row < last; ++row) {
    const uint32_t place = mono_metadata_decode_row_col(parameters, row - 1, MONO_PARAM_SEQUENCE);
    const uint32_t flags = mono_metadata_decode_row_col(parameters, row - 1, MONO_PARAM_FLAGS);
    // Place 0 describes the return value, and place 2 sets out[1]. A parameter without a row stays
    // unmarked.
    if (place >= 1 && place <= count) out[place - 1] = (flags & kOutParameter) != 0;
  }
  return out;
}

}  // namespace

void KnowHeaps(MonoImage* image, std::span<const uint8_t> bytes) {
  const HeapSizes sizes{BlobHeapSize(bytes).value_or(0), StringHeapSize(bytes).value_or(0)};
  const std::lock_guard lock(heapsMutex);
  if (sizes.blob != 0 || sizes.strings != 0) {
    heapSizes[image] = sizes;
  } else {
    // An earlier entry under the same pointer must not lend its sizes to this image.
    heapSizes.erase(image);
  }
}

void ForgetHeaps() {
  const std::lock_guard lock(heapsMutex);
  heapSizes.clear();
}

std::string ClassDamage(MonoClass* owner) {
  MonoImage* image = mono_class_get_image(owner);
  const uint32_t token = mono_class_get_type_token(owner);
  const uint32_t typeRow = mono_metadata_token_index(token);
  const uint32_t types = Rows(image, MONO_TABLE_TYPEDEF);
  // A class with no TypeDef row of its own has no method rows to check, and counts as undamaged.
  if (mono_metadata_token_table(token) != MONO_TABLE_TYPEDEF || typeRow == 0 || typeRow > types)
    return {};
  const MonoTableInfo* typeTable = mono_image_get_table_info(image, MONO_TABLE_TYPEDEF);
  const uint32_t methods = Rows(image, MONO_TABLE_METHOD);
  const uint32_t first =
      mono_metadata_decode_row_col(typeTable, typeRow - 1, MONO_TYPEDEF_METHOD_LIST);
  // A type's methods end where the next type's begin: lists starting at 7 and 9 give this type
  // methods 7 and 8. The last type runs to the end of the table.
  const uint32_t end =
      typeRow < types ? mono_metadata_decode_row_col(typeTable, typeRow, MONO_TYPEDEF_METHOD_LIST)
                      : methods + 1;
  // Equal bounds are allowed and mean a class without methods.
  if (first == 0 || first > end || end > methods + 1)
    return "its methods lie outside the Method table";
  const MonoTableInfo* methodTable = mono_image_get_table_info(image, MONO_TABLE_METHOD);
  std::vector<MethodRow> rows;
  for (uint32_t row = first; row < end; ++row) {
    rows.push_back({mono_metadata_decode_row_col(methodTable, row - 1, MONO_METHOD_SIGNATURE),
                    mono_metadata_decode_row_col(methodTable, row - 1, MONO_METHOD_PARAMLIST),
                    mono_metadata_decode_row_col(methodTable, row - 1, MONO_METHOD_NAME)});
  }
  // Counted from 0, `end - 1` is the method after the class's last, and its first parameter closes
  // the last method's run.
  return DamageOf(rows, FirstParameter(image, end - 1), Rows(image, MONO_TABLE_PARAM),
                  BlobHeap(image), HeapSizesOf(image).strings);
}

std::optional<std::string> DeclaredPassing(MonoMethod* method) {
  const uint32_t token = mono_method_get_token(method);
  MonoImage* image = mono_class_get_image(mono_method_get_class(method));
  const MonoTableInfo* methods = mono_image_get_table_info(image, MONO_TABLE_METHOD);
  const uint32_t row = mono_metadata_token_index(token);
  const std::span<const uint8_t> heap = BlobHeap(image);
  // Without a Method row or a known blob heap there is nothing to read within bounds, so the
  // answer is left open.
  if (mono_metadata_token_table(token) != MONO_TABLE_METHOD || row == 0 ||
      row > Rows(image, MONO_TABLE_METHOD) || heap.empty())
    return std::nullopt;

  const std::optional<std::span<const uint8_t>> signature =
      BlobAt(heap, mono_metadata_decode_row_col(methods, row - 1, MONO_METHOD_SIGNATURE));
  std::optional<std::string> letters = signature ? ParameterLetters(*signature) : std::nullopt;
  // Most calls take nothing by reference, and need not look further.
  if (!letters || letters->find('r') == std::string::npos) return letters;
  // The signature marks `ref` and `out` alike as by reference; only the Param rows tell them
  // apart.
  const std::vector<bool> out = OutParameters(image, row - 1, letters->size());
  for (size_t place = 0; place < letters->size(); ++place) {
    // Only an 'r' can become 'o', so a by-value parameter with the out flag stays 'v'. For (int,
    // ref int, out int), "vrr" becomes "vro".
    if ((*letters)[place] == 'r' && out[place]) (*letters)[place] = 'o';
  }
  return letters;
}

}  // namespace kr::glue
