#include "bridge/glue_entry.h"

#include <dlfcn.h>

#include <cstdlib>
#include <memory>

#include "base/exception.h"

namespace kr {

using DllNotFoundException = ExceptionKind<"System.DllNotFoundException">;
using EntryPointNotFoundException = ExceptionKind<"System.EntryPointNotFoundException">;

void* detail::ResolveGlueSymbol(const char* name) {
  static void* library = nullptr;
  // Global, because the class library's native half looks for the runtime's symbols.
  if (!library) library = dlopen("libkr_mono_glue.so", RTLD_NOW | RTLD_GLOBAL);
  if (!library) throw DllNotFoundException(dlerror());
  void* symbol = dlsym(library, name);
  if (!symbol) throw EntryPointNotFoundException(name);
  return symbol;
}

String detail::TakeGlueText(char* text) {
  const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
  return text;
}

}  // namespace kr
