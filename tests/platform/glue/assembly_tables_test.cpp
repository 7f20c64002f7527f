#include "platform/glue/assembly_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

namespace kr::glue {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

uint32_t U32(const Bytes& bytes, size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | uint32_t{bytes[at + 3]} << 24;
}

void PutU32(Bytes& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

struct Stream {
  uint32_t offset, size;
  std::string name;
};

size_t RootOf(const Bytes& image) {
  size_t root = 0;
  while (U32(image, root) != 0x424a5342) ++root;
  return root;
}

/// The streams that the image's headers name, in their order.
std::vector<Stream> StreamsOf(const Bytes& image) {
  const size_t root = RootOf(image);
  const size_t flags = root + 16 + U32(image, root + 12);
  std::vector<Stream> streams;
  size_t at = flags + 4;
  for (uint32_t i = 0; i < uint32_t{image[flags + 2]}; ++i) {
    streams.push_back(
        {U32(image, at), U32(image, at + 4), reinterpret_cast<const char*>(&image[at + 8])});
    at += 8 + (streams.back().name.size() + 4) / 4 * 4;
  }
  return streams;
}

/// The image with its streams' headers replaced by `streams`. The version is cut to "v4.0" to
/// leave room for more.
Bytes WithStreams(const Bytes& image, const std::vector<Stream>& streams) {
  const size_t root = RootOf(image);
  size_t end = root + 16 + U32(image, root + 12) + 4;
  for (const Stream& stream : StreamsOf(image)) end += 8 + (stream.name.size() + 4) / 4 * 4;
  Bytes changed = image;
  PutU32(changed, root + 12, 8);
  size_t out = root + 16;
  for (const char letter : std::string_view("v4.0\0\0\0\0", 8)) changed[out++] = letter;
  changed[out + 2] = static_cast<uint8_t>(streams.size());
  changed[out + 3] = 0;
  out += 4;
  for (const Stream& stream : streams) {
    PutU32(changed, out, stream.offset);
    PutU32(changed, out + 4, stream.size);
    const size_t name = (stream.name.size() + 4) / 4 * 4;
    std::fill_n(changed.begin() + out + 8, name, 0);
    std::copy(stream.name.begin(), stream.name.end(), changed.begin() + out + 8);
    out += 8 + name;
  }
  EXPECT_LE(out, end) << "the headers must fit where they stood";
  return changed;
}

/// The image with its user strings' stream replaced by a second blob heap over the bytes of the
/// first, `extra` bytes longer, and standing `before` or after it.
Bytes WithTwoBlobHeaps(const Bytes& image, int32_t extra, bool before) {
  std::vector<Stream> streams;
  for (const Stream& stream : StreamsOf(image)) {
    if (stream.name == "#US") continue;
    Stream other = stream;
    other.size += extra;
    if (stream.name == "#Blob" && before) streams.push_back(other);
    streams.push_back(stream);
    if (stream.name == "#Blob" && !before) streams.push_back(other);
  }
  return WithStreams(image, streams);
}

TEST(AssemblyTables, TheBlobHeapsSizeComesFromTheImagesOwnHeaders) {
  const Bytes image = ReadFile(KR_ASSEMBLIES "/KR_MonoLib.dll");
  ASSERT_GT(image.size(), 0x400u);
  const std::optional<uint32_t> size = BlobHeapSize(image);
  ASSERT_TRUE(size.has_value());
  EXPECT_GT(*size, 0u);
  EXPECT_LT(*size, image.size());

  // Headers cut short, or pointing elsewhere, give no size.
  for (const size_t length : {0ul, 0x3cul, 0x40ul, 0x90ul, 0x180ul})
    EXPECT_FALSE(BlobHeapSize(std::span(image).first(length))) << length;
  Bytes elsewhere = image;
  elsewhere[0x3c] = 0xff;
  elsewhere[0x3d] = 0xff;
  EXPECT_FALSE(BlobHeapSize(elsewhere));
}

// The runtime reads one of two heaps of that name (the last, as it stands), and stops the game at
// an index past its end: the size of the smaller bounds either.
TEST(AssemblyTables, AnImageThatNamesTwoBlobHeapsIsBoundByTheSmaller) {
  const Bytes image = ReadFile(KR_ASSEMBLIES "/KR_MonoLib.dll");
  const uint32_t size = *BlobHeapSize(image);
  for (const bool before : {true, false}) {
    for (const int32_t extra : {-16, 16}) {
      const Bytes twice = WithTwoBlobHeaps(image, extra, before);
      EXPECT_EQ(BlobHeapSize(twice), std::min(size, size + extra)) << before << " " << extra;
    }
  }
}

// The runtime stops the game as it opens an image without these, or with one elsewhere; it lives
// without the others until a method reads them.
TEST(AssemblyTables, AnImageOpensOnlyWithItsTablesStringHeapAndModuleIdsInsideIt) {
  const Bytes image = ReadFile(KR_ASSEMBLIES "/KR_MonoLib.dll");
  ASSERT_TRUE(HasStreamsToOpen(image));
  const uint32_t past = static_cast<uint32_t>(image.size());
  struct Case {
    const char* what;
    std::function<void(std::vector<Stream>&)> change;
    bool opens;
  };
  const auto each = [](std::string_view name, std::function<void(Stream&)> change) {
    return [name, change](std::vector<Stream>& streams) {
      for (Stream& stream : streams) {
        if (stream.name == name) change(stream);
      }
    };
  };
  const auto without = [](std::string_view name) {
    return [name](std::vector<Stream>& streams) {
      std::erase_if(streams, [&](const Stream& stream) { return stream.name == name; });
    };
  };
  const auto twice = [](std::string_view name, uint32_t size) {
    return [name, size](std::vector<Stream>& streams) {
      std::erase_if(streams, [](const Stream& stream) { return stream.name == "#US"; });
      Stream other = *std::find_if(streams.begin(), streams.end(),
                                   [&](const Stream& stream) { return stream.name == name; });
      other.size = size;
      streams.push_back(other);
    };
  };
  const std::vector<Case> cases = {
      {"as it is", [](std::vector<Stream>&) {}, true},
      {"no tables", without("#~"), false},
      {"the tables' other name", each("#~", [](Stream& s) { s.name = "#-"; }), true},
      {"tables past the end", each("#~", [&](Stream& s) { s.offset = past; }), false},
      {"no string heap", without("#Strings"), false},
      {"a string heap reaching past the end", each("#Strings", [&](Stream& s) { s.size = past; }),
       false},
      {"no module ids", without("#GUID"), false},
      {"15 bytes of module ids", each("#GUID", [](Stream& s) { s.size = 15; }), false},
      {"module ids a second time, of 8 bytes", twice("#GUID", 8), false},
      {"module ids a second time, whole", twice("#GUID", 16), true},
      {"no user strings", without("#US"), true},
      {"no blob heap", without("#Blob"), true},
      // The runtime reads no stream of that name, nor of another.
      {"an unnamed stream for the string heap", each("#Strings", [](Stream& s) { s.name = ""; }),
       false},
      {"an unnamed stream for the module ids", each("#GUID", [](Stream& s) { s.name = ""; }),
       false},
  };
  for (const Case& test : cases) {
    std::vector<Stream> streams = StreamsOf(image);
    test.change(streams);
    EXPECT_EQ(HasStreamsToOpen(WithStreams(image, streams)), test.opens) << test.what;
  }

  // The runtime pads the version's size to four bytes, and reads the headers after that.
  const size_t root = RootOf(image);
  Bytes shorterVersion = image;
  PutU32(shorterVersion, root + 12, U32(image, root + 12) - 2);
  EXPECT_TRUE(HasStreamsToOpen(shorterVersion));
  EXPECT_EQ(BlobHeapSize(shorterVersion), BlobHeapSize(image));

  // Headers cut short.
  for (const size_t length : {root + 8, root + 30, root + 40})
    EXPECT_FALSE(HasStreamsToOpen(std::span(image).first(length))) << length;
}

// The runtime reads the names of the module and the assembly as it opens the image, the host
// those of its classes as it loads, and the runtime a method's row as it compiles a call of it.
TEST(AssemblyTables, AnImagesTablesAreReadOnlyWhereTheyAndWhatTheyNameLieInside) {
  const Bytes image = ReadFile(KR_ASSEMBLIES "/KR_MonoLib.dll");
  ASSERT_TRUE(HasTablesToRead(image));
  const auto sized = [](std::string_view name, uint32_t size) {
    return [name, size](std::vector<Stream>& streams) {
      for (Stream& stream : streams) {
        if (stream.name == name) stream.size = size;
      }
    };
  };
  uint32_t tablesSize = 0;
  for (const Stream& stream : StreamsOf(image)) {
    if (stream.name == "#~") tablesSize = stream.size;
  }
  struct Case {
    const char* what;
    std::function<void(std::vector<Stream>&)> change;
  };
  const std::vector<Case> cases = {
      {"a string heap of 1 byte", sized("#Strings", 1)},
      {"a string heap of 64 bytes", sized("#Strings", 64)},
      {"tables cut short of their last row", sized("#~", tablesSize - 8)},
      {"the tables' header alone", sized("#~", 24)},
      {"no blob heap for the methods' signatures",
       [](std::vector<Stream>& streams) {
         std::erase_if(streams, [](const Stream& stream) { return stream.name == "#Blob"; });
       }},
      {"a blob heap of 1 byte", sized("#Blob", 1)},
  };
  for (const Case& test : cases) {
    std::vector<Stream> streams = StreamsOf(image);
    test.change(streams);
    EXPECT_FALSE(HasTablesToRead(WithStreams(image, streams))) << test.what;
  }

  // Indexes of strings and blobs four bytes wide: the tables no longer fit their stream.
  Bytes wide = image;
  for (const Stream& stream : StreamsOf(image)) {
    if (stream.name == "#~") wide[RootOf(image) + stream.offset + 6] |= 0x05;
  }
  EXPECT_FALSE(HasTablesToRead(wide));
  for (const size_t length : {0ul, 0x80ul, image.size() / 2})
    EXPECT_FALSE(HasTablesToRead(std::span(image).first(length))) << length;
}

TEST(AssemblyTables, ABlobMustEndInsideTheHeap) {
  const Bytes heap = {0x00, 0x02, 0xaa, 0xbb, 0x81, 0x00, 0x05, 0xe0, 0x03, 0x01};
  struct Case {
    uint32_t index;
    std::optional<size_t> size;
  };
  for (const Case& each : std::vector<Case>{
           {0, 0},              // The empty blob.
           {1, 2},              // Two bytes.
           {4, std::nullopt},   // Two bytes of size, declaring 256 bytes.
           {7, std::nullopt},   // No size starts with three high bits.
           {8, std::nullopt},   // Three bytes declared, one left.
           {10, std::nullopt},  // The index is the heap's size.
           {99, std::nullopt},
       }) {
    const auto blob = BlobAt(heap, each.index);
    EXPECT_EQ(blob ? std::optional(blob->size()) : std::nullopt, each.size) << each.index;
  }
}

TEST(AssemblyTables, AClassIsDamagedWhenAMethodsRowsPointOutsideTheirTables) {
  // Blobs: an empty one at 0, a method signature (static void (int)) at 1.
  const Bytes heap = {0x00, 0x03, 0x00, 0x01, 0x08};
  const Bytes unknown;
  struct Case {
    std::vector<MethodRow> rows;
    uint32_t parametersEnd;
    const Bytes& heap;
    bool damaged;
  };
  const std::vector<Case> cases = {
      {{{1, 1}, {1, 2}}, 3, heap, false},
      {{{1, 1}, {1, 1}}, 1, heap, false},  // Methods without parameters.
      {{{1, 0}}, 1, heap, true},           // ParamList 0 names no row.
      {{{1, 2}, {1, 1}}, 3, heap, true},   // Runs of parameters out of order.
      {{{1, 1}}, 9999, heap, true},        // Past the Param table.
      {{{5, 1}}, 1, heap, true},           // A signature at the heap's size.
      {{{4, 1}}, 1, heap, true},           // A declared size past the heap's end.
      {{{5, 1}}, 1, unknown, false},       // Where the heap is not known, only the rows count.
      {{{5, 0}}, 1, unknown, true},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& each = cases[i];
    EXPECT_EQ(!DamageOf(each.rows, each.parametersEnd, 2, each.heap, 0).empty(), each.damaged) << i;
  }
  // A name at or past the string heap's size, where that is known.
  struct Named {
    uint32_t name, strings;
    bool damaged;
  };
  for (const Named& each : std::vector<Named>{{7, 8, false}, {8, 8, true}, {9999, 0, false}}) {
    const MethodRow row{1, 1, each.name};
    EXPECT_EQ(!DamageOf({&row, 1}, 1, 2, heap, each.strings).empty(), each.damaged) << each.name;
  }
}

TEST(AssemblyTables, ParametersAreReadByValueOrByReferenceWithinTheSignature) {
  // static void (int, ref Point), where Point is the type of token 0x12 in TypeDefOrRef.
  const Bytes byReference = {0x00, 0x02, 0x01, 0x08, 0x10, 0x11, 0x12};
  EXPECT_EQ(ParameterLetters(byReference), "vr");
  for (size_t length = 0; length < byReference.size(); ++length)
    EXPECT_FALSE(ParameterLetters(std::span(byReference).first(length))) << length;
}

}  // namespace
}  // namespace kr::glue
