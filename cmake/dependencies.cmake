# Every library that the build looks up, found once for the whole tree. Which target may use which
# is still decided where each target names what it links.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(Freetype REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(JNI REQUIRED COMPONENTS JVM)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(simdjson REQUIRED)
find_package(ZLIB REQUIRED)

pkg_check_modules(GLES REQUIRED IMPORTED_TARGET egl glesv2)
pkg_check_modules(HttpLib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(Lz4 REQUIRED IMPORTED_TARGET liblz4)
pkg_check_modules(Mono REQUIRED IMPORTED_TARGET monosgen-2)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(UriParser REQUIRED IMPORTED_TARGET liburiparser)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)
