#include "platform/glue/assembly_tables.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace kr::glue {
namespace {

// The element types of signatures that this reader needs to tell apart.
constexpr uint8_t kVoid = 0x01;
constexpr uint8_t kLastPrimitive = 0x0e;  // From 0x02, booleans to strings.
constexpr uint8_t kPointer = 0x0f;
constexpr uint8_t kByReference = 0x10;
constexpr uint8_t kValueType = 0x11;
constexpr uint8_t kClass = 0x12;
constexpr uint8_t kTypeVariable = 0x13;
constexpr uint8_t kArray = 0x14;
constexpr uint8_t kGenericInstance = 0x15;
constexpr uint8_t kTypedReference = 0x16;
constexpr uint8_t kNativeInteger = 0x18;
constexpr uint8_t kNativeUnsigned = 0x19;
constexpr uint8_t kFunctionPointer = 0x1b;
constexpr uint8_t kObject = 0x1c;
constexpr uint8_t kVector = 0x1d;
constexpr uint8_t kMethodVariable = 0x1e;
constexpr uint8_t kRequiredModifier = 0x1f;
constexpr uint8_t kOptionalModifier = 0x20;
constexpr uint8_t kSentinel = 0x41;
constexpr uint8_t kPinned = 0x45;
constexpr uint8_t kGenericMethod = 0x10;
constexpr int kMaxDepth = 32;

/// A signature blob, read with every step checked against its end: the assembly is the scripts'.
class SignatureReader {
 public:
  explicit SignatureReader(std::span<const uint8_t> bytes)
      : at_(bytes.data()), end_(bytes.data() + bytes.size()) {}

  /// Reads what stands before the parameters, and gives their number.
  std::optional<uint32_t> Header() {
    uint8_t flags = 0;
    uint32_t ignored = 0, count = 0;
    if (!Byte(flags) || ((flags & kGenericMethod) && !Number(ignored)) || !Number(count) ||
        !Type(0))
      return std::nullopt;
    return count;
  }

  /// Reads one parameter; whether it is by reference.
  std::optional<bool> Parameter() {
    if (!Modifiers()) return std::nullopt;
    if (at_ != end_ && *at_ == kSentinel) ++at_;
    const bool byReference = at_ != end_ && *at_ == kByReference;
    if (!Type(0)) return std::nullopt;
    return byReference;
  }

 private:
  bool Byte(uint8_t& byte) {
    if (at_ == end_) return false;
    byte = *at_++;
    return true;
  }

  /// A compressed number, of one, two or four bytes.
  bool Number(uint32_t& value) {
    uint8_t first = 0;
    if (!Byte(first)) return false;
    const int more = (first & 0x80) == 0 ? 0 : (first & 0xc0) == 0x80 ? 1 : 3;
    if ((first & 0xe0) == 0xe0 || end_ - at_ < more) return false;
    value = more == 0 ? first : first & (more == 1 ? 0x3f : 0x1f);
    for (int i = 0; i < more; ++i) value = value << 8 | *at_++;
    return true;
  }

  bool Numbers(uint32_t count) {
    uint32_t ignored = 0;
    for (uint32_t i = 0; i < count; ++i) {
      if (!Number(ignored)) return false;
    }
    return true;
  }

  bool Modifiers() {
    uint32_t token = 0;
    while (at_ != end_ && (*at_ == kRequiredModifier || *at_ == kOptionalModifier)) {
      ++at_;
      if (!Number(token)) return false;
    }
    return true;
  }

