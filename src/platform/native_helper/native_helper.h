#pragma once

#include <cstdint>

// The entry points of libnative_helper.so, which reads the application package and finds the images
// of script assemblies. Any thread may call them. Strings are UTF-8 and are not kept.

#pragma GCC visibility push(default)

namespace kr::native_helper {

extern "C" {

/// Says which folder is the application package. Nothing in it can be read before.
void SetPackageRoot(const char* folder);

/// The content of a file of the package. `size` is negative if it cannot be read. A buffer of
/// positive size goes back through `ReleaseBytes`.
void* ReadAssetsBytes(const char* path, int32_t* size);
void ReleaseBytes(void* bytes);

/// Forgets the search paths and the package-only assemblies.
void ResetAssemblySearchPath();
/// `type` is 0 for a folder of the package and 1 for one on disk.
void AddAssemblySearchPath(const char* prefix, int32_t type);
void SetAssemblyOnlyReadFromPackage(const char* assemblyName);

/// The first "NAME.dll" along the search paths ("CULTURE/NAME.dll" for a culture), or null. Asked
/// for "NAME.dll.mdb", the symbol file beside that assembly, or null. The bytes stay valid until
/// the calling thread asks for another image.
void* LoadImage(const char* assemblyName, const char* culture, uint32_t* size);
}

}  // namespace kr::native_helper

#pragma GCC visibility pop
