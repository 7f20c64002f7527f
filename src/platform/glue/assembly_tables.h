#pragma once

// Readers of what an assembly's own bytes and tables say, for the glue to check before the
// runtime trusts them. They see no runtime, so that a fuzzer can drive them alone.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace kr::glue {

/// The size of the blob heap of the assembly image `bytes`, from the image's own headers; the
/// smallest, where they name several. Empty for bytes that are no such image, or whose headers
/// point outside them.
std::optional<uint32_t> BlobHeapSize(std::span<const uint8_t> bytes);
/// The same of its string heap, which holds the names of its types and methods.
std::optional<uint32_t> StringHeapSize(std::span<const uint8_t> bytes);

/// Whether the runtime can open the assembly image `bytes` without stopping the game, as far as
/// its streams go: the headers that name them can be read, and the tables, the string heap and the
/// module ids (16 bytes at least), which every opening reads, are there inside the bytes.
bool HasStreamsToOpen(std::span<const uint8_t> bytes);

/// Whether the runtime can read the tables of the assembly image `bytes` without stopping the
/// game, as it opens the image, loads its assembly and reads its methods: every table lies inside
/// its stream, and the names of the module, the assembly and the classes, each method's name and
/// signature, and each run of a class's methods and of a method's parameters, inside their heap or
/// table. Where a heap is named twice, each must hold what points into it.
bool HasTablesToRead(std::span<const uint8_t> bytes);

/// The bytes of the blob at `index` of `heap`. Empty where the index or the blob's declared size
/// reaches past the heap's end.
std::optional<std::span<const uint8_t>> BlobAt(std::span<const uint8_t> heap, uint32_t index);

/// How a method signature takes each parameter, one letter each: 'v' by value, 'r' by reference.
/// Empty for a signature that this reader does not follow.
std::optional<std::string> ParameterLetters(std::span<const uint8_t> signature);

/// One row of the Method table, as far as a class's check reads it.
struct MethodRow {
  uint32_t signature;       ///< An index into the blob heap.
  uint32_t firstParameter;  ///< A row of the Param table, from 1.
  uint32_t name = 0;        ///< An index into the string heap.
};

/// Why the methods `rows` of one class cannot be read, or empty when they can. `parametersEnd`
/// is the first parameter of the method after them, or one past the Param table's last row; a
/// heap of no bytes is one whose size is not known, and then only the rows are checked; so is a
/// string heap of size 0.
std::string DamageOf(std::span<const MethodRow> rows, uint32_t parametersEnd,
                     uint32_t parameterRows, std::span<const uint8_t> blobHeap,
                     uint32_t stringHeapSize);

}  // namespace kr::glue
