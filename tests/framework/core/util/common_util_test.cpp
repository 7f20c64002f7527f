/*
 * Pins down the edge cases of CommonUtil's helpers and of the MemoryEnvironment key store: what
 * comes back for input that cannot be used, and where an exception comes instead. The helpers
 * differ on empty, null and malformed input, so near-alike calls stand side by side with different
 * outcomes. Two builders supply single-entry tables and parented objects, while the data folder,
 * the log and the frame step come from the fixture.
 */
#include "framework/core/util/common_util.h"

#include "base/box.h"
#include "base/bytes.h"
#include "framework/core/util/memory_environment.h"
#include "framework/core/util/memory_stream.h"
#include "platform/engine/scene/game_object.h"
#include "support/engine_test.h"

namespace kr {
namespace {

using CommonUtilTest = EngineTest;

Ref<Hashtable> TableWith(const Ref<Object>& value) {
  const auto table = New<Hashtable>();
  table->Set(BoxValue("key"), value);
  return table;
}

Ref<GameObject> Child(const char* name, const Ref<GameObject>& parent) {
  const auto child = GameObject::Create(name);
  child->transform()->SetParent(parent->transform());
  return child;
}

TEST_F(CommonUtilTest, TolerantReadersFallBack) {
  // The fallback is 7, a value that none of these texts spells. 2147483648 is one past the largest
  // int, so it falls back and does not wrap.
  const std::pair<String, int> integers[] = {{" +12 ", 12},    {"-3", -3}, {"12x", 7},
                                             {"+-1", 7},       {"1.0", 7}, {nullptr, 7},
                                             {"2147483648", 7}};
  for (const auto& [text, value] : integers) EXPECT_EQ(CommonUtil::GetIntValue(text, 7), value);
  // Too small and too large differ: 1e-60 underflows to 0, but 1e60 exceeds a float and falls
  // back.
  const std::pair<String, float> floats[] = {{".5", 0.5f}, {"1,000.5", 1000.5f}, {"-1e2", -100},
                                             {"1e-60", 0}, {"1e60", 7},          {"inf", 7}};
  for (const auto& [text, value] : floats) EXPECT_EQ(CommonUtil::GetFloatValue(text, 7), value);

  // A boxed int is not converted: the key is present, yet the fallback comes back.
  EXPECT_EQ(CommonUtil::GetIntValue(TableWith(BoxValue(5)), "key", 7), 7);
  EXPECT_EQ(CommonUtil::GetIntValue(TableWith(BoxValue("5")), "other", 1, 3, 7), 3);
  // With no fallback passed, 40000 (past 32767) gives -1, where wrapping would give -25536.
  EXPECT_EQ(CommonUtil::GetShortValue(TableWith(BoxValue("40000")), "key"), -1);
  EXPECT_EQ(CommonUtil::GetByteValue(TableWith(BoxValue("256")), "key"), 0);
  EXPECT_EQ(CommonUtil::GetPercentToFloatValue(TableWith(BoxValue(" 12.5 % ")), "key", 7), 0.125f);
  EXPECT_TRUE(CommonUtil::GetBoolValue(TableWith(BoxValue("tRUE")), "key", false));
  EXPECT_THROW(CommonUtil::GetIntValue(Ref<Hashtable>(), "key", 7), NullReferenceException);
}

TEST_F(CommonUtilTest, SplitsStrictly) {
  EXPECT_EQ(CommonUtil::SplitStringToIntArray("1、2、3", u'、').ToVector(), (std::vector{1, 2, 3}));
  // Empty text gives a null array, not one of length 0, so callers must test it before indexing.
  EXPECT_FALSE(CommonUtil::SplitStringToIntArray("", u','));
  EXPECT_THROW(CommonUtil::SplitStringToIntArray("1,,3", u','), FormatException);
  EXPECT_EQ(CommonUtil::SplitString("a,,b", u',')[1], "");
  EXPECT_EQ(CommonUtil::SplitStringToVector3("1|2", u'|'), Vector3::zero());
  EXPECT_EQ(CommonUtil::SplitStringToVector2("1|2", u'|'), Vector2(1, 2));
  EXPECT_EQ(CommonUtil::ConvertStrArr2FloatArr(Array<String>::Of({"1", nullptr}), 7)[1], 7);

  // "a" has no value and is dropped; "b:2:3" keeps only its second part.
  const auto pairs = CommonUtil::ParseToDictionary(" a;b:2:3 ", u';', u':');
  EXPECT_EQ(pairs->count(), 1);
  EXPECT_EQ(pairs["b"], "2");
  // The reference starts out null, and even null text leaves an empty dictionary in it. The next
  // call then throws on the repeated key 1.
  DictionaryRef<int, float> weights;
  CommonUtil::ParseToDictionary(nullptr, u',', u':', weights);
  EXPECT_EQ(weights->count(), 0);
  EXPECT_THROW(CommonUtil::ParseToDictionary("1:1,1:2", u',', u':', weights), ArgumentException);

  // The text overload drops the empty row, whereas the int overload below keeps a null in its
  // place, so later rows hold their index.
  EXPECT_EQ(CommonUtil::ParseAttributeToList("a,b||c", u'|', u',')->count(), 2);
  const auto rows = New<List<Array<int>>>();
  CommonUtil::ParseAttributeToList("1,2||3", u'|', u',', rows);
  EXPECT_FALSE(rows[1]);
  EXPECT_EQ(rows[2][0], 3);
}

TEST_F(CommonUtilTest, ReadsAndWritesTheHighByteFirst) {
  const auto bytes = Array<uint8_t>::OfLength(4);
  EXPECT_EQ(CommonUtil::WriteInt2BEBytes(bytes, 0x0102FFFE, 0), 4);
  EXPECT_EQ(BytesOf(bytes), "\x01\x02\xFF\xFE");
  EXPECT_EQ(CommonUtil::ReadShortFromBEBytes(bytes, 2), -2);
  // Four bytes from index 1 would need index 4, one past the end.
  EXPECT_THROW(CommonUtil::ReadIntFromBEBytes(bytes, 1), IndexOutOfRangeException);
  EXPECT_THROW(CommonUtil::WriteShort2BEBytes(bytes, 1, 3), IndexOutOfRangeException);

  MemoryStream stream;
  CommonUtil::WriteInt2BEBytes(stream, -5);
  // The offset counts from the start of the stream, not from where the write ended; from 1 only
  // three bytes remain.
  EXPECT_EQ(CommonUtil::ReadIntFromBEBytes(stream, 0), -5);
  EXPECT_THROW(CommonUtil::ReadIntFromBEBytes(stream, 1), EndOfStreamException);
}

TEST_F(CommonUtilTest, DigestsTextsAndFiles) {
  data.Write("abc", "abc");
  EXPECT_EQ(CommonUtil::GetFileMD5(data / "abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(CommonUtil::GetBytesMD5(ToByteArray("")), "d41d8cd98f00b204e9800998ecf8427e");
  // The same digest as the file's above, but in upper case with dashes, so the two forms cannot be
  // compared as strings.
  EXPECT_EQ(CommonUtil::GetStringHash("abc"), "90-01-50-98-3C-D2-4F-B0-D6-96-3F-7D-28-E1-7F-72");
  EXPECT_THROW(CommonUtil::GetFileMD5(data / "missing"), FileNotFoundException);
}

TEST_F(CommonUtilTest, FormatsNumbersAndVersions) {
  EXPECT_EQ(CommonUtil::GetRomanNumber(1994), "MCMXCIV");
  EXPECT_EQ(CommonUtil::GetRomanNumber(-1), "");
  // The unit is chosen before rounding, so 999999 becomes 1000.00k, not 1.00m. 1125 shows a half
  // rounding up, and the last case keeps only seven significant digits.
  const std::pair<int64_t, const char*> capacities[] = {
      {-5000, "-5000"},     {1000, "1.00k"},    {1125, "1.13k"},
      {999999, "1000.00k"}, {1234567, "1.23m"}, {INT64_MAX, "9223372000000.00m"}};
  for (const auto& [value, text] : capacities) {
    EXPECT_EQ(CommonUtil::FormatFightCapacity(value).text(), text);
  }

  // 1 * 10000 + 333 * 100 + 1 = 43301: a middle part above 99 runs into the first, so 4.33.1 would
  // give the same number.
  EXPECT_EQ(CommonUtil::ParseApkVersionToNumber("1.333.1"), 43301);
  EXPECT_EQ(CommonUtil::ParseApkVersionToNumber("1.2"), INT32_MAX);
  EXPECT_EQ(CommonUtil::GetAppVersionNumber("1.x"), 0);
  EXPECT_EQ(CommonUtil::GetAppVersionNumber("1.x.3"), 0);
  // Both malformed versions give 0, but only one failure is logged in the whole test.
  EXPECT_EQ(log.Failures().size(), 1u);
}

TEST_F(CommonUtilTest, WalksAndChangesHierarchies) {
  const auto root = GameObject::Create("root");
  const auto deep = Child("twin", Child("arm", root));
  const auto shallow = Child("twin", root);
  // The deep search goes down through "arm", the first child, before it reaches the nearer twin;
  // without it only direct children count.
  EXPECT_EQ(CommonUtil::GetChildByName(root, "twin", true), deep);
  EXPECT_EQ(CommonUtil::GetChildByName(root, "twin", false), shallow);

  deep->transform()->setLocalPosition({1, 2, 3});
  // The new object slips in between "arm" and the twin and takes over its place, which leaves the
  // twin at local zero.
  CommonUtil::SetParentToCurrentPosition(deep->transform(), GameObject::Create("new")->transform());
  EXPECT_EQ(CommonUtil::GetGameObjectFullPath(deep), "root/arm/new/twin");
  EXPECT_EQ(deep->transform()->localPosition(), Vector3::zero());

  CommonUtil::SetGameObjectLayer(root, 5);
  EXPECT_EQ(deep->layer(), 5);
  CommonUtil::ClearChildren(root->transform());
  EXPECT_EQ(root->transform()->childCount(), 0);
  // The children are detached at once, but the check for destruction waits for a frame.
  Step();
  EXPECT_TRUE(CommonUtil::IsNull(deep));
}

TEST_F(CommonUtilTest, TheEnvironmentTellsANullValueFromAMissingKey) {
  MemoryEnvironment::SetValue("key", nullptr);
  EXPECT_EQ(MemoryEnvironment::GetKeys()[0], "key");
  // True although the stored value is null: the result tells whether the key existed.
  EXPECT_TRUE(MemoryEnvironment::DeleteValue("key"));
  EXPECT_FALSE(MemoryEnvironment::DeleteValue("key"));
  EXPECT_THROW(MemoryEnvironment::GetValue(nullptr), ArgumentNullException);
}

}  // namespace
}  // namespace kr
