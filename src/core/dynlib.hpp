// What the libraries loaded at their first use share (libcurl, libcrypto, the decoders): each
// is opened with dlopen and its functions resolved by name.
#pragma once

#include <dlfcn.h>

namespace qz::core::dynlib {

// Resolves `name` in the open library `lib` into the function pointer `fn`: false when the
// library has no such symbol.
template <class F>
bool symbol(void* lib, const char* name, F& fn) {
  void* p = ::dlsym(lib, name);
  fn = reinterpret_cast<F>(p);
  return p != nullptr;
}

}  // namespace qz::core::dynlib
