# The program is a stack of layers: one folder under src/ each, seeing only the layers added before it.
# A layer is an object library, so that windows and statements which register themselves are never dropped by the
# linker, and it takes whatever its folder holds, so that adding a feature edits no list.

# An object library of the C++ files under `directory`, compiled against the one precompiled header. A folder named
# `loaded` holds a library that the program loads when it is first needed (add_loaded_library), and is left out.
function(add_objects target directory)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${directory}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "(/main\\.cpp|/loaded/.*)$")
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

# The library `name`, made of the C++ files under `folder`, which `layer` loads at run time by the path in the macro
# <NAME>_LIBRARY, relative to the program's own folder; further arguments are the libraries that it brings. It sees
# only Qt, so that it needs nothing of the program's own.
function(add_loaded_library name folder layer)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_library(${name} MODULE ${sources})
  target_link_libraries(${name} PRIVATE common ${ARGN})
  set(destination ${CMAKE_INSTALL_LIBDIR}/${PROJECT_NAME})
  set_target_properties(${name} PROPERTIES PREFIX "" OUTPUT_NAME ${PROJECT_NAME}-${name}
                                           LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${destination})
  install(TARGETS ${name} LIBRARY DESTINATION ${destination})
  file(RELATIVE_PATH path ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/${PROJECT_NAME}/${PROJECT_NAME}-${name})
  string(TOUPPER ${name} macro)
  target_compile_definitions(${layer} PRIVATE ${macro}_LIBRARY="${path}")
  add_dependencies(up_to_${layer} ${name})
endfunction()
