# The Java tools and runtime: the system's default JDK, unless -DJAVA_HOME names another.

set(JAVA_HOME /usr/lib/jvm/default-java CACHE PATH "The JDK to build with and to run on")
find_package(Java 17 REQUIRED COMPONENTS Development)

# kr_jar(name SOURCES ...)
# Java classes, built into java/name.jar. Every archive in that folder is on the class path.
function(kr_jar name)
  cmake_parse_arguments(arg "" "" "SOURCES" ${ARGN})
  set(classes ${CMAKE_CURRENT_BINARY_DIR}/${name}_classes)
  set(archive ${PROJECT_BINARY_DIR}/java/${name}.jar)
  add_custom_command(
    OUTPUT ${archive}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${classes}
    # Joining strings the default way would cost the first call tens of milliseconds.
    COMMAND ${Java_JAVAC_EXECUTABLE} -Xlint:all -Werror -XDstringConcat=inline -encoding UTF-8
            -d ${classes} ${arg_SOURCES}
    # Uncompressed, since the machine never frees what it unpacks with, which reads as a leak.
    COMMAND ${Java_JAR_EXECUTABLE} --create --no-compress --file ${archive} -C ${classes} .
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    DEPENDS ${arg_SOURCES}
    COMMENT "Compiling Java archive ${name}"
    VERBATIM)
  add_custom_target(${name} ALL DEPENDS ${archive})
endfunction()
