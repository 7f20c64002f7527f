# Language level, warnings, sanitizers, and where build products go.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# -fwrapv: scripts hand us any integer, and their own language wraps on overflow.
# -Wno-restrict: g++ 12 reports overlaps inside std::string concatenation that cannot happen.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -fwrapv
                    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>
                    $<$<CXX_COMPILER_ID:Clang>:-Wno-overloaded-virtual>)

option(KR_SANITIZE "Build with the address, leak and undefined-behaviour sanitizers" OFF)
if(KR_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize=vptr
                      -fno-sanitize-recover=all -fno-omit-frame-pointer)
  # Every test program carries the whole instrumented engine, so its size is what the sanitized
  # tree's size comes to. g++ pads and registers the undefined-behaviour checker's record of each
  # check as if it were one of the program's globals, which quadruples the data; the globals'
  # checks go, the heap's and the stack's stay. Linked at a fixed address, a program needs no table
  # of run-time relocations for the records that are left, and unused sections and compressed debug
  # sections shrink it further. The sanitize preset also optimises lightly, for a third less code
  # and quicker tests.
  add_compile_options(-ffunction-sections -fdata-sections
                      $<$<CXX_COMPILER_ID:GNU>:--param=asan-globals=0>)
  add_link_options(-fsanitize=address,undefined -no-pie LINKER:--gc-sections
                   LINKER:--compress-debug-sections=zlib)
endif()

# The fuzzers need clang's coverage marks, and clang reads the rest of the tree as well.
option(KR_FUZZ "Build the fuzzers below tests/fuzz (with clang)" OFF)
if(KR_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=vptr,function
                      -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(KR_CCACHE ccache)
if(KR_CCACHE)
  # Relative paths in the cache key let several checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${KR_CCACHE})
endif()

find_program(KR_MOLD mold)
if(KR_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Libraries are thin archives that point at their objects instead of holding a second copy.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(KR_ASSEMBLY_DIRECTORY ${PROJECT_BINARY_DIR}/assemblies)

# The native plug-ins are opened by bare name. Only the older kind of run path is honoured when
# the sanitizers' own dlopen stands in between.
set(CMAKE_BUILD_RPATH "$ORIGIN/../lib")
add_link_options(LINKER:--disable-new-dtags)
