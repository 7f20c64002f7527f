#pragma once

#include "base/hash_set.h"
#include "base/hashtable.h"
#include "base/list.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/math/vector4.h"

namespace kr {

class Component;
class EngineObject;
class GameObject;
class Mesh;
class Stream;
class Transform;

/// The framework's toolbox, which scripts know as one class. Its groups of members are defined in
/// files of their own. Main thread only.
struct CommonUtil {
  static constexpr TypeDecl kType = DeclareStaticClass("CommonUtil", Module::Framework);

  static constexpr int kOneDaySeconds = 86400;
  static constexpr int kOneHourSeconds = 3600;
  static constexpr int kOneMinuteSenonds = 60;

  /// The static fields, which scripts may replace.
  struct Fields {
    char16_t commaSeparator = u',';
    char16_t lineSeparator = u'|';
    Array<Vector2> defaultUvs = Array<Vector2>::Of({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    Array<int> defaultTriangles = Array<int>::Of({0, 1, 2, 0, 2, 3});
    Array<Vector2> defaultInvertUvs = Array<Vector2>::Of(defaultUvs.ToVector());
    Array<int> defaultInvertTriangles = Array<int>::Of({0, 3, 2, 0, 2, 1});
  };
  static Fields& fields();

  /// Set by the host's start-up. Any thread may read it.
  static int mainThreadId();
  static void setMainThreadId(int id);

  // Tolerant readers: a value counts only if it is a text that parses.

  static String GetStringValue(const Ref<Hashtable>& table, const String& name);
  static int GetIntValue(const Ref<Hashtable>& table, const String& name, int fallback);
  static int GetIntValue(const Ref<Hashtable>& table, const String& name, int min, int max,
                         int fallback);
  static int GetIntValue(const String& raw, int fallback);
  /// Falls back to 0.
  static uint8_t GetByteValue(const Ref<Hashtable>& table, const String& name);
  /// These three fall back to -1.
  static int GetShortValue(const Ref<Hashtable>& table, const String& name);
  static int64_t GetLongValue(const Ref<Hashtable>& table, const String& name);
  static int64_t GetLongValue(const String& raw);
  /// Falls back to 0.
  static double GetDoubleValue(const Ref<Hashtable>& table, const String& name);
  /// "50%" gives 0.5.
  static float GetPercentToFloatValue(const Ref<Hashtable>& table, const String& name,
                                      float fallback);
  static float GetFloatValue(const Ref<Hashtable>& table, const String& name, float fallback);
  static float GetFloatValue(const String& raw, float fallback);
  static bool GetBoolValue(const Ref<Hashtable>& table, const String& name, bool fallback);
  static bool GetBoolValue(const String& raw, bool fallback);

  // Strict readers: a part that does not parse throws. Empty input gives null.

  static Array<int> ConvertStrArr2IntArr(const Array<String>& texts);
  /// An empty text gives the fallback.
  static Array<float> ConvertStrArr2FloatArr(const Array<String>& texts, float fallback);
  static Array<String> SplitString(const String& text, char16_t separator);
  static Array<uint8_t> SplitStringToByteArray(const String& text, char16_t separator);
  static Array<int> SplitStringToIntArray(const String& text, char16_t separator);
  static Ref<HashSet<int>> SplitStringToIntSet(const String& text, char16_t separator);
  static Array<float> SplitStringToFloatArray(const String& text, char16_t separator);
  static Array<int64_t> SplitStringToLongArray(const String& text, char16_t separator);
  /// The zero vector unless there is one part for each component.
  static Vector2 SplitStringToVector2(const String& text, char16_t separator);
  static Vector3 SplitStringToVector3(const String& text, char16_t separator);
  static Vector4 SplitStringToVector4(const String& text, char16_t separator);

  // `separator1` parts the entries, `separator2` the pieces of one. A dictionary skips an entry of
  // fewer than two pieces and throws for a repeated key.

  /// These two throw for a null text.
  static DictionaryRef<String, String> ParseToDictionary(const String& text, char16_t separator1,
                                                         char16_t separator2);
  static void ParseToDictionary(const String& text, char16_t separator1, char16_t separator2,
                                Out<DictionaryRef<int, int>> result);
  /// These two read a null text as empty.
  static void ParseToDictionary(const String& text, char16_t separator1, char16_t separator2,
                                Out<DictionaryRef<int, float>> result);
  static void ParseToDictionary(const String& text, char16_t separator1, char16_t separator2,
                                Out<DictionaryRef<String, int>> result);
  /// Skips empty entries.
  static ListRef<ListRef<String>> ParseAttributeToList(const String& text, char16_t separator1,
                                                       char16_t separator2);
  /// Appends null for an empty entry.
  static void ParseAttributeToList(const String& text, char16_t separator1, char16_t separator2,
                                   const ListRef<Array<int>>& result);

  // Integers, most significant byte first. The writers into arrays return the position after.

  static int WriteInt2BEBytes(const Array<uint8_t>& bytes, int data, int pos);
  static int ReadIntFromBEBytes(const Array<uint8_t>& bytes, int pos);
  static int WriteShort2BEBytes(const Array<uint8_t>& bytes, int16_t data, int pos);
  static int16_t ReadShortFromBEBytes(const Array<uint8_t>& bytes, int pos);
  static void WriteInt2BEBytes(Stream& stream, int data);
  static void WriteShort2BEBytes(Stream& stream, int data);
  /// A negative position reads from where the stream is. Both throw if it ends too early.
  static int ReadIntFromBEBytes(Stream& stream, int pos);
  static int16_t ReadShortFromBEBytes(Stream& stream, int pos);

  static void MemSet(const Array<uint8_t>& array, uint8_t value);

  /// MD5 as upper-case pairs joined by hyphens.
  static String GetStringHash(const String& text);
  static String GetBytesHash(const Array<uint8_t>& bytes);
  /// MD5 as 32 lower-case digits.
  static String GetBytesMD5(const Array<uint8_t>& bytes);
  static String GetFileMD5(const String& path);

  static String GetRomanNumber(int number);
  /// 999, 1.00k, 1.23m.
  static String FormatFightCapacity(int64_t value);
  /// a * 10000 + b * 100 + c for "a.b.c". Any other shape gives the greatest int; a part that is
  /// no number throws.
  static int ParseApkVersionToNumber(const String& version);
  /// The same number, but 0 for whatever is not "a.b.c".
  static int GetAppVersionNumber(const String& version);

  /// Creates what comes before the last separator of `path`.
  static void CheckDirectory(const String& path);
  static void DeleteDir(const String& path);

  /// A quad in the plane z = 0, unless the arrays say otherwise; each of them may be null.
  static Ref<Mesh> CreateXYPlaneMesh(float halfW, float halfH, const Array<Vector3>& vertices,
                                     const Array<Vector2>& uvs, const Array<int>& triangles,
                                     bool needNormals);

  static void ResetTransform(const Ref<Transform>& transform);
  /// Puts `parent` where `t` is, and `t` below it.
  static void SetParentToCurrentPosition(const Ref<Transform>& t, const Ref<Transform>& parent);
  /// On the object or its nearest ancestor that has one, active or not.
  static Ref<Component> FindInParent(Ref<const Type> type, const Ref<GameObject>& object);
  /// Depth first.
  static Ref<GameObject> GetChildByName(const Ref<GameObject>& container, const String& name,
                                        bool recursive);
  static Ref<Transform> GetChildByName(const Ref<Transform>& container, const String& name,
                                       bool recursive);
  static String GetGameObjectFullPath(const Ref<GameObject>& object);
  static void ClearChildren(const Ref<Transform>& container);
  /// Also of all descendants.
  static void SetGameObjectLayer(const Ref<GameObject>& object, int layer);

  static bool IsNull(const Ref<EngineObject>& object) { return !object; }
  static bool IsNotNull(const Ref<EngineObject>& object) { return !IsNull(object); }

  // Scripts call these; they mean something only in a build with a profiler.
  static bool IsInMethodCallStack(const String& /*methodName*/) { return true; }
  static void BeginSample(const String& /*name*/) {}
  static void EndSample() {}
};

}  // namespace kr
