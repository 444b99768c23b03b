# Each function takes every .cpp file in and below the calling folder, and these arguments:
#   USES      folders of src/, or tools/<name> and tests/<name>, whose headers it includes
#   PACKAGES  pkg-config names of the libraries that its sources call
#   LINKS     other libraries that its sources call
#   EXCEPT    source files to leave out

# Sets `name` to the target of the calling folder: src/platform/ui is platform_ui. The library of
# src/content is src_content, because the target `content` packs the content.
macro(brinko_folder_name)
  file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(NOT name STREQUAL "src/content")
    string(REGEX REPLACE "^src/" "" name ${name})
  endif()
  string(REPLACE "/" "_" name ${name})
endmacro()

function(brinko_folder_sources result)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
  file(GLOB_RECURSE nested RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CMakeLists.txt)
  list(REMOVE_ITEM nested CMakeLists.txt)
  foreach(list IN LISTS nested)
    cmake_path(GET list PARENT_PATH folder)
    list(FILTER sources EXCLUDE REGEX "^${folder}/")
  endforeach()
  list(REMOVE_ITEM sources "" ${arg_EXCEPT})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(brinko_link target)
  list(TRANSFORM arg_USES REPLACE "^content$" "src/content")
  list(TRANSFORM arg_USES REPLACE "/" "_")
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${arg_USES} PRIVATE ${arg_LINKS})
  foreach(package IN LISTS arg_PACKAGES)
    if(NOT TARGET PkgConfig::${package})
      pkg_check_modules(${package} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
    endif()
    target_link_libraries(${target} PRIVATE PkgConfig::${package})
  endforeach()
endfunction()

# The folder's static library.
function(brinko_library)
  cmake_parse_arguments(arg "" "" "USES;PACKAGES;LINKS;EXCEPT" ${ARGN})
  brinko_folder_name()
  brinko_folder_sources(sources)
  add_library(${name} STATIC ${sources})
  brinko_link(${name})
endfunction()

# A program in bin/ made of the files named by SOURCES.
function(brinko_program name)
  cmake_parse_arguments(arg "" "" "SOURCES;USES;PACKAGES;LINKS" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  brinko_link(${name})
endfunction()

# The folder's test program: tests/platform/ui is tests_platform_ui. Each test runs in a process of
# its own, so static state never passes from one to the next. NEEDS names targets to build first.
function(brinko_tests)
  cmake_parse_arguments(arg "" "" "USES;PACKAGES;LINKS;EXCEPT;NEEDS" ${ARGN})
  brinko_folder_name()
  brinko_folder_sources(sources)
  add_executable(${name} ${sources})
  list(APPEND arg_LINKS tests_support GTest::gmock GTest::gtest)
  brinko_link(${name})
  if(arg_NEEDS)
    add_dependencies(${name} ${arg_NEEDS})
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES
                       WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTIES LABELS ${name})
endfunction()

# A shared object in bin/ that a program loads when it first needs it (platform/base/module.h), to
# keep OpenCV out of every start. It may use the project's headers, but none of its libraries.
function(brinko_module name)
  cmake_parse_arguments(arg "" "" "LINKS" ${ARGN})
  brinko_folder_sources(sources)
  add_library(${name} MODULE ${sources})
  find_path(OPENCV_HEADERS opencv2/core.hpp PATH_SUFFIXES opencv4 REQUIRED)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_include_directories(${name} SYSTEM PRIVATE ${OPENCV_HEADERS})
  target_link_libraries(${name} PRIVATE ${arg_LINKS})

  # The precompiled header is made for programs, not for a shared object.
  get_target_property(options ${name} COMPILE_OPTIONS)
  list(FILTER options EXCLUDE REGEX "include-pch|fPIE")
  set_target_properties(${name} PROPERTIES COMPILE_OPTIONS "${options}" PREFIX ""
                        LIBRARY_OUTPUT_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
endfunction()
