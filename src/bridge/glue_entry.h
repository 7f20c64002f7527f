#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <type_traits>

#include "base/string.h"
#include "bridge/script_thread.h"
#include "platform/glue/kr_mono_glue.h"

namespace kr {

/// The glue library, whose entry points are all resolved together before the runtime starts:
/// afterwards any thread may call them, and a library that lacks one is found out at once.
class GlueLibrary {
 public:
  static constexpr const char* kName = "libkr_mono_glue.so";

  /// Resolves every entry point from `library`. On failure none changes, and the answer says in
  /// one line which library or symbol is missing.
  static std::optional<std::string> Resolve(const char* library = kName);
  static size_t entryCount();

  /// One entry point's name and address, known from the start of the process.
  class Symbol {
   public:
    explicit Symbol(const char* name);
    Symbol(const Symbol&) = delete;
    Symbol& operator=(const Symbol&) = delete;

    void* address() const { return address_.load(std::memory_order_relaxed); }
    /// Resolves everything if this one is not: for a call before the runtime's start.
    void* Require();

   private:
    friend class GlueLibrary;

    const char* name_;
    std::atomic<void*> address_ = nullptr;
    Symbol* next_;
  };

 private:
  static inline constinit Symbol* symbols_ = nullptr;
};

namespace detail {

/// Copies and frees text that the glue allocated.
String TakeGlueText(char* text);

}  // namespace detail

template <class Function>
class GlueEntry;

/// One function of the glue library.
template <class Result, class... Parameters>
class GlueEntry<Result(Parameters...)> {
 public:
  explicit GlueEntry(const char* name) : symbol_(name) {}

  auto operator()(Parameters... arguments) {
    void* address = symbol_.address();
    if (!address) [[unlikely]]
      address = symbol_.Require();
    const auto function = reinterpret_cast<Result (*)(Parameters...)>(address);
    if constexpr (std::is_same_v<Result, char*>) {
      return detail::TakeGlueText(function(arguments...));
    } else {
      return function(arguments...);
    }
  }

 private:
  GlueLibrary::Symbol symbol_;
};

template <class Function>
class ScriptEntry;

/// An entry point that runs the game's script code.
template <class... Parameters>
class ScriptEntry<ScriptPtr(Parameters...)> {
 public:
  explicit ScriptEntry(const char* name) : entry_(name) {}

  ScriptPtr operator()(Parameters... arguments) {
    const ScriptFrame frame;
    return entry_(arguments...);
  }

 private:
  GlueEntry<ScriptPtr(Parameters...)> entry_;
};

}  // namespace kr
