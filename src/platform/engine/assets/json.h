#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kr {

/// One value of a `JsonDocument`, which must outlive it and every text taken from it.
///
/// A missing key reads as null, and null gives an accessor's fallback. A value of the wrong kind,
/// or a number that does not fit, throws an invalid-data exception.
class Json {
 public:
  enum class Kind { Null, Bool, Number, Text, Array, Object };

  Json() = default;

  Kind kind() const;
  bool isNull() const { return kind() == Kind::Null; }
  bool isText() const { return kind() == Kind::Text; }
  bool isArray() const { return kind() == Kind::Array; }
  bool isObject() const { return kind() == Kind::Object; }

  bool AsBool(bool fallback = false) const;
  int AsInt(int fallback = 0) const;
  int64_t AsInt64(int64_t fallback = 0) const;
  uint64_t AsUInt64(uint64_t fallback = 0) const;
  float AsFloat(float fallback = 0) const;
  double AsDouble(double fallback = 0) const;
  std::string_view AsText(std::string_view fallback = "") const;

  /// The member of an object.
  Json operator[](std::string_view key) const;
  /// The elements of an array.
  std::vector<Json> items() const;
  /// The members of an object, in the order of the text.
  std::vector<std::pair<std::string_view, Json>> members() const;

 private:
  friend class JsonDocument;
  struct Access;

  // The parser's own element, kept opaque so that its large header stays out of this one.
  std::array<uintptr_t, 2> element_ = {};
};

/// A parsed JSON text. Keeps no reference to the text.
class JsonDocument {
 public:
  /// Throws an invalid-data exception unless `text` is JSON in UTF-8.
  explicit JsonDocument(std::string_view text);
  JsonDocument(JsonDocument&&) noexcept;
  JsonDocument& operator=(JsonDocument&&) noexcept;
  ~JsonDocument();

  Json root() const;

 private:
  struct Tape;
  std::unique_ptr<Tape> tape_;
};

/// `text` as a JSON string, quotes included.
std::string QuoteJson(std::string_view text);

}  // namespace kr