  bool Type(int depth) {
    uint8_t element = 0;
    uint32_t value = 0;
    if (depth > kMaxDepth || !Modifiers() || !Byte(element)) return false;
    if (element <= kLastPrimitive) return element >= kVoid;
    switch (element) {
      case kTypedReference:
      case kNativeInteger:
      case kNativeUnsigned:
      case kObject:
        return true;
      case kValueType:
      case kClass:
      case kTypeVariable:
      case kMethodVariable:
        return Number(value);
      case kPointer:
      case kByReference:
      case kVector:
      case kPinned:
        return Type(depth + 1);
      case kArray: {
        uint32_t sizes = 0, bounds = 0;
        return Type(depth + 1) && Number(value) && Number(sizes) && Numbers(sizes) &&
               Number(bounds) && Numbers(bounds);
      }
      case kGenericInstance: {
        uint8_t kind = 0;
        uint32_t count = 0;
        if (!Byte(kind) || !Number(value) || !Number(count)) return false;
        for (uint32_t i = 0; i < count; ++i) {
          if (!Type(depth + 1)) return false;
        }
        return kind == kClass || kind == kValueType;
      }
      case kFunctionPointer: {
        const std::optional<uint32_t> count = Header();
        for (uint32_t i = 0; count && i < *count; ++i) {
          if (!Parameter()) return false;
        }
        return count.has_value();
      }
      default:
        return false;
    }
  }

