/*
 * Binds the static helpers of AndroidJavaObjectExt, which call Java methods and read or write Java
 * fields, once for each supported element type. Describe lists the types; for each one
 * DescribeScalarForms and, with one exception, DescribeArrayForms build the labels from a type
 * token, and both finish in DescribeFields for the four field accessors. Every entry carries its
 * own number, taken by position from the list given in Describe, so the order of a list must match
 * the order in which the templates register.
 */
#include "framework/components/android/android_java_object_ext.h"

#include "bindings/wrap/copied_array.h"
#include "bindings/wrap/rows.h"

// Unlike elsewhere, every array crosses as a copy here.

namespace kr {
namespace {

using Ext = AndroidJavaObjectExt;

// The array parameter is really a pointer, so callers can pass the address of an element inside a
// longer list. Four numbers must follow from there, in the order Get, GetStatic, Set, SetStatic.
// With the token "I32" the labels name GetI32, GetStaticI32, SetI32 and SetStaticI32. The argument
// of Named matches the count of parameter names: two for reading, three for writing.
template <class T>
void DescribeFields(Wrap<Ext>& w, const std::string& token, const uint32_t numbers[4]) {
  w.Static(Named<2>("(ajo, fieldName)").For("Get" + token), kCopyingArrays<&Ext::Get<T>>,
           numbers[0]);
  w.Static(Named<2>("(ajo, fieldName)").For("GetStatic" + token),
           kCopyingArrays<&Ext::GetStatic<T>>, numbers[1]);
  w.Static(Named<3>("(ajo, fieldName, val)").For("Set" + token), kCopyingArrays<&Ext::Set<T>>,
           numbers[2]);
  w.Static(Named<3>("(ajo, fieldName, val)").For("SetStatic" + token),
           kCopyingArrays<&Ext::SetStatic<T>>, numbers[3]);
}

// Uses eight numbers: the first four go to the method calls and the last four to the fields. For
// String, numbers[0] is 768724219 and goes to CallReturnString, while numbers[4] is 1897079511 and
// goes to GetString.
template <class T>
void DescribeScalarForms(Wrap<Ext>& w, const std::string& token,
                         const std::array<uint32_t, 8>& numbers) {
  w.Static(Named<3>("(ajo, methodName, args)").For("CallReturn" + token),
           kCopyingArrays<&Ext::CallReturn<T>>, numbers[0]);
  // This label holds no token, so it is the same for all eleven scalar types; the instantiation of
  // Call and the number are what differ. CallStatic below works the same way.
  w.Static("Call(ajo, methodName, args)", kCopyingArrays<&Ext::Call<T>>, numbers[1]);
  w.Static(Named<3>("(ajo, methodName, args)").For("CallStaticReturn" + token),
           kCopyingArrays<&Ext::CallStaticReturn<T>>, numbers[2]);
  w.Static("CallStatic(ajo, methodName, args)", kCopyingArrays<&Ext::CallStatic<T>>, numbers[3]);
  DescribeFields<T>(w, token, &numbers[4]);
}

// Takes six numbers, two fewer than the scalar forms, because Call and CallStatic are not repeated
// for arrays. DescribeFields therefore starts at numbers[2]. The element "I32" becomes the token
// "I32Array", which gives CallReturnI32Array.
template <class T>
void DescribeArrayForms(Wrap<Ext>& w, const std::string& element,
                        const std::array<uint32_t, 6>& numbers) {
  const std::string token = element + "Array";
  w.Static(Named<3>("(ajo, methodName, args)").For("CallReturn" + token),
           kCopyingArrays<&Ext::CallReturn<Array<T>>>, numbers[0]);
  w.Static(Named<3>("(ajo, methodName, args)").For("CallStaticReturn" + token),
           kCopyingArrays<&Ext::CallStaticReturn<Array<T>>>, numbers[1]);
  DescribeFields<Array<T>>(w, token, &numbers[2]);
}

// A list that is too long for its std::array does not compile, but one that is too short does, and
// its last entries become zero. Count eight numbers for a scalar type and six for an array when
// adding one.
void Describe(Wrap<Ext>& w) {
  w.Constructor<>();
  DescribeScalarForms<String>(w, "String",
                              {768724219, 4211708288, 1806235058, 22405381, 1897079511, 4216355719,
                               4032109785, 3900101713});
  DescribeArrayForms<String>(
      w, "String", {3706851603, 2945950282, 2263015886, 443697377, 161009420, 3742904973});
  DescribeScalarForms<int8_t>(w, "I8",
                              {2255219862, 2164650882, 517186417, 469416369, 3841339920, 3888298358,
                               1755762723, 1668501545});
  DescribeArrayForms<int8_t>(w, "I8",
                             {3757546928, 46414315, 1517930738, 2740093317, 789463929, 491989572});
  DescribeScalarForms<int16_t>(w, "I16",
                               {3036196109, 2589001009, 3353793774, 715005563, 292401722, 818432889,
                                1981577344, 3334772121});
  DescribeArrayForms<int16_t>(
      w, "I16", {836751035, 932361129, 2693870545, 2883696397, 1794162114, 429669645});
  DescribeScalarForms<int32_t>(w, "I32",
                               {4263764509, 4069395218, 2556096345, 2566717230, 2277718402,
                                1562346213, 1298991821, 4283268167});
  DescribeArrayForms<int32_t>(
      w, "I32", {1641846527, 2790599592, 3658891069, 3637171184, 2427387655, 2170160948});
  DescribeScalarForms<int64_t>(w, "I64",
                               {2382856355, 1247475448, 221780868, 476245855, 844985594, 4012947103,
                                1810405528, 4194312564});
  DescribeArrayForms<int64_t>(w, "I64",
                              {1679654526, 4133853096, 3476825528, 1405165562, 44175885, 57994222});
  DescribeScalarForms<float>(w, "F32",
                             {3913032686, 1913244861, 4061189568, 801812983, 3590176538, 1361021267,
                              225423202, 2775879528});
  DescribeArrayForms<float>(w, "F32",
                            {3019945664, 2104186567, 1493250840, 720063230, 367643284, 661246580});
  DescribeScalarForms<double>(
      w, "F64",
      {2799527338, 47583954, 1317532577, 2566398724, 1393258547, 62566850, 2719714366, 3083136011});
  DescribeArrayForms<double>(
      w, "F64", {1985556146, 2770406329, 317297347, 1341893121, 1140352236, 1129641686});
  DescribeScalarForms<bool>(w, "Bool",
                            {3900684100, 2364027931, 2323847121, 788423979, 3367714542, 2782496179,
                             2919917379, 2429839662});
  DescribeArrayForms<bool>(
      w, "Bool", {2966999092, 3903768667, 1881244275, 2656672718, 1080946277, 1126918316});
  DescribeScalarForms<char16_t>(
      w, "Char",
      {2093596884, 2378548367, 3290767119, 44976361, 1109112334, 3196748197, 79372971, 3356156282});
  DescribeArrayForms<char16_t>(
      w, "Char", {3550503278, 4244249733, 4230306722, 574544161, 3642232452, 1760907763});
  // JavaClass has scalar forms only, so no AJCArray entries exist, while JavaObject below gets
  // both.
  DescribeScalarForms<Ref<JavaClass>>(w, "AJC",
                                      {1170341974, 2903498168, 3067522483, 2497959894, 135113521,
                                       1435539713, 868490359, 272522495});
  DescribeScalarForms<Ref<JavaObject>>(
      w, "AJO",
      {854137994, 2734998057, 2482926835, 4242402611, 1858946078, 759607443, 3394426397, 34610092});
  DescribeArrayForms<Ref<JavaObject>>(
      w, "AJO", {3300930772, 119740559, 3002287811, 1896516632, 2949410233, 260052385});
}

}  // namespace

void AddAndroidJavaObjectExtRows(Rows& rows) {
  rows.Add<Ext>(Describe);
}

}  // namespace kr
