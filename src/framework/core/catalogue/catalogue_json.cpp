/*
 * Reads and writes the JSON of catalogues with a fixed set of keys. `ReadDocument` parses the
 * text, and `ReadRecord` hands the fields of an object to the reader for its type, which goes from
 * the config to its lists and on to their nodes. Unknown keys are ignored and absent ones leave
 * the default, but a value of the wrong type throws. The writers spell out the same keys by hand,
 * so a key must change on both sides together.
 */
#include "framework/core/catalogue/catalogue_json.h"

#include <fmt/format.h>
#include <simdjson.h>

#include <utility>

#include "platform/engine/assets/json.h"

namespace kr {
namespace {

namespace dom = simdjson::dom;

[[noreturn]] void ThrowUnreadable(simdjson::error_code error) {
  throw InvalidDataException(
      fmt::format("The catalogue is unreadable: {}", simdjson::error_message(error)));
}

// Serves for the parser's result as well as for single values: a syntax error and a wrong type
// both end in `ThrowUnreadable`.
template <class T, class Source>
T As(const Source& source) {
  T value{};
  if (const simdjson::error_code error = source.get(value)) ThrowUnreadable(error);
  return value;
}

// simdjson reads integers as 64 bits, so the range is checked here before the cast. For
// `uint32_t`, 4294967295 passes, while 4294967296 and -1 throw.
template <class T>
T AsNarrow(dom::element value) {
  const auto wide = As<int64_t>(value);
  if (!std::in_range<T>(wide)) ThrowUnreadable(simdjson::NUMBER_OUT_OF_RANGE);
  return static_cast<T>(wide);
}

template <class T, class Reader>
Array<T> ReadArray(dom::element value, Reader read) {
  const auto items = As<dom::array>(value);
  const Array<T> array = Array<T>::OfLength(static_cast<int64_t>(items.size()));
  int index = 0;
  for (const dom::element item : items) array.Set(index++, read(item));
  return array;
}

/// Hands each field that is not null to `readField`.
template <class Record>
Ref<Record> ReadRecord(dom::element value,
                       void (*readField)(Record&, std::string_view key, dom::element)) {
  Ref<Record> record = New<Record>();
  for (const dom::key_value_pair field : As<dom::object>(value)) {
    // A null field counts as absent, so a `resList` of null leaves the member null.
    if (!field.value.is_null()) readField(*record, field.key, field.value);
  }
  return record;
}

void ReadNodeField(AssetNode& node, std::string_view key, dom::element value) {
  if (key == "id") node.id = As<std::string_view>(value);
  // The other keys are an underscore and one letter, which the switch tells apart. "id" ends here
  // too, as it does not start with an underscore.
  if (key.size() != 2 || key[0] != '_') return;
  switch (key[1]) {
    case 'a':
      return node.setUrl(As<std::string_view>(value));
    case 'b':
      return node.setMd5(As<std::string_view>(value));
    case 'c':
      return node.setSize(As<uint64_t>(value));
    case 'd':
      return node.setCompressedSize(As<uint64_t>(value));
    case 'e':
      // Checked only to fit an `int`. Whether an index names an entry is not known yet, as the
      // list is still being read.
      return node.setDependIndexes(ReadArray<int>(value, AsNarrow<int>));
    case 'f':
      return node.setPlaceHolder(As<bool>(value));
    case 'g':
      return node.setCrc32(AsNarrow<uint32_t>(value));
    case 'i':
      return node.setOtherDepend(As<bool>(value));
    default:
      return;
  }
}

void ReadListField(AssetList& list, std::string_view key, dom::element value) {
  if (key != "nodes") return;
  list.nodes = ReadArray<Ref<AssetNode>>(
      value, [](dom::element item) { return ReadRecord(item, ReadNodeField); });
}

void ReadConfigField(AssetConfig& config, std::string_view key, dom::element value) {
  if (key == "version") config.version = As<std::string_view>(value);
  if (key == "resList") config.resList = ReadRecord(value, ReadListField);
  if (key == "patchList") config.patchList = ReadRecord(value, ReadListField);
}

template <class Record>
Ref<Record> ReadDocument(std::string_view json,
                         void (*readField)(Record&, std::string_view key, dom::element)) {
  // An empty view may have a null data pointer, which is thus kept from the parser.
  if (json.empty()) ThrowUnreadable(simdjson::EMPTY);
  // The elements point into the parser's memory, so the whole record has to be built while it
  // exists.
  dom::parser parser;
  // By default `parse` copies the text if it lacks the padding that simdjson needs, so the caller
  // need not provide any.
  return ReadRecord(As<dom::element>(parser.parse(json.data(), json.size())), readField);
}

void AppendNode(std::string& json, const AssetNode& node) {
  const Array<int>& indexes = node.dependIndexes();
  // Doubled braces stand for single ones in the format string. Indexes 3 and 5 become "_e":[3,5];
  // a null array is written as [] and so reads back as an empty one.
  fmt::format_to(std::back_inserter(json),
                 R"({{"_a":{},"_b":{},"_c":{},"_d":{},"_e":[{}],"_f":{},"_g":{},"_i":{},"id":{}}})",
                 QuoteJson(node.url()), QuoteJson(node.md5()), node.size(), node.compressedSize(),
                 fmt::join(indexes ? indexes.span() : std::span<int>(), ","), node.placeHolder(),
                 node.crc32(), node.otherDepend(), QuoteJson(node.id));
}

std::string ListJson(const AssetList* list) {
  std::string json = R"({"nodes":[)";
  // A null list skips the loop and gives {"nodes":[]}, so it reads back as an empty list and not
  // as null.
  for (int i = 0; list && i < list->nodeCount(); ++i) {
    if (i > 0) json += ',';
    AppendNode(json, *list->GetAt(i));
  }
  return json + "]}";
}

}  // namespace

Ref<AssetConfig> CatalogueJson::ReadConfig(std::string_view json) {
  return ReadDocument(json, ReadConfigField);
}

Ref<AssetList> CatalogueJson::ReadList(std::string_view json) {
  return ReadDocument(json, ReadListField);
}

std::string CatalogueJson::Write(const AssetConfig& config) {
  return fmt::format(R"({{"version":{},"resList":{},"patchList":{}}})", QuoteJson(config.version),
                     ListJson(config.resList.get()), ListJson(config.patchList.get()));
}

std::string CatalogueJson::Write(const AssetList& list) {
  return ListJson(&list);
}

}  // namespace kr
