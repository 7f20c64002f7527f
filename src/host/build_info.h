#pragma once

// What this build of the package is. The scripts receive it in their launch context.

namespace kr::build_info {

/// A start that finds another version than the last one had repairs the downloaded store.
inline constexpr const char* kPackageGameVersion = "1.333.1";
inline constexpr const char* kPackageMetaVersion = "1.0.1875";
inline constexpr const char* kPackageLocaleVersion = "1.0.1870";

inline constexpr bool kForceBundleMode = false;
inline constexpr bool kForceHotUpdate = false;
inline constexpr bool kReleaseEnvironment = true;
inline constexpr bool kBuildPack = true;

}  // namespace kr::build_info
