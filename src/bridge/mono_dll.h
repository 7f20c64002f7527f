#pragma once

#include <string_view>

#include "bridge/glue_entry.h"

namespace kr {

/// The glue library's entry points, through which everything reaches the script runtime. They are
/// documented in platform/glue/kr_mono_glue.h and called like functions. Flags convert to and from
/// `bool`, unsigned elements use the signed accessor of their width, and text comes back as a
/// `String`.
class KR_MonoDLL {
 public:
  /// `function` is a plain function that lets no exception escape.
  template <class Function>
  static void AddMonoInternalCall(std::string_view callPath, Function* function) {
    AddInternalCall(callPath, reinterpret_cast<const void*>(function));
  }
  /// Scripts that call `callPath` get an exception instead, and the host is not entered.
  static void RefuseInternalCall(std::string_view callPath);

  static inline GlueEntry<decltype(glue::InitMono)> InitMono{"InitMono"};
  static inline GlueEntry<decltype(glue::CleanupMono)> CleanupMono{"CleanupMono"};
  static inline GlueEntry<decltype(glue::CreateScriptDomain)> CreateScriptDomain{
      "CreateScriptDomain"};
  static inline GlueEntry<decltype(glue::UnloadScriptDomain)> UnloadScriptDomain{
      "UnloadScriptDomain"};
  static inline GlueEntry<decltype(glue::GC)> GC{"GC"};
  static inline GlueEntry<decltype(glue::LoadAssemblyByName)> LoadAssemblyByName{
      "LoadAssemblyByName"};
  static inline ScriptEntry<decltype(glue::InvokeMonoStaticMethodNoArgs)>
      InvokeMonoStaticMethodNoArgs{"InvokeMonoStaticMethodNoArgs"};
  static inline ScriptEntry<decltype(glue::InvokeMonoStaticMethod)> InvokeMonoStaticMethod{
      "InvokeMonoStaticMethod"};
  static inline GlueEntry<decltype(glue::GetMethodThunk)> GetMethodThunk{"GetMethodThunk"};
  static inline ScriptEntry<decltype(glue::InvokeMonoDelegate)> InvokeMonoDelegate{
      "InvokeMonoDelegate"};
  static inline GlueEntry<decltype(glue::QueryDelegateInfo)> QueryDelegateInfo{"QueryDelegateInfo"};
  static inline GlueEntry<decltype(glue::PinedMonoObjectPair)> PinedMonoObjectPair{
      "PinedMonoObjectPair"};
  static inline GlueEntry<decltype(glue::ReplacePinedMonoObjectPair)> ReplacePinedMonoObjectPair{
      "ReplacePinedMonoObjectPair"};
  static inline GlueEntry<decltype(glue::FreePinedMonoObjectPair)> FreePinedMonoObjectPair{
      "FreePinedMonoObjectPair"};
  static inline GlueEntry<decltype(glue::GetMonoClassByName)> GetMonoClassByName{
      "GetMonoClassByName"};
  static inline GlueEntry<decltype(glue::GetMonoClassByTypeObj)> GetMonoClassByTypeObj{
      "GetMonoClassByTypeObj"};
  static inline GlueEntry<decltype(glue::GetMonoSystemTypeFromClassPtr)>
      GetMonoSystemTypeFromClassPtr{"GetMonoSystemTypeFromClassPtr"};
  static inline GlueEntry<decltype(glue::GetMonoObjClassName)> GetMonoObjClassName{
      "GetMonoObjClassName"};
  static inline GlueEntry<decltype(glue::GetFullNameByClassPtr)> GetFullNameByClassPtr{
      "GetFullNameByClassPtr"};
  static inline GlueEntry<decltype(glue::GetHostTypeNameByClassPtr)> GetHostTypeNameByClassPtr{
      "GetHostTypeNameByClassPtr"};
  static inline GlueEntry<decltype(glue::GetReflectionTypeHostFullName)>
      GetReflectionTypeHostFullName{"GetReflectionTypeHostFullName"};
  static inline GlueEntry<decltype(glue::GetMonoValueType)> GetMonoValueType{"GetMonoValueType"};
  static inline GlueEntry<decltype(glue::GetInternalCallParameters)> GetInternalCallParameters{
      "GetInternalCallParameters"};
  static inline GlueEntry<decltype(glue::GetObjectHostHandleId)> GetObjectHostHandleId{
      "GetObjectHostHandleId"};
  static inline GlueEntry<decltype(glue::CreateOrFindWeakRefMonoObj)> CreateOrFindWeakRefMonoObj{
      "CreateOrFindWeakRefMonoObj"};
  static inline GlueEntry<decltype(glue::AddMonoObjGCHandle)> AddMonoObjGCHandle{
      "AddMonoObjGCHandle"};
  static inline GlueEntry<decltype(glue::GetMonoObjByHostId)> GetMonoObjByHostId{
      "GetMonoObjByHostId"};
  static inline GlueEntry<decltype(glue::ViewMonoObjectAs)> ViewMonoObjectAs{"ViewMonoObjectAs"};
  static inline GlueEntry<decltype(glue::CreateArrayInstance)> CreateArrayInstance{
      "CreateArrayInstance"};
  static inline GlueEntry<decltype(glue::GetStringFromMonoString)> GetStringFromMonoString{
      "GetStringFromMonoString"};
  static inline GlueEntry<decltype(glue::GetMonoStringFromString)> GetMonoStringFromString{
      "GetMonoStringFromString"};
  static inline GlueEntry<decltype(glue::CreateMonoException)> CreateMonoException{
      "CreateMonoException"};
  static inline GlueEntry<decltype(glue::GetPropertyFromMonoException)>
      GetPropertyFromMonoException{"GetPropertyFromMonoException"};
  static inline GlueEntry<decltype(glue::GetValueTypeFromBoxedObject)> GetValueTypeFromBoxedObject{
      "GetValueTypeFromBoxedObject"};
  static inline GlueEntry<decltype(glue::BoxValueTypeToMonoObject)> BoxValueTypeToMonoObject{
      "BoxValueTypeToMonoObject"};
  static inline GlueEntry<decltype(glue::GetCharFromBoxedObject)> GetCharFromBoxedObject{
      "GetCharFromBoxedObject"};
  static inline GlueEntry<decltype(glue::GetI8FromBoxedObject)> GetI8FromBoxedObject{
      "GetI8FromBoxedObject"};
  static inline GlueEntry<decltype(glue::GetU8FromBoxedObject)> GetU8FromBoxedObject{
      "GetU8FromBoxedObject"};
  static inline GlueEntry<decltype(glue::GetI16FromBoxedObject)> GetI16FromBoxedObject{
      "GetI16FromBoxedObject"};
  static inline GlueEntry<decltype(glue::GetU16FromBoxedObject)> GetU16FromBoxedObject{
      "GetU16FromBoxedObject"};
  static inline GlueEntry<decltype(glue::GetI32FromBoxedObject)> GetI32FromBoxedObject{
      "GetI32FromBoxedObject"};
  static inline GlueEntry<decltype(glue::GetU32FromBoxedObject)> GetU32FromBoxedObject{
      "GetU32FromBoxedObject"};
  static inline GlueEntry<decltype(glue::GetI64FromBoxedObject)> GetI64FromBoxedObject{
      "GetI64FromBoxedObject"};
  static inline GlueEntry<decltype(glue::GetU64FromBoxedObject)> GetU64FromBoxedObject{
      "GetU64FromBoxedObject"};
  static inline GlueEntry<decltype(glue::GetF32FromBoxedObject)> GetF32FromBoxedObject{
      "GetF32FromBoxedObject"};
  static inline GlueEntry<decltype(glue::GetF64FromBoxedObject)> GetF64FromBoxedObject{
      "GetF64FromBoxedObject"};
  static inline GlueEntry<decltype(glue::GetIntptrFromBoxedObject)> GetIntptrFromBoxedObject{
      "GetIntptrFromBoxedObject"};
  static inline GlueEntry<decltype(glue::GetUIntptrFromBoxedObject)> GetUIntptrFromBoxedObject{
      "GetUIntptrFromBoxedObject"};
  static inline GlueEntry<decltype(glue::GetBoolFromBoxedObject)> GetBoolFromBoxedObject{
      "GetBoolFromBoxedObject"};
  static inline GlueEntry<decltype(glue::BoxCharToMonoObject)> BoxCharToMonoObject{
      "BoxCharToMonoObject"};
  static inline GlueEntry<decltype(glue::BoxI8ToMonoObject)> BoxI8ToMonoObject{"BoxI8ToMonoObject"};
  static inline GlueEntry<decltype(glue::BoxU8ToMonoObject)> BoxU8ToMonoObject{"BoxU8ToMonoObject"};
  static inline GlueEntry<decltype(glue::BoxI16ToMonoObject)> BoxI16ToMonoObject{
      "BoxI16ToMonoObject"};
  static inline GlueEntry<decltype(glue::BoxU16ToMonoObject)> BoxU16ToMonoObject{
      "BoxU16ToMonoObject"};
  static inline GlueEntry<decltype(glue::BoxI32ToMonoObject)> BoxI32ToMonoObject{
      "BoxI32ToMonoObject"};
  static inline GlueEntry<decltype(glue::BoxU32ToMonoObject)> BoxU32ToMonoObject{
      "BoxU32ToMonoObject"};
  static inline GlueEntry<decltype(glue::BoxI64ToMonoObject)> BoxI64ToMonoObject{
      "BoxI64ToMonoObject"};
  static inline GlueEntry<decltype(glue::BoxU64ToMonoObject)> BoxU64ToMonoObject{
      "BoxU64ToMonoObject"};
  static inline GlueEntry<decltype(glue::BoxF32ToMonoObject)> BoxF32ToMonoObject{
      "BoxF32ToMonoObject"};
  static inline GlueEntry<decltype(glue::BoxF64ToMonoObject)> BoxF64ToMonoObject{
      "BoxF64ToMonoObject"};
  static inline GlueEntry<decltype(glue::BoxIntptrToMonoObject)> BoxIntptrToMonoObject{
      "BoxIntptrToMonoObject"};
  static inline GlueEntry<decltype(glue::BoxUIntptrToMonoObject)> BoxUIntptrToMonoObject{
      "BoxUIntptrToMonoObject"};
  static inline GlueEntry<decltype(glue::BoxBoolToMonoObject)> BoxBoolToMonoObject{
      "BoxBoolToMonoObject"};
  static inline GlueEntry<decltype(glue::GetMonoArrayLength)> GetMonoArrayLength{
      "GetMonoArrayLength"};
  static inline GlueEntry<decltype(glue::GetMonoArrayRank)> GetMonoArrayRank{"GetMonoArrayRank"};
  static inline GlueEntry<decltype(glue::NewMonoArray)> NewMonoArray{"NewMonoArray"};
  static inline GlueEntry<decltype(glue::NewMonoArrayFull)> NewMonoArrayFull{"NewMonoArrayFull"};
  static inline GlueEntry<decltype(glue::CopyFromMonoArray)> CopyFromMonoArray{"CopyFromMonoArray"};
  static inline GlueEntry<decltype(glue::CopyToMonoArray)> CopyToMonoArray{"CopyToMonoArray"};
  static inline GlueEntry<decltype(glue::GetStringFromMonoArray)> GetStringFromMonoArray{
      "GetStringFromMonoArray"};
  static inline GlueEntry<decltype(glue::SetStringToMonoArray)> SetStringToMonoArray{
      "SetStringToMonoArray"};
  static inline GlueEntry<decltype(glue::GetMonoObjectFromMonoArray)> GetMonoObjectFromMonoArray{
      "GetMonoObjectFromMonoArray"};
  static inline GlueEntry<decltype(glue::SetMonoObjectToMonoArray)> SetMonoObjectToMonoArray{
      "SetMonoObjectToMonoArray"};
  static inline GlueEntry<decltype(glue::GetI8FromMonoArray)> GetI8FromMonoArray{
      "GetI8FromMonoArray"};
  static inline GlueEntry<decltype(glue::GetI16FromMonoArray)> GetI16FromMonoArray{
      "GetI16FromMonoArray"};
  static inline GlueEntry<decltype(glue::GetI32FromMonoArray)> GetI32FromMonoArray{
      "GetI32FromMonoArray"};
  static inline GlueEntry<decltype(glue::GetI64FromMonoArray)> GetI64FromMonoArray{
      "GetI64FromMonoArray"};
  static inline GlueEntry<decltype(glue::GetF32FromMonoArray)> GetF32FromMonoArray{
      "GetF32FromMonoArray"};
  static inline GlueEntry<decltype(glue::GetF64FromMonoArray)> GetF64FromMonoArray{
      "GetF64FromMonoArray"};
  static inline GlueEntry<decltype(glue::GetIntptrFromMonoArray)> GetIntptrFromMonoArray{
      "GetIntptrFromMonoArray"};
  static inline GlueEntry<decltype(glue::GetUIntptrFromMonoArray)> GetUIntptrFromMonoArray{
      "GetUIntptrFromMonoArray"};
  static inline GlueEntry<decltype(glue::GetBoolFromMonoArray)> GetBoolFromMonoArray{
      "GetBoolFromMonoArray"};
  static inline GlueEntry<decltype(glue::SetI8ToMonoArray)> SetI8ToMonoArray{"SetI8ToMonoArray"};
  static inline GlueEntry<decltype(glue::SetI16ToMonoArray)> SetI16ToMonoArray{"SetI16ToMonoArray"};
  static inline GlueEntry<decltype(glue::SetI32ToMonoArray)> SetI32ToMonoArray{"SetI32ToMonoArray"};
  static inline GlueEntry<decltype(glue::SetI64ToMonoArray)> SetI64ToMonoArray{"SetI64ToMonoArray"};
  static inline GlueEntry<decltype(glue::SetF32ToMonoArray)> SetF32ToMonoArray{"SetF32ToMonoArray"};
  static inline GlueEntry<decltype(glue::SetF64ToMonoArray)> SetF64ToMonoArray{"SetF64ToMonoArray"};
  static inline GlueEntry<decltype(glue::SetIntptrToMonoArray)> SetIntptrToMonoArray{
      "SetIntptrToMonoArray"};
  static inline GlueEntry<decltype(glue::SetUIntptrToMonoArray)> SetUIntptrToMonoArray{
      "SetUIntptrToMonoArray"};
  static inline GlueEntry<decltype(glue::SetBoolToMonoArray)> SetBoolToMonoArray{
      "SetBoolToMonoArray"};

 private:
  static void AddInternalCall(std::string_view callPath, const void* function);

  static inline GlueEntry<decltype(glue::AddMonoInternalCall)> addInternalCall_{
      "AddMonoInternalCall"};
  static inline GlueEntry<decltype(glue::RefuseMonoInternalCall)> refuseInternalCall_{
      "RefuseMonoInternalCall"};
};

}  // namespace kr