  const uint8_t* at_;
  const uint8_t* end_;
};

/// Little-endian numbers at offsets of an image, each checked against its end.
class ImageBytes {
 public:
  explicit ImageBytes(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  std::optional<uint32_t> U16(uint64_t at) const { return Read(at, 2); }
  std::optional<uint32_t> U32(uint64_t at) const { return Read(at, 4); }
  bool Holds(uint64_t at, uint64_t size) const {
    return at <= bytes_.size() && size <= bytes_.size() - at;
  }
  /// The text up to its NUL, or to the end of the bytes.
  std::string_view Text(uint64_t at) const {
    if (at >= bytes_.size()) return {};
    const std::string_view rest(reinterpret_cast<const char*>(bytes_.data() + at),
                                bytes_.size() - at);
    return rest.substr(0, rest.find('\0'));
  }

 private:
  std::optional<uint32_t> Read(uint64_t at, int size) const {
    if (!Holds(at, size)) return std::nullopt;
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes_[at + i];
    return value;
  }

  std::span<const uint8_t> bytes_;
};

constexpr uint32_t kPeSignature = 0x00004550;        // "PE\0\0"
constexpr uint32_t kMetadataSignature = 0x424a5342;  // "BSJB"
constexpr uint32_t kPe32 = 0x10b;
constexpr uint32_t kPe32Plus = 0x20b;
constexpr uint32_t kCliDirectory = 14;
constexpr uint32_t kSectionSize = 40;

/// Where the image's bytes hold the relative virtual address `rva`, by its sections.
std::optional<uint64_t> FileOffset(const ImageBytes& image, uint64_t sections, uint32_t count,
                                   uint32_t rva) {
  for (uint32_t i = 0; i < count; ++i) {
    const uint64_t section = sections + uint64_t{i} * kSectionSize;
    const auto address = image.U32(section + 12), size = image.U32(section + 16),
               offset = image.U32(section + 20);
    if (!address || !size || !offset) return std::nullopt;
    if (rva >= *address && rva - *address < *size) return uint64_t{*offset} + (rva - *address);
  }
  return std::nullopt;
}

/// Where the metadata's root lies in the image.
std::optional<uint64_t> MetadataRoot(const ImageBytes& image) {
  const auto header = image.U32(0x3c);
  if (!header || image.U32(*header) != kPeSignature) return std::nullopt;
  const uint64_t file = uint64_t{*header} + 4, optional = file + 20;
  const auto sections = image.U16(file + 2), optionalSize = image.U16(file + 16),
             magic = image.U16(optional);
  if (!sections || !optionalSize || (magic != kPe32 && magic != kPe32Plus)) return std::nullopt;
  const uint64_t directories = optional + (magic == kPe32 ? 96 : 112);
  const auto directoryCount = image.U32(directories - 4);
  if (!directoryCount || *directoryCount <= kCliDirectory ||
      directories + (kCliDirectory + 1) * 8 > optional + *optionalSize)
    return std::nullopt;
  const uint64_t sectionTable = optional + *optionalSize;
  const auto cliRva = image.U32(directories + kCliDirectory * 8);
  const auto cli = cliRva ? FileOffset(image, sectionTable, *sections, *cliRva) : std::nullopt;
  const auto metadataRva = cli ? image.U32(*cli + 8) : std::nullopt;
  const auto root =
      metadataRva ? FileOffset(image, sectionTable, *sections, *metadataRva) : std::nullopt;
  if (!root || image.U32(*root) != kMetadataSignature) return std::nullopt;
  return root;
}

/// One stream that the image's metadata names.
struct Stream {
  std::string_view name;
  uint64_t at;  ///< Where its bytes start in the image.
  uint32_t size;
};

/// The streams that the headers after the metadata's root name, as far as they can be read; empty
/// when the root cannot be found. `complete` is whether every header that the root counts was read.
struct Streams {
  std::vector<Stream> named;
  bool complete = false;
};

std::optional<Streams> StreamsOf(const ImageBytes& image) {
  const std::optional<uint64_t> root = MetadataRoot(image);
  const auto versionSize = root ? image.U32(*root + 12) : std::nullopt;
  if (!versionSize) return std::nullopt;
  // The runtime pads the version to four bytes, whatever its size says.
  const uint64_t flags = *root + 16 + (uint64_t{*versionSize} + 3) / 4 * 4;
  const auto count = image.U16(flags + 2);
  if (!count) return std::nullopt;
  Streams streams;
  uint64_t header = flags + 4;
  for (uint32_t i = 0; i < *count; ++i) {
    const auto offset = image.U32(header), size = image.U32(header + 4);
    const std::string_view name = image.Text(header + 8);
    if (!offset || !size || !image.Holds(header + 8, name.size() + 1)) return streams;
    streams.named.push_back({name, *root + *offset, *size});
    header += 8 + (name.size() + 4) / 4 * 4;  // The name, its NUL, and padding to four bytes.
  }
  streams.complete = true;
  return streams;
}

/// The size of the heap of stream `heap`.
std::optional<uint32_t> HeapSize(std::span<const uint8_t> bytes, std::string_view heap) {
  const ImageBytes image(bytes);
  const std::optional<Streams> streams = StreamsOf(image);
  if (!streams) return std::nullopt;
  // Damaged headers may name the heap more than once, and the runtime reads one of them: the
  // smallest bounds whichever it reads.
  std::optional<uint32_t> smallest;
  for (const Stream& stream : streams->named) {
    if (stream.name != heap) continue;
    if (!image.Holds(stream.at, stream.size)) return std::nullopt;
    smallest = std::min(stream.size, smallest.value_or(stream.size));
  }
  return smallest;
}

// The metadata tables, in the order of their numbers, as far as an assembly has them.
enum Table : uint8_t {
  kModule = 0x00,
  kTypeRef = 0x01,
  kTypeDef = 0x02,
  kField = 0x04,
  kMethod = 0x06,
  kParam = 0x08,
  kInterfaceImpl = 0x09,
  kMemberRef = 0x0a,
  kDeclSecurity = 0x0e,
  kStandAloneSig = 0x11,
  kEvent = 0x14,
  kProperty = 0x17,
  kModuleRef = 0x1a,
  kTypeSpec = 0x1b,
  kAssembly = 0x20,
  kAssemblyRef = 0x23,
  kFile = 0x26,
  kExportedType = 0x27,
  kManifestResource = 0x28,
  kGenericParam = 0x2a,
  kMethodSpec = 0x2b,
  kGenericParamConstraint = 0x2c,
  kTableCount = 0x2d,
};

/// What one column of a table holds. Below `kTableCount`, a row of that table; from
/// `kFirstCoded`, an index coded over several tables.
enum Column : uint8_t {
  kFirstCoded = 0x40,
  kTypeDefOrRef = kFirstCoded,
  kHasConstant,
  kHasCustomAttribute,
  kHasFieldMarshal,
  kHasDeclSecurity,
  kMemberRefParent,
  kHasSemantics,
  kMethodDefOrRef,
  kMemberForwarded,
  kImplementation,
  kCustomAttributeType,
  kResolutionScope,
  kTypeOrMethodDef,
  kU16 = 0x80,
  kU32,
  kStringIndex,
  kGuidIndex,
  kBlobIndex,
};

/// An index coded over several tables, with the table's number in its low bits.
struct Coded {
  int tagBits;
  std::vector<uint8_t> tables;
};

/// In the order of `Column`.
const Coded& CodedIndex(uint8_t column) {
  // clang-format off
  static const std::vector<Coded> kCoded = {
      {2, {kTypeDef, kTypeRef, kTypeSpec}},
      {2, {kField, kParam, kProperty}},
      {5, {kMethod, kField, kTypeRef, kTypeDef, kParam, kInterfaceImpl, kMemberRef, kModule,
           kDeclSecurity, kProperty, kEvent, kStandAloneSig, kModuleRef, kTypeSpec, kAssembly,
           kAssemblyRef, kFile, kExportedType, kManifestResource, kGenericParam,
           kGenericParamConstraint, kMethodSpec}},
      {1, {kField, kParam}},
      {2, {kTypeDef, kMethod, kAssembly}},
      {3, {kTypeDef, kTypeRef, kModuleRef, kMethod, kTypeSpec}},
      {1, {kEvent, kProperty}},
      {1, {kMethod, kMemberRef}},
      {1, {kField, kMethod}},
      {2, {kFile, kAssemblyRef, kExportedType}},
      {3, {kMethod, kMemberRef}},
      {2, {kModule, kModuleRef, kAssemblyRef, kTypeRef}},
      {1, {kTypeDef, kMethod}},
  };
  // clang-format on
  return kCoded[column - kFirstCoded];
}

/// The columns of each table, in order.
const std::vector<uint8_t>& ColumnsOf(uint8_t table) {
  static const std::vector<std::vector<uint8_t>> kColumns = {
      {kU16, kStringIndex, kGuidIndex, kGuidIndex, kGuidIndex},            // Module
      {kResolutionScope, kStringIndex, kStringIndex},                      // TypeRef
      {kU32, kStringIndex, kStringIndex, kTypeDefOrRef, kField, kMethod},  // TypeDef
      {kField},                                                            // FieldPtr
      {kU16, kStringIndex, kBlobIndex},                                    // Field
      {kMethod},                                                           // MethodPtr
      {kU32, kU16, kU16, kStringIndex, kBlobIndex, kParam},                // Method
      {kParam},                                                            // ParamPtr
      {kU16, kU16, kStringIndex},                                          // Param
      {kTypeDef, kTypeDefOrRef},                                           // InterfaceImpl
      {kMemberRefParent, kStringIndex, kBlobIndex},                        // MemberRef
      {kU16, kHasConstant, kBlobIndex},                                    // Constant
      {kHasCustomAttribute, kCustomAttributeType, kBlobIndex},             // CustomAttribute
      {kHasFieldMarshal, kBlobIndex},                                      // FieldMarshal
      {kU16, kHasDeclSecurity, kBlobIndex},                                // DeclSecurity
      {kU16, kU32, kTypeDef},                                              // ClassLayout
      {kU32, kField},                                                      // FieldLayout
      {kBlobIndex},                                                        // StandAloneSig
      {kTypeDef, kEvent},                                                  // EventMap
      {kEvent},                                                            // EventPtr
      {kU16, kStringIndex, kTypeDefOrRef},                                 // Event
      {kTypeDef, kProperty},                                               // PropertyMap
      {kProperty},                                                         // PropertyPtr
      {kU16, kStringIndex, kBlobIndex},                                    // Property
      {kU16, kMethod, kHasSemantics},                                      // MethodSemantics
      {kTypeDef, kMethodDefOrRef, kMethodDefOrRef},                        // MethodImpl
      {kStringIndex},                                                      // ModuleRef
      {kBlobIndex},                                                        // TypeSpec
      {kU16, kMemberForwarded, kStringIndex, kModuleRef},                  // ImplMap
      {kU32, kField},                                                      // FieldRVA
      {kU32, kU32},                                                        // EncLog
      {kU32},                                                              // EncMap
      {kU32, kU16, kU16, kU16, kU16, kU32, kBlobIndex, kStringIndex, kStringIndex},  // Assembly
      {kU32},              // AssemblyProcessor
      {kU32, kU32, kU32},  // AssemblyOS
      {kU16, kU16, kU16, kU16, kU32, kBlobIndex, kStringIndex, kStringIndex,
       kBlobIndex},                                               // AssemblyRef
      {kU32, kAssemblyRef},                                       // AssemblyRefProcessor
      {kU32, kU32, kU32, kAssemblyRef},                           // AssemblyRefOS
      {kU32, kStringIndex, kBlobIndex},                           // File
      {kU32, kU32, kStringIndex, kStringIndex, kImplementation},  // ExportedType
      {kU32, kU32, kStringIndex, kImplementation},                // ManifestResource
      {kTypeDef, kTypeDef},                                       // NestedClass
      {kU16, kU16, kTypeOrMethodDef, kStringIndex},               // GenericParam
      {kMethodDefOrRef, kBlobIndex},                              // MethodSpec
      {kGenericParam, kTypeDefOrRef},                             // GenericParamConstraint
  };
  return kColumns[table];
}

/// Where the rows of each table lie in a tables stream, and how wide each column is, laid out as
/// the runtime lays them out from the stream's header.
class Tables {
 public:
  /// Empty where the header, or a table that this reader knows, reaches past the stream, which
  /// lies inside the image.
  static std::optional<Tables> Read(const ImageBytes& image, const Stream& stream) {
    constexpr uint32_t kHeaderSize = 24;
    const auto heapSizes = image.U16(stream.at + 6), validLow = image.U32(stream.at + 8),
               validHigh = image.U32(stream.at + 12);
    if (stream.size < kHeaderSize || !heapSizes || !validLow || !validHigh) return std::nullopt;
    Tables tables;
    tables.wideStrings_ = (*heapSizes & 0x01) != 0;
    tables.wideGuids_ = (*heapSizes & 0x02) != 0;
    tables.wideBlobs_ = (*heapSizes & 0x04) != 0;
    // A row count follows for each table that the mask names, whether this reader knows it or not.
    const uint64_t valid = uint64_t{*validHigh} << 32 | *validLow;
    uint64_t at = kHeaderSize;
    for (int table = 0; table < 64; ++table) {
      if (!(valid >> table & 1)) continue;
      const auto rows = at + 4 <= stream.size ? image.U32(stream.at + at) : std::nullopt;
      if (!rows) return std::nullopt;
      if (table < kTableCount) tables.rows_[table] = *rows;
      at += 4;
    }
    for (int table = 0; table < kTableCount; ++table) {
      tables.Lay(static_cast<uint8_t>(table), stream.at + at);
      at += uint64_t{tables.rows_[table]} * tables.rowSizes_[table];
      if (at > stream.size) return std::nullopt;
    }
    return tables;
  }

