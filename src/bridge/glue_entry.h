#pragma once

#include <type_traits>

#include "base/string.h"
#include "bridge/script_thread.h"
#include "platform/glue/kr_mono_glue.h"

namespace kr {

namespace detail {

/// Throws if the library or the symbol is missing.
void* ResolveGlueSymbol(const char* name);

/// Copies and frees text that the glue allocated.
String TakeGlueText(char* text);

}  // namespace detail

template <class Function>
class GlueEntry;

/// One function of libkr_mono_glue.so, resolved by name when it is first called.
template <class Result, class... Parameters>
class GlueEntry<Result(Parameters...)> {
 public:
  constexpr GlueEntry(const char* name) : name_(name) {}

  auto operator()(Parameters... arguments) {
    if (!function_) [[unlikely]]
      function_ = reinterpret_cast<decltype(function_)>(detail::ResolveGlueSymbol(name_));
    if constexpr (std::is_same_v<Result, char*>) {
      return detail::TakeGlueText(function_(arguments...));
    } else {
      return function_(arguments...);
    }
  }

 private:
  const char* name_;
  Result (*function_)(Parameters...) = nullptr;
};

template <class Function>
class ScriptEntry;

/// An entry point that runs the game's script code.
template <class... Parameters>
class ScriptEntry<ScriptPtr(Parameters...)> {
 public:
  constexpr ScriptEntry(const char* name) : entry_(name) {}

  ScriptPtr operator()(Parameters... arguments) {
    const ScriptFrame frame;
    return entry_(arguments...);
  }

 private:
  GlueEntry<ScriptPtr(Parameters...)> entry_;
};

}  // namespace kr
