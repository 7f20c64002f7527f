#include "bridge/glue_entry.h"

#include <dlfcn.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "base/exception.h"

namespace kr {

using DllNotFoundException = ExceptionKind<"System.DllNotFoundException">;

GlueLibrary::Symbol::Symbol(const char* name) : name_(name), next_(symbols_) {
  symbols_ = this;
}

void* GlueLibrary::Symbol::Require() {
  if (const std::optional<std::string> failure = Resolve()) throw DllNotFoundException(*failure);
  return address();
}

std::optional<std::string> GlueLibrary::Resolve(const char* library) {
  // Global, because the class library's native half looks for the runtime's symbols.
  void* handle = dlopen(library, RTLD_NOW | RTLD_GLOBAL);
  if (!handle) return std::string(dlerror());

  std::vector<std::pair<Symbol*, void*>> found;
  for (Symbol* symbol = symbols_; symbol; symbol = symbol->next_) {
    void* address = dlsym(handle, symbol->name_);
    if (!address) {
      dlclose(handle);
      return std::string(library) + " has no entry point " + symbol->name_;
    }
    found.emplace_back(symbol, address);
  }
  for (const auto& [symbol, address] : found) symbol->address_.store(address);
  return std::nullopt;
}

size_t GlueLibrary::entryCount() {
  size_t count = 0;
  for (const Symbol* symbol = symbols_; symbol; symbol = symbol->next_) ++count;
  return count;
}

String detail::TakeGlueText(char* text) {
  const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
  return text;
}

}  // namespace kr