  uint32_t Rows(uint8_t table) const { return rows_[table]; }

  /// Column `column` of row `row` (from 0) of `table`.
  uint32_t Cell(const ImageBytes& image, uint8_t table, uint32_t row, size_t column) const {
    const Place& place = places_[table][column];
    const uint64_t at = starts_[table] + uint64_t{row} * rowSizes_[table] + place.offset;
    return (place.width == 2 ? image.U16(at) : image.U32(at)).value_or(0);
  }

 private:
  /// Where a column lies in its table's rows.
  struct Place {
    uint32_t offset = 0;
    uint32_t width = 0;
  };
  static constexpr size_t kMostColumns = 9;

  /// Places the columns of `table`, whose rows start at `start`, once every table's rows are known.
  void Lay(uint8_t table, uint64_t start) {
    starts_[table] = start;
    uint32_t offset = 0;
    const std::vector<uint8_t>& columns = ColumnsOf(table);
    for (size_t column = 0; column < columns.size(); ++column) {
      places_[table][column] = {offset, Width(columns[column])};
      offset += places_[table][column].width;
    }
    rowSizes_[table] = offset;
  }

  uint32_t Width(uint8_t column) const {
    switch (column) {
      case kU16:
        return 2;
      case kU32:
        return 4;
      case kStringIndex:
        return wideStrings_ ? 4 : 2;
      case kGuidIndex:
        return wideGuids_ ? 4 : 2;
      case kBlobIndex:
        return wideBlobs_ ? 4 : 2;
      default:
        break;
    }
    if (column < kTableCount) return rows_[column] < 0x10000 ? 2 : 4;
    const Coded& coded = CodedIndex(column);
    uint32_t most = 0;
    for (const uint8_t table : coded.tables) most = std::max(most, rows_[table]);
    return most < (1u << (16 - coded.tagBits)) ? 2 : 4;
  }

