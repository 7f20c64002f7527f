#include "framework/core/util/common_util.h"
#include "bindings/wrap/rows.h"
#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/engine/scene/game_object.h"

namespace kr {
namespace {

using Table = const Ref<Hashtable>&;
using Text = const String&;
using Bytes = const Array<uint8_t>&;

void Describe(Wrap<CommonUtil>& w) {
  w.Static<&CommonUtil::ResetTransform>("ResetTransform(transform)", 838293127);
  w.Static<&CommonUtil::SetParentToCurrentPosition>("SetParentToCurrentPosition(t, parent)",
                                                    2787539635);
  w.Static<&CommonUtil::FindInParent>("FindInParent(type, gameObject)", 2326364705);
  w.Static<Overload<const Ref<GameObject>&, Text, bool>(&CommonUtil::GetChildByName)>(
      "GetChildByName(container, name, recursive)", 3415126773);
  w.Static<Overload<const Ref<Transform>&, Text, bool>(&CommonUtil::GetChildByName)>(
      "GetChildByName(container, name, recursive)", 2900612602);
  w.Static<&CommonUtil::ConvertStrArr2IntArr>("ConvertStrArr2IntArr(texts)", 3398437593);
  w.Static<&CommonUtil::ConvertStrArr2FloatArr>("ConvertStrArr2FloatArr(texts, fallback)",
                                                1645689086);
  w.Static<&CommonUtil::GetStringValue>("GetStringValue(table, name)", 1177133166);
  w.Static<Overload<Table, Text, int>(&CommonUtil::GetIntValue)>(
      "GetIntValue(table, name, fallback)", 262099614);
  w.Static<Overload<Table, Text, int, int, int>(&CommonUtil::GetIntValue)>(
      "GetIntValue(table, name, min, max, fallback)", 973344134);
  w.Static<Overload<Text, int>(&CommonUtil::GetIntValue)>("GetIntValue(raw, fallback)", 135890739);
  w.Static<&CommonUtil::GetByteValue>("GetByteValue(table, name)", 1617540863);
  w.Static<&CommonUtil::GetShortValue>("GetShortValue(table, name)", 2331685584);
  w.Static<Overload<Table, Text>(&CommonUtil::GetLongValue)>("GetLongValue(table, name)",
                                                             736800259);
  w.Static<Overload<Text>(&CommonUtil::GetLongValue)>("GetLongValue(raw)", 3464523386);
  w.Static<&CommonUtil::GetDoubleValue>("GetDoubleValue(table, name)", 3356005090);
  w.Static<&CommonUtil::GetPercentToFloatValue>("GetPercentToFloatValue(table, name, fallback)",
                                                2405475917);
  w.Static<Overload<Table, Text, float>(&CommonUtil::GetFloatValue)>(
      "GetFloatValue(table, name, fallback)", 4008810177);
  w.Static<Overload<Text, float>(&CommonUtil::GetFloatValue)>("GetFloatValue(raw, fallback)",
                                                              19641480);
  w.Static<Overload<Table, Text, bool>(&CommonUtil::GetBoolValue)>(
      "GetBoolValue(table, name, fallback)", 2909514986);
  w.Static<Overload<Text, bool>(&CommonUtil::GetBoolValue)>("GetBoolValue(raw, fallback)",
                                                            2487227516);
  w.Static<&CommonUtil::SplitString>("SplitString(text, separator)", 3999852933);
  w.Static<&CommonUtil::SplitStringToByteArray>("SplitStringToByteArray(text, separator)",
                                                1883844221);
  w.Static<&CommonUtil::SplitStringToIntArray>("SplitStringToIntArray(text, separator)",
                                               3616379127);
  w.Static<&CommonUtil::SplitStringToIntSet>("SplitStringToIntSet(text, separator)", 3300308305);
  w.Static<&CommonUtil::SplitStringToFloatArray>("SplitStringToFloatArray(text, separator)",
                                                 3351107955);
  w.Static<&CommonUtil::SplitStringToLongArray>("SplitStringToLongArray(text, separator)",
                                                2464526384);
  w.Static<&CommonUtil::SplitStringToVector3>("SplitStringToVector3(text, separator)", 4255127168);
  w.Static<&CommonUtil::SplitStringToVector2>("SplitStringToVector2(text, separator)", 3626202813);
  w.Static<&CommonUtil::SplitStringToVector4>("SplitStringToVector4(text, separator)", 2013174778);
  w.Static<Overload<Text, char16_t, char16_t>(&CommonUtil::ParseToDictionary)>(
      "ParseToDictionary(text, separator1, separator2)", 561867511);
  w.Static<Overload<Text, char16_t, char16_t, Out<DictionaryRef<int, float>>>(
      &CommonUtil::ParseToDictionary)>("ParseToDictionary(text, separator1, separator2, result)",
                                       3152116018);
  w.Static<Overload<Text, char16_t, char16_t, Out<DictionaryRef<int, int>>>(
      &CommonUtil::ParseToDictionary)>("ParseToDictionary(text, separator1, separator2, result)",
                                       4079548476);
  w.Static<Overload<Text, char16_t, char16_t, Out<DictionaryRef<String, int>>>(
      &CommonUtil::ParseToDictionary)>("ParseToDictionary(text, separator1, separator2, result)",
                                       1162313974);
  w.Static<Overload<Text, char16_t, char16_t>(&CommonUtil::ParseAttributeToList)>(
      "ParseAttributeToList(text, separator1, separator2)", 496907160);
  w.Static<Overload<Text, char16_t, char16_t, const ListRef<Array<int>>&>(
      &CommonUtil::ParseAttributeToList)>(
      "ParseAttributeToList(text, separator1, separator2, result)", 3162062770);
  w.Static<&CommonUtil::CheckDirectory>("CheckDirectory(path)", 1842357205);
  w.Static<&CommonUtil::GetGameObjectFullPath>("GetGameObjectFullPath(gameObject)", 2418872996);
  w.Static<&CommonUtil::ClearChildren>("ClearChildren(container)", 291802017);
  w.Static<&CommonUtil::CreateXYPlaneMesh>(
      "CreateXYPlaneMesh(halfW, halfH, vertices, uvs, triangles, needNormals)", 47437891);
  w.Static<&CommonUtil::ParseApkVersionToNumber>("ParseApkVersionToNumber(version)", 703151453);
  w.Static<&CommonUtil::GetAppVersionNumber>("GetAppVersionNumber(version)", 501144256);
  w.Static<&CommonUtil::GetRomanNumber>("GetRomanNumber(number)", 1891342627);
  w.Static<&CommonUtil::IsInMethodCallStack>("IsInMethodCallStack(methodName)", 3588704340);
  w.Static<&CommonUtil::FormatFightCapacity>("FormatFightCapacity(value)", 1330447984);
  w.Static<Overload<Bytes, int, int>(&CommonUtil::WriteInt2BEBytes)>(
      "WriteInt2BEBytes(bytes, data, pos)", 4266529467);
  w.Static<Overload<Bytes, int>(&CommonUtil::ReadIntFromBEBytes)>("ReadIntFromBEBytes(bytes, pos)",
                                                                  826752111);
  w.Static<Overload<Bytes, int16_t, int>(&CommonUtil::WriteShort2BEBytes)>(
      "WriteShort2BEBytes(bytes, data, pos)", 840606755);
  w.Static<Overload<Bytes, int>(&CommonUtil::ReadShortFromBEBytes)>(
      "ReadShortFromBEBytes(bytes, pos)", 3769666770);
  w.Static<&CommonUtil::MemSet>("MemSet(array, value)", 1884979248);
  w.Static<&CommonUtil::GetStringHash>("GetStringHash(text)", 4215912717);
  w.Static<&CommonUtil::GetBytesHash>("GetBytesHash(bytes)", 2604962223);
  w.Static<&CommonUtil::SetGameObjectLayer>("SetGameObjectLayer(gameObject, layer)", 3879215938);
  w.Static<&CommonUtil::DeleteDir>("DeleteDir(path)", 1331401547);
  w.Static<&CommonUtil::GetBytesMD5>("GetBytesMD5(bytes)", 666755632);
  w.Static<&CommonUtil::GetFileMD5>("GetFileMD5(path)", 1212769830);
  w.Static<&CommonUtil::IsNull>("IsNull(gameObject)", 3470080638);
  w.Static<&CommonUtil::IsNotNull>("IsNotNull(gameObject)", 373888712);
  w.Static<&CommonUtil::BeginSample>("BeginSample(name)", 2535011405);
  w.Static<&CommonUtil::EndSample>("EndSample", 695046092);
  w.Field(
      "commaSeparator", []() -> auto& { return CommonUtil::fields().commaSeparator; }, 458751860);
  w.Field(
      "lineSeparator", []() -> auto& { return CommonUtil::fields().lineSeparator; }, 458751860);
  w.Field<&CommonUtil::mainThreadId, &CommonUtil::setMainThreadId>("mainThreadId");
  w.Field(
      "DEFAULT_UVS", []() -> auto& { return CommonUtil::fields().defaultUvs; }, 2650819138);
  w.Field(
      "DEFAULT_TRIANGLES", []() -> auto& { return CommonUtil::fields().defaultTriangles; },
      3895408993);
  w.Field(
      "DEFAULT_INVERT_UVS", []() -> auto& { return CommonUtil::fields().defaultInvertUvs; },
      2650819138);
  w.Field(
      "DEFAULT_INVERT_TRIANGLES",
      []() -> auto& { return CommonUtil::fields().defaultInvertTriangles; }, 3895408993);
}

}  // namespace

void AddCommonUtilRows(Rows& rows) {
  rows.Add<CommonUtil>(Describe);
}

}  // namespace kr
