/*
 * Checks conversions, failures and walking in the serialization record, and the copying of a
 * character enumerator, directly in C++.
 */
#include "base/library/serialization.h"

#include <gtest/gtest.h>

#include "base/library/char_enumerator.h"
#include "base/library/date_time.h"

// Scripts cannot make a record or a character enumerator, so these have no oracle.

namespace kr {
namespace {

TEST(SerializationInfo, ConvertsWhatFitsAndRefusesTheRest) {
  const auto record = New<SerializationInfo>(TypeOf<Hashtable>());
  record->Add("half", 2.5);
  record->Add("big", int64_t{1} << 40);
  record->Add("text", String(" 17 "));
  record->Add("day", String("2024-02-29"));

  // A fraction does not stop the conversion to int, while the same entry still gives its full 2.5
  // as a decimal.
  EXPECT_EQ(record->Get<int>("half"), 2);
  EXPECT_EQ(DecimalText(record->Get<Decimal>("half")), "2.5");
  EXPECT_EQ(record->Get<String>("big"), "1099511627776");
  EXPECT_EQ(record->Get<uint8_t>("text"), 17);
  EXPECT_EQ(record->Get<DateTime>("day"), DateTime(2024, 2, 29));
  // Two to the power of 40 is beyond int, so this must fail rather than wrap.
  EXPECT_THROW(record->Get<int>("big"), OverflowException);
  EXPECT_THROW(record->Get<bool>("text"), FormatException);
  EXPECT_THROW(record->Get<DateTime>("half"), InvalidCastException);
  EXPECT_THROW(record->Get<int>("missing"), SerializationException);
  // The name is taken already, and a value of another type does not replace it.
  EXPECT_THROW(record->Add("half", 1), SerializationException);
}

TEST(SerializationInfo, TakesATableAndWalksItsEntries) {
  const auto table = New<Dictionary<String, int>>();
  table->Add("seven", 7);
  const auto record = New<SerializationInfo>(table->GetType());
  Serialize(*table, *record);

  const auto walk = record->GetEnumerator();
  EXPECT_THROW(walk->current(), InvalidOperationException);
  ASSERT_TRUE(walk->MoveNext() && walk->MoveNext());
  // The second and last entry holds the table's values as an array, here just 7.
  EXPECT_EQ(Unbox<Array<int>>(walk->current().value)[0], 7);
  EXPECT_FALSE(walk->MoveNext());
  EXPECT_THROW(walk->current(), InvalidOperationException);
}

TEST(CharEnumerator, ACloneGoesOnFromTheSamePlace) {
  const auto first = New<CharEnumerator>("añ");
  first->MoveNext();
  // The clone is made on the first letter, so its next step reaches the second even after the
  // first enumerator is disposed.
  const auto second = Cast<CharEnumerator>(first->Clone());
  first->Dispose();
  EXPECT_FALSE(first->MoveNext());
  ASSERT_TRUE(second->MoveNext());
  EXPECT_EQ(second->current(), u'ñ');
}

}  // namespace
}  // namespace kr
