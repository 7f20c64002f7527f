#pragma once

namespace kr {

namespace detail {

template <class T>
inline T* gService = nullptr;

void AtServiceReset(void (*destroy)());

template <class T>
[[gnu::noinline]] T& CreateService() {
  gService<T> = new T();
  AtServiceReset([] {
    T* service = gService<T>;
    gService<T> = nullptr;
    delete service;
  });
  return *gService<T>;
}

}  // namespace detail

/// The one `T` of the running engine, made on first use and destroyed with the engine. All state
/// that would otherwise be static lives here, which is what gives each test a fresh start.
/// Main thread only.
template <class T>
T& Service() {
  return detail::gService<T> ? *detail::gService<T> : detail::CreateService<T>();
}

/// Null unless `Service<T>()` has been called, and again from the moment its destruction begins.
template <class T>
T* ExistingService() {
  return detail::gService<T>;
}

/// Destroys every service, the youngest first, including those that this brings into being.
void ResetServices();

}  // namespace kr
