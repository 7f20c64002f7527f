/*
 * Turns texts into typed values in a tolerant and a strict way. The tolerant readers fetch a text
 * from a table, or take it raw, and replace whatever TryParse refuses with a fallback. The strict
 * ones cut a text at separators and hand each part to Parse, whose exception passes through to the
 * caller. Both rest on the parsing functions of text_parsing, so they accept the same spellings of
 * a number.
 */
#include "base/box.h"
#include "framework/core/util/common_util.h"
#include "framework/core/util/text_parsing.h"

namespace kr {
namespace {

template <class T>
T Convert(std::string_view text) {
  // Text pieces are passed on as they are, without trimming. The branch must be constexpr, since
  // Parse is not instantiated for String.
  if constexpr (std::is_same_v<T, String>) {
    return text;
  } else {
    return Parse<T>(text);
  }
}

/// Unlike `Split`, gives no part for an empty text.
std::vector<std::string_view> PartsOf(std::string_view text, char16_t separator) {
  // Split would return one empty part here, and Parse would throw for it instead of letting the
  // callers treat the text as empty.
  return text.empty() ? std::vector<std::string_view>() : Split(text, separator);
}

template <class T, class Texts, class Converter>
Array<T> ConvertEach(const Texts& texts, Converter convert) {
  // No parts give null, not an empty array, so callers must test the result before use.
  if (texts.empty()) return nullptr;
  std::vector<T> values;
  for (const std::string_view text : texts) values.push_back(convert(text));
  return Array<T>::Of(values);
}

template <class T>
Array<T> SplitTo(std::string_view text, char16_t separator) {
  // Empty parts between separators are kept: "1||3" cut at '|' throws for int, because the middle
  // part is no number, but gives three strings for String.
  return ConvertEach<T>(PartsOf(text, separator), Convert<T>);
}

template <size_t Count>
std::array<float, Count> SplitToComponents(std::string_view text, char16_t separator) {
  const std::vector<std::string_view> parts = PartsOf(text, separator);
  std::array<float, Count> components{};
  // The count must match exactly: "1,2" read as three components gives 0, 0, 0, not 1, 2, 0. With
  // the right count, a part that is no number still throws.
  if (parts.size() != Count) return components;
  for (size_t i = 0; i < Count; ++i) components[i] = Parse<float>(parts[i]);
  return components;
}

// Reads "1:10|2:20" as 1 to 10 and 2 to 20. Pieces after the second are ignored, so "1:10:5" also
// gives 1 to 10. The result is never null; an empty text gives an empty dictionary.
template <class Key, class Value>
DictionaryRef<Key, Value> ParsePairs(std::string_view text, char16_t separator1,
                                     char16_t separator2) {
  auto pairs = New<Dictionary<Key, Value>>();
  for (const std::string_view entry : PartsOf(Trim(text), separator1)) {
    const std::vector<std::string_view> pieces = Split(entry, separator2);
    // A trailing separator leaves an empty entry, which splits into a single piece and is passed
    // over here.
    if (pieces.size() >= 2) pairs->Add(Convert<Key>(pieces[0]), Convert<Value>(pieces[1]));
  }
  return pairs;
}

}  // namespace

String CommonUtil::GetStringValue(const Ref<Hashtable>& table, const String& name) {
  const Ref<Object> value = table->Get(BoxValue(name));
  // An entry of another type, such as a boxed number, counts as missing. The readers below that
  // take a table all come through here, so they fall back for it as well.
  const String* text = TryUnbox<String>(value);
  return text ? *text : nullptr;
}

int CommonUtil::GetIntValue(const Ref<Hashtable>& table, const String& name, int fallback) {
  return GetIntValue(GetStringValue(table, name), fallback);
}

int CommonUtil::GetIntValue(const Ref<Hashtable>& table, const String& name, int min, int max,
                            int fallback) {
  const int value = GetIntValue(table, name, fallback);
  // The fallback is clamped too: with a range of 1 to 10, a fallback of 0 comes back as 1. Unlike
  // std::clamp, this stays defined if min exceeds max.
  return value < min ? min : std::min(value, max);
}

int CommonUtil::GetIntValue(const String& raw, int fallback) {
  // A null text converts to an empty view, which does not parse, so it gives the fallback.
  return TryParse<int>(raw).value_or(fallback);
}

uint8_t CommonUtil::GetByteValue(const Ref<Hashtable>& table, const String& name) {
  // A number outside the type's range is refused, not cut down: "256" and "-1" both give 0.
  return TryParse<uint8_t>(GetStringValue(table, name)).value_or(0);
}

int CommonUtil::GetShortValue(const Ref<Hashtable>& table, const String& name) {
  // The text is held to 16 bits although the result is an int, so "40000" gives -1. A caller
  // cannot tell that from a stored "-1".
  return TryParse<int16_t>(GetStringValue(table, name)).value_or(-1);
}

int64_t CommonUtil::GetLongValue(const Ref<Hashtable>& table, const String& name) {
  return GetLongValue(GetStringValue(table, name));
}

int64_t CommonUtil::GetLongValue(const String& raw) {
  return TryParse<int64_t>(raw).value_or(-1);
}

double CommonUtil::GetDoubleValue(const Ref<Hashtable>& table, const String& name) {
  return TryParse<double>(GetStringValue(table, name)).value_or(0);
}

float CommonUtil::GetPercentToFloatValue(const Ref<Hashtable>& table, const String& name,
                                         float fallback) {
  // Signs and spaces go from both ends, so "50 %" and a bare "50" both give 0.5. The fallback is
  // returned undivided and must already be a fraction.
  const std::optional<float> percent = TryParse<float>(Trim(GetStringValue(table, name), "% "));
  return percent ? *percent / 100 : fallback;
}

float CommonUtil::GetFloatValue(const Ref<Hashtable>& table, const String& name, float fallback) {
  return GetFloatValue(GetStringValue(table, name), fallback);
}

float CommonUtil::GetFloatValue(const String& raw, float fallback) {
  return TryParse<float>(raw).value_or(fallback);
}

bool CommonUtil::GetBoolValue(const Ref<Hashtable>& table, const String& name, bool fallback) {
  return GetBoolValue(GetStringValue(table, name), fallback);
}

bool CommonUtil::GetBoolValue(const String& raw, bool fallback) {
  // Just "true" and "false" count, in either case of letters; "1" gives the fallback.
  return TryParse<bool>(raw).value_or(fallback);
}

Array<int> CommonUtil::ConvertStrArr2IntArr(const Array<String>& texts) {
  return texts ? ConvertEach<int>(texts.span(), Parse<int>) : nullptr;
}

Array<float> CommonUtil::ConvertStrArr2FloatArr(const Array<String>& texts, float fallback) {
  if (!texts) return nullptr;
  return ConvertEach<float>(texts.span(), [fallback](std::string_view text) {
    // Only a text of length zero takes the fallback. One made of spaces goes to Parse and throws.
    return text.empty() ? fallback : Parse<float>(text);
  });
}

Array<String> CommonUtil::SplitString(const String& text, char16_t separator) {
  return SplitTo<String>(text, separator);
}

Array<uint8_t> CommonUtil::SplitStringToByteArray(const String& text, char16_t separator) {
  return SplitTo<uint8_t>(text, separator);
}

Array<int> CommonUtil::SplitStringToIntArray(const String& text, char16_t separator) {
  return SplitTo<int>(text, separator);
}

Ref<HashSet<int>> CommonUtil::SplitStringToIntSet(const String& text, char16_t separator) {
  // Split never returns an empty list, so the empty text has to be caught before it.
  if (text.empty()) return nullptr;
  auto numbers = New<HashSet<int>>();
  for (const std::string_view part : Split(text, separator)) numbers->Add(Parse<int>(part));
  return numbers;
}

Array<float> CommonUtil::SplitStringToFloatArray(const String& text, char16_t separator) {
  return SplitTo<float>(text, separator);
}

Array<int64_t> CommonUtil::SplitStringToLongArray(const String& text, char16_t separator) {
  return SplitTo<int64_t>(text, separator);
}

Vector2 CommonUtil::SplitStringToVector2(const String& text, char16_t separator) {
  const auto [x, y] = SplitToComponents<2>(text, separator);
  return {x, y};
}

Vector3 CommonUtil::SplitStringToVector3(const String& text, char16_t separator) {
  const auto [x, y, z] = SplitToComponents<3>(text, separator);
  return {x, y, z};
}

Vector4 CommonUtil::SplitStringToVector4(const String& text, char16_t separator) {
  const auto [x, y, z, w] = SplitToComponents<4>(text, separator);
  return {x, y, z, w};
}

DictionaryRef<String, String> CommonUtil::ParseToDictionary(const String& text, char16_t separator1,
                                                            char16_t separator2) {
  // value() is what refuses a null text. The overloads that pass `text` itself let null turn into
  // an empty view.
  return ParsePairs<String, String>(text.value(), separator1, separator2);
}

void CommonUtil::ParseToDictionary(const String& text, char16_t separator1, char16_t separator2,
                                   Out<DictionaryRef<int, int>> result) {
  result = ParsePairs<int, int>(text.value(), separator1, separator2);
}

void CommonUtil::ParseToDictionary(const String& text, char16_t separator1, char16_t separator2,
                                   Out<DictionaryRef<int, float>> result) {
  // The assignment comes after the parsing, so `result` is not set if an entry throws.
  result = ParsePairs<int, float>(text, separator1, separator2);
}

void CommonUtil::ParseToDictionary(const String& text, char16_t separator1, char16_t separator2,
                                   Out<DictionaryRef<String, int>> result) {
  result = ParsePairs<String, int>(text, separator1, separator2);
}

ListRef<ListRef<String>> CommonUtil::ParseAttributeToList(const String& text, char16_t separator1,
                                                          char16_t separator2) {
  auto entries = New<List<ListRef<String>>>();
  for (const std::string_view entry : PartsOf(text, separator1)) {
    // An entry keeps all its pieces, however many: "a,b||c" cut at '|' and ',' gives the lists a,
    // b and c alone.
    if (!entry.empty()) entries->Add(List<String>::Of(Split(entry, separator2)));
  }
  return entries;
}

void CommonUtil::ParseAttributeToList(const String& text, char16_t separator1, char16_t separator2,
                                      const ListRef<Array<int>>& result) {
  for (const std::string_view entry : PartsOf(text, separator1)) {
    // The null for an empty entry keeps positions in step with the text: "1,2||3" appends {1, 2},
    // null and {3}. The list is filled in place, so entries before one that throws stay in it.
    result->Add(SplitTo<int>(entry, separator2));
  }
}

}  // namespace kr
