/*
 * Puts a small typed interface over simdjson's DOM. `JsonDocument` owns the parsed tape, and each
 * `Json` is a two-word handle into it, which `Access` converts to and from the parser's element.
 * The accessors deal with null first and then go through `Access::Get`, which turns the parser's
 * error codes into exceptions.
 */
#include "platform/engine/assets/json.h"

#include <fmt/core.h>
#include <simdjson.h>

#include <bit>
#include <cfloat>
#include <cmath>

#include "base/exception.h"

namespace kr {

namespace dom = simdjson::dom;

struct JsonDocument::Tape {
  dom::document document;
};

struct Json::Access {
  static dom::element Unwrap(const Json& json) {
    // The cast compiles only while the parser's element has exactly the size of `element_`. A
    // default `Json` yields an element without a document, so callers rule out null before they
    // use the result.
    return std::bit_cast<dom::element>(json.element_);
  }

  static Json Wrap(dom::element element) {
    Json json;
    json.element_ = std::bit_cast<decltype(json.element_)>(element);
    return json;
  }

  template <class T>
  static T Get(const Json& json, std::string_view expected) {
    T value{};
    // `get` returns an error code, where zero means success. An integer is accepted as a double,
    // but 2.5 is refused as an integer, and so is -1 as an unsigned one.
    if (Unwrap(json).get(value)) ThrowMismatch(json, expected);
    return value;
  }

  [[noreturn]] static void ThrowMismatch(const Json& json, std::string_view expected) {
    constexpr size_t kLongestQuote = 40;
    const std::string found = simdjson::to_string(Unwrap(json)).substr(0, kLongestQuote);
    throw InvalidDataException(fmt::format("Expected {} in JSON, found {}", expected, found));
  }
};

Json::Kind Json::kind() const {
  // A default `Json`, as a missing key gives, points to no tape, so it must be recognised before
  // `type()` would follow that pointer.
  if (element_ == Json().element_) return Kind::Null;
  switch (Access::Unwrap(*this).type()) {
    case dom::element_type::NULL_VALUE:
      return Kind::Null;
    case dom::element_type::BOOL:
      return Kind::Bool;
    case dom::element_type::STRING:
      return Kind::Text;
    case dom::element_type::ARRAY:
      return Kind::Array;
    case dom::element_type::OBJECT:
      return Kind::Object;
    // The parser tells signed, unsigned and floating-point numbers apart; here they are all one
    // kind.
    default:
      return Kind::Number;
  }
}

bool Json::AsBool(bool fallback) const {
  return isNull() ? fallback : Access::Get<bool>(*this, "true or false");
}

int Json::AsInt(int fallback) const {
  const int64_t number = AsInt64(fallback);
  // 3000000000 passes as 64 bits and is refused here. A fallback is an `int` already, so a null
  // value never gets as far as the throw.
  if (!std::in_range<int>(number)) Access::ThrowMismatch(*this, "a 32-bit integer");
  return static_cast<int>(number);
}

int64_t Json::AsInt64(int64_t fallback) const {
  return isNull() ? fallback : Access::Get<int64_t>(*this, "an integer");
}

uint64_t Json::AsUInt64(uint64_t fallback) const {
  return isNull() ? fallback : Access::Get<uint64_t>(*this, "an unsigned integer");
}

float Json::AsFloat(float fallback) const {
  if (isNull()) return fallback;
  const double number = AsDouble();
  // Converting a double beyond the range of a float is undefined, so 1e39 throws. Smaller numbers
  // may still lose precision.
  if (std::abs(number) > FLT_MAX) Access::ThrowMismatch(*this, "a single-precision number");
  return static_cast<float>(number);
}

double Json::AsDouble(double fallback) const {
  return isNull() ? fallback : Access::Get<double>(*this, "a number");
}

std::string_view Json::AsText(std::string_view fallback) const {
  return isNull() ? fallback : Access::Get<std::string_view>(*this, "a text");
}

Json Json::operator[](std::string_view key) const {
  dom::element member;
  // A missing key is an error code from the lookup and gives a null `Json`. Looking up a key in a
  // text or an array throws instead.
  if (isNull() || Access::Get<dom::object>(*this, "an object")[key].get(member)) return {};
  return Access::Wrap(member);
}

std::vector<Json> Json::items() const {
  std::vector<Json> items;
  if (isNull()) return items;
  const auto array = Access::Get<dom::array>(*this, "an array");
  items.reserve(array.size());
  for (const dom::element item : array) items.push_back(Access::Wrap(item));
  return items;
}

std::vector<std::pair<std::string_view, Json>> Json::members() const {
  std::vector<std::pair<std::string_view, Json>> members;
  if (isNull()) return members;
  const auto object = Access::Get<dom::object>(*this, "an object");
  members.reserve(object.size());
  for (const auto [key, value] : object) members.emplace_back(key, Access::Wrap(value));
  return members;
}

// The tape has its own heap block, so `Json` values already handed out stay valid when the
// document is moved.
JsonDocument::JsonDocument(std::string_view text) : tape_(std::make_unique<Tape>()) {
  dom::parser parser;
  // The parser reads in blocks that may run past the end of the text, so it needs a padded copy.
  // Both the copy and the parser can go afterwards, since the document holds its own strings.
  const simdjson::padded_string padded(text);
  if (const auto error = parser.parse_into_document(tape_->document, padded).error()) {
    throw InvalidDataException(fmt::format("Invalid JSON: {}", simdjson::error_message(error)));
  }
}

JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;

Json JsonDocument::root() const {
  return Json::Access::Wrap(tape_->document.root());
}

std::string QuoteJson(std::string_view text) {
  std::string quoted = "\"";
  for (const char character : text) {
    if (static_cast<unsigned char>(character) < ' ') {
      quoted += fmt::format("\\u{:04x}", static_cast<int>(character));
      continue;
    }
    if (character == '"' || character == '\\') quoted += '\\';
    quoted += character;
  }
  return quoted + '"';
}

}  // namespace kr
