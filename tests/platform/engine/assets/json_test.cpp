/*
 * Exercises parsing a JSON text and walking it through lightweight value handles. A missing key
 * yields the fallback or an empty list, however deep the path goes, while a present value of the
 * wrong kind or range throws.
 */
#include "platform/engine/assets/json.h"

#include <gtest/gtest.h>

#include "base/exception.h"

namespace kr {
namespace {

TEST(JsonTest, WhatIsMissingGivesTheFallbackAndWhatIsWrongThrows) {
  // Both large numbers parse without trouble and fail at conversion: 1e300 exceeds a float, and
  // 4294967296 is 2^32, too wide for a 32-bit int.
  const JsonDocument document(R"({"count": 3, "huge": 1e300, "wide": 4294967296, "list": [1, 2]})");
  const Json root = document.root();

  EXPECT_EQ(root["count"].AsFloat(), 3);
  EXPECT_EQ(root["absent"]["deeper"].AsInt(7), 7);
  EXPECT_TRUE(root["absent"].items().empty());
  EXPECT_EQ(root["list"].items().at(1).AsInt(), 2);
  EXPECT_EQ(root.members().at(2).first, "wide");

  EXPECT_THROW(root["count"].AsText(), InvalidDataException);
  EXPECT_THROW(root["huge"].AsFloat(), InvalidDataException);
  EXPECT_THROW(root["wide"].AsInt(), InvalidDataException);
  EXPECT_THROW(root["list"]["key"], InvalidDataException);
  EXPECT_THROW(JsonDocument("{\"open\": "), InvalidDataException);
  EXPECT_THROW(JsonDocument(""), InvalidDataException);
}

TEST(JsonTest, QuotedTextReadsBack) {
  const std::string text = "a \"b\" \\ \n\x01 超时";
  EXPECT_EQ(JsonDocument(QuoteJson(text)).root().AsText(), text);
}

}  // namespace
}  // namespace kr