  uint32_t rows_[kTableCount] = {};
  uint64_t starts_[kTableCount] = {};
  uint32_t rowSizes_[kTableCount] = {};
  Place places_[kTableCount][kMostColumns] = {};
  bool wideStrings_ = false, wideGuids_ = false, wideBlobs_ = false;
};

/// The heaps that the tables' indexes point into. The runtime reads one of a heap named twice,
/// so an index must hold in each.
struct Heaps {
  uint32_t strings = 0;  ///< The size of the smallest string heap.
  std::vector<std::span<const uint8_t>> blobs;

  bool HoldsName(uint32_t index) const { return index < strings; }
  bool HoldsBlob(uint32_t index) const {
    return !blobs.empty() &&
           std::all_of(blobs.begin(), blobs.end(),
                       [index](std::span<const uint8_t> heap) { return BlobAt(heap, index); });
  }
};

/// Whether every index of `tables` that the runtime follows as it opens the image and loads its
/// assembly, or as it reads a method, leads inside its table or heap. The host reads the names of
/// the image's classes as the assembly loads, and the runtime those of the types that it exports
/// as it first looks for a class by name.
bool IndexesHold(const ImageBytes& image, const Tables& tables, const Heaps& heaps) {
  const auto cell = [&](uint8_t table, uint32_t row, size_t column) {
    return tables.Cell(image, table, row, column);
  };
  // Each row starts a run of rows of `target`, inside that table and no later than the next run.
  const auto runsHold = [&](uint8_t table, size_t column, uint8_t target) {
    const uint32_t rows = tables.Rows(table), end = tables.Rows(target) + 1;
    for (uint32_t row = 0; row < rows; ++row) {
      const uint32_t first = cell(table, row, column);
      const uint32_t next = row + 1 < rows ? cell(table, row + 1, column) : end;
      if (first == 0 || first > next || next > end) return false;
    }
    return true;
  };
  if (tables.Rows(kModule) > 0 && !heaps.HoldsName(cell(kModule, 0, 1))) return false;
  if (tables.Rows(kAssembly) > 0) {
    const uint32_t publicKey = cell(kAssembly, 0, 6);
    if (!heaps.HoldsName(cell(kAssembly, 0, 7)) || !heaps.HoldsName(cell(kAssembly, 0, 8)) ||
        (publicKey != 0 && !heaps.HoldsBlob(publicKey)))
      return false;
  }
  for (uint32_t row = 0; row < tables.Rows(kTypeDef); ++row) {
    if (!heaps.HoldsName(cell(kTypeDef, row, 1)) || !heaps.HoldsName(cell(kTypeDef, row, 2)))
      return false;
  }
  for (uint32_t row = 0; row < tables.Rows(kExportedType); ++row) {
    if (!heaps.HoldsName(cell(kExportedType, row, 2)) ||
        !heaps.HoldsName(cell(kExportedType, row, 3)))
      return false;
  }
  for (uint32_t row = 0; row < tables.Rows(kMethod); ++row) {
    if (!heaps.HoldsName(cell(kMethod, row, 3)) || !heaps.HoldsBlob(cell(kMethod, row, 4)))
      return false;
  }
  return runsHold(kTypeDef, 5, kMethod) && runsHold(kMethod, 5, kParam);
}

}  // namespace

std::optional<uint32_t> BlobHeapSize(std::span<const uint8_t> bytes) {
  return HeapSize(bytes, "#Blob");
}

std::optional<uint32_t> StringHeapSize(std::span<const uint8_t> bytes) {
  return HeapSize(bytes, "#Strings");
}

bool HasStreamsToOpen(std::span<const uint8_t> bytes) {
  const ImageBytes image(bytes);
  const std::optional<Streams> streams = StreamsOf(image);
  if (!streams || !streams->complete) return false;
  // The runtime reads these as it opens the image, and stops the game where one is missing or lies
  // elsewhere. Of a name given twice it reads one, so each must hold.
  struct Needed {
    std::string_view name, alias;
    uint32_t leastSize;
  };
  for (const Needed& needed :
       {Needed{"#~", "#-", 0}, Needed{"#Strings", "", 0}, Needed{"#GUID", "", 16}}) {
    bool found = false;
    for (const Stream& stream : streams->named) {
      // A stream of another name, an empty one too, is none that the runtime reads.
      if (stream.name != needed.name && (needed.alias.empty() || stream.name != needed.alias))
        continue;
      if (!image.Holds(stream.at, stream.size) || stream.size < needed.leastSize) return false;
      found = true;
    }
    if (!found) return false;
  }
  return true;
}

bool HasTablesToRead(std::span<const uint8_t> bytes) {
  const ImageBytes image(bytes);
  const std::optional<Streams> streams = StreamsOf(image);
  if (!streams) return false;
  Heaps heaps;
  heaps.strings = StringHeapSize(bytes).value_or(0);
  for (const Stream& stream : streams->named) {
    if (stream.name == "#Blob" && image.Holds(stream.at, stream.size))
      heaps.blobs.push_back(bytes.subspan(stream.at, stream.size));
  }
  bool found = false;
  for (const Stream& stream : streams->named) {
    if (stream.name != "#~" && stream.name != "#-") continue;
    if (!image.Holds(stream.at, stream.size)) return false;
    const std::optional<Tables> tables = Tables::Read(image, stream);
    if (!tables || !IndexesHold(image, *tables, heaps)) return false;
    found = true;
  }
  return found;
}

std::optional<std::span<const uint8_t>> BlobAt(std::span<const uint8_t> heap, uint32_t index) {
  if (index >= heap.size()) return std::nullopt;
  const uint8_t first = heap[index];
  const size_t header = (first & 0x80) == 0 ? 1 : (first & 0xc0) == 0x80 ? 2 : 4;
  if ((first & 0xe0) == 0xe0 || header > heap.size() - index) return std::nullopt;
  uint32_t size = header == 1 ? first : first & (header == 2 ? 0x3f : 0x1f);
  for (size_t i = 1; i < header; ++i) size = size << 8 | heap[index + i];
  const size_t data = index + header;
  if (size > heap.size() - data) return std::nullopt;
  return heap.subspan(data, size);
}

std::optional<std::string> ParameterLetters(std::span<const uint8_t> signature) {
  SignatureReader reader(signature);
  const std::optional<uint32_t> count = reader.Header();
  if (!count) return std::nullopt;
  std::string letters;
  for (uint32_t place = 0; place < *count; ++place) {
    const std::optional<bool> byReference = reader.Parameter();
    if (!byReference) return std::nullopt;
    letters.push_back(*byReference ? 'r' : 'v');
  }
  return letters;
}

std::string DamageOf(std::span<const MethodRow> rows, uint32_t parametersEnd,
                     uint32_t parameterRows, std::span<const uint8_t> blobHeap,
                     uint32_t stringHeapSize) {
  for (size_t i = 0; i < rows.size(); ++i) {
    const uint32_t first = rows[i].firstParameter;
    const uint32_t next = i + 1 < rows.size() ? rows[i + 1].firstParameter : parametersEnd;
    if (first == 0 || first > next || next > parameterRows + 1)
      return "a method's parameters lie outside the Param table";
    if (!blobHeap.empty() && !BlobAt(blobHeap, rows[i].signature))
      return "a method's signature lies outside the blob heap";
    if (stringHeapSize != 0 && rows[i].name >= stringHeapSize)
      return "a method's name lies outside the string heap";
  }
  return {};
}

}  // namespace kr::glue
