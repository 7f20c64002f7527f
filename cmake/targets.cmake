# The kinds of target that this project is made of.

include(GoogleTest)

# Lets `target` and those that link it include the current folder by its path below `root`, and
# nothing else of that tree: a header of a folder that was not linked is simply not found.
function(kr_expose_folder target root scope)
  file(RELATIVE_PATH folder ${root} ${CMAKE_CURRENT_SOURCE_DIR})
  set(view ${PROJECT_BINARY_DIR}/include/${target})
  get_filename_component(parent ${view}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${view}/${folder} SYMBOLIC)
  target_include_directories(${target} ${scope} ${view})
endfunction()

# kr_library(name [SHARED] SOURCES ... [USES ...] [PRIVATELY_USES ...])
# The library of a folder below src/.
function(kr_library name)
  cmake_parse_arguments(arg "SHARED" "" "SOURCES;USES;PRIVATELY_USES" ${ARGN})
  if(arg_SHARED)
    add_library(${name} SHARED ${arg_SOURCES})
  else()
    add_library(${name} STATIC ${arg_SOURCES})
    set_property(GLOBAL APPEND PROPERTY KR_STATIC_LIBRARIES ${name})
  endif()
  target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATELY_USES})
  kr_expose_folder(${name} ${PROJECT_SOURCE_DIR}/src PUBLIC)
endfunction()

# kr_test_library(name SOURCES ... [USES ...])
# Fixtures that several test folders share; included by their path below tests/.
function(kr_test_library name)
  cmake_parse_arguments(arg "" "" "SOURCES;USES" ${ARGN})
  add_library(${name} STATIC ${arg_SOURCES})
  target_link_libraries(${name} PUBLIC ${arg_USES} GTest::gmock)
  kr_expose_folder(${name} ${PROJECT_SOURCE_DIR}/tests PUBLIC)
endfunction()

# kr_tests(name SOURCES ... [USES ...] [NEEDS ...])
# The test program of a folder below tests/. NEEDS names what it loads at run time.
# Each test runs in a process of its own.
function(kr_tests name)
  cmake_parse_arguments(arg "" "" "SOURCES;USES;NEEDS" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_USES} GTest::gmock_main)
  if(arg_NEEDS)
    add_dependencies(${name} ${arg_NEEDS})
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       TEST_PREFIX "${name}/" NO_PRETTY_VALUES PROPERTIES TIMEOUT 300)
endfunction()

# kr_fuzzer(name SOURCES ... [USES ...])
# A coverage-guided fuzzer: its source defines LLVMFuzzerTestOneInput. It starts from the files
# of the folder seeds/name beside it; see ./dev fuzz. tests/fuzz/support is linked in.
function(kr_fuzzer name)
  cmake_parse_arguments(arg "" "" "SOURCES;USES" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_USES} kr_fuzz_support)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()

# kr_assembly(Name [SOURCES ...] [GENERATED_SOURCES folder] [REFERENCES ...] [DEPENDS ...]
#             [DEFINES ...] [FILE path] [DEBUG])
# A C# assembly, built into assemblies/Name.dll unless FILE says otherwise. REFERENCES names
# other targets made by this function. DEBUG writes its symbols beside it, as Name.dll.mdb.
function(kr_assembly name)
  cmake_parse_arguments(arg "DEBUG" "FILE;GENERATED_SOURCES" "SOURCES;REFERENCES;DEPENDS;DEFINES"
                        ${ARGN})
  find_program(KR_MCS mcs REQUIRED)
  if(NOT arg_FILE)
    set(arg_FILE ${KR_ASSEMBLY_DIRECTORY}/${name}.dll)
  endif()
  get_filename_component(folder ${arg_FILE} DIRECTORY)
  list(TRANSFORM arg_DEFINES PREPEND -define: OUTPUT_VARIABLE options)
  foreach(reference IN LISTS arg_REFERENCES)
    list(APPEND options -reference:${KR_ASSEMBLY_DIRECTORY}/${reference}.dll)
    list(APPEND arg_DEPENDS ${reference} ${KR_ASSEMBLY_DIRECTORY}/${reference}.dll)
  endforeach()
  if(arg_GENERATED_SOURCES)
    list(APPEND options "-recurse:${arg_GENERATED_SOURCES}/*.cs")
  endif()
  set(outputs ${arg_FILE})
  if(arg_DEBUG)
    list(APPEND options -debug)
    list(APPEND outputs ${arg_FILE}.mdb)
  endif()
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${KR_MCS} -target:library -optimize+ -unsafe -warnaserror -out:${arg_FILE} ${options}
            ${arg_SOURCES}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    DEPENDS ${arg_SOURCES} ${arg_DEPENDS}
    COMMENT "Compiling C# assembly ${name}"
    VERBATIM)
  add_custom_target(${name} ALL DEPENDS ${arg_FILE})
endfunction()

# kr_embed(target Function FILES ...)
# Compiles text files into `target`. Declare `std::span<const EmbeddedFile> Function();` in
# namespace kr (see base/embedded_file.h) to read them.
function(kr_embed target function)
  cmake_parse_arguments(arg "" "" "FILES" ${ARGN})
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${function}.cpp)
  set(script ${PROJECT_SOURCE_DIR}/cmake/embed.cmake)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DFUNCTION=${function} -DOUTPUT=${output} "-DFILES=${arg_FILES}"
            -P ${script}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    DEPENDS ${arg_FILES} ${script}
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
endfunction()

# kr_mirror_assembly(Name TOOL program)
# The assembly of the C# that `program mirror` writes into mirror/Name.
function(kr_mirror_assembly name)
  cmake_parse_arguments(arg "" "TOOL" "" ${ARGN})
  set(folder ${PROJECT_BINARY_DIR}/mirror/${name})
  add_custom_command(
    OUTPUT ${folder}.stamp
    COMMAND ${arg_TOOL} mirror ${folder}
    COMMAND ${CMAKE_COMMAND} -E touch ${folder}.stamp
    DEPENDS ${arg_TOOL}
    COMMENT "Writing the C# mirror ${name}"
    VERBATIM)
  kr_assembly(${name} GENERATED_SOURCES ${folder} REFERENCES KR_MonoLib DEPENDS ${folder}.stamp)
endfunction()

# kr_link_content_types(program)
# Content names its components by text, and a linker drops the files that no code names. This gives
# the program every file of the folders in which such types live.
function(kr_link_content_types program)
  get_property(libraries GLOBAL PROPERTY KR_STATIC_LIBRARIES)
  foreach(library IN LISTS libraries)
    get_target_property(folder ${library} SOURCE_DIR)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${folder})
    if(folder MATCHES "^src/(framework|rendering|platform/(engine|packages))")
      target_link_libraries(${program} PRIVATE ${library} $<TARGET_OBJECTS:${library}>)
    endif()
  endforeach()
endfunction()
