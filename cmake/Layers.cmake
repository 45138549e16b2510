# The program is a stack of layers: one folder under src/ each, seeing only the layers added before it.
# A layer is an object library, so that windows and statements which register themselves are never dropped by the
# linker, and it takes whatever its folder holds, so that adding a feature edits no list.

# An object library of the C++ files under `directory`, compiled against the one precompiled header.
function(add_objects target directory)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${directory}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${target} OBJECT ${sources})
  use_precompiled_header(${target})
endfunction()

function(use_precompiled_header target)
  target_link_libraries(${target} PRIVATE common)
  target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# Builds every file under `directory` that is not C++ into `target`, as the Qt resource ":/<path under root>".
function(embed_files target root directory)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${root} ${directory}/*)
  list(FILTER files EXCLUDE REGEX "(\\.(cpp|h|desktop)|CMakeLists\\.txt)$")
  if(NOT files)
    return()
  endif()
  set(entries ${files})
  list(TRANSFORM entries REPLACE "(.+)" "<file alias=\"\\1\">${root}/\\1</file>")
  list(JOIN entries "\n" entries)
  list(TRANSFORM files PREPEND ${root}/)
  set(base ${CMAKE_CURRENT_BINARY_DIR}/${target}_files)
  file(CONFIGURE OUTPUT ${base}.qrc CONTENT "<RCC><qresource>\n${entries}\n</qresource></RCC>\n")
  add_custom_command(
    OUTPUT ${base}.cpp DEPENDS ${base}.qrc ${files}
    COMMAND Qt6::rcc --no-compress --format-version 1 --name ${target} --output ${base}.cpp ${base}.qrc)
  set_source_files_properties(${base}.cpp PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  target_sources(${target} PRIVATE ${base}.cpp)
endfunction()

# Adds src/<folder> as the next layer; further arguments are the libraries that it alone calls.
# An executable links `up_to_<layer>` for that layer and all before it, or `program` for every layer.
function(add_layer folder)
  cmake_path(GET folder FILENAME layer)
  set(directory ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
  add_library(up_to_${layer} INTERFACE)
  target_link_libraries(up_to_${layer} INTERFACE ${layers})
  file(GLOB_RECURSE contents CONFIGURE_DEPENDS ${directory}/*)
  list(FILTER contents EXCLUDE REGEX "(\\.h|\\.desktop|/main\\.cpp)$")
  if(contents)
    add_objects(${layer} ${directory})
    embed_files(${layer} ${CMAKE_CURRENT_SOURCE_DIR} ${directory})
    target_link_libraries(${layer} PRIVATE ${ARGN})
    target_link_libraries(up_to_${layer} INTERFACE ${layer})
    target_sources(up_to_${layer} INTERFACE $<TARGET_OBJECTS:${layer}>)
  endif()
  set(layers up_to_${layer} PARENT_SCOPE)
endfunction()
