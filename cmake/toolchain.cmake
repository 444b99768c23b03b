if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR
    "Brinko needs clang 19 or later, not ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}: "
    "older compilers miscompile its coroutines. Run ./run, or cmake --preset release.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

set(language_flags -std=c++20 -pthread -fPIE -DGLM_FORCE_CTOR_INIT -DGLM_ENABLE_EXPERIMENTAL)
add_compile_options(${language_flags} -fdebug-compilation-dir=. -Wall -Wextra -Werror
                    -Wno-missing-field-initializers)
add_link_options(-fuse-ld=mold -pthread -Wl,--as-needed)

# Paths are hashed relative to the checkout, so that every checkout shares one compiler cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# What checkouts share: the precompiled header, and the pack's finished pictures, sounds and models.
if(NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
  set(BRINKO_CACHE_DIR $ENV{XDG_CACHE_HOME}/brinko)
else()
  set(BRINKO_CACHE_DIR $ENV{HOME}/.cache/brinko)
endif()

# A precompiled header records its own path, so one that lay in the build folder would make every
# file of a second checkout miss the compiler cache. It holds only system headers and lies outside.
function(brinko_precompile_prelude result)
  set(prelude ${PROJECT_SOURCE_DIR}/cmake/prelude.h)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${prelude})
  separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS}")
  set(compile ${CMAKE_CXX_COMPILER} ${flags} ${language_flags})
  file(READ ${prelude} text)
  # Installing packages may replace the system's headers, keeping the times they were made (those
  # for another architecture bring the same version of the C library's): the header is made anew
  # once one that it reads is another file.
  execute_process(COMMAND ${compile} -M -x c++-header ${prelude} OUTPUT_VARIABLE rule
                  COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\\\n" " " rule "${rule}")
  string(REGEX REPLACE "^[^:]*:" "" rule "${rule}")
  separate_arguments(headers UNIX_COMMAND "${rule}")
  set(read)
  foreach(header IN LISTS headers)
    cmake_path(NORMAL_PATH header)
    if(IS_ABSOLUTE ${header} AND NOT header STREQUAL prelude)
      file(TIMESTAMP ${header} made "%s" UTC)
      file(SIZE ${header} size)
      list(APPEND read "${header} ${made} ${size}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES read)
  string(SHA1 key "${CMAKE_CXX_COMPILER_VERSION} ${compile} ${text} ${read}")
  set(folder ${BRINKO_CACHE_DIR}/prelude/${key})
  file(LOCK ${folder} DIRECTORY GUARD FUNCTION)

  # The compiler refuses a precompiled header that is absent or older than the system's headers.
  execute_process(COMMAND ${compile} -include-pch ${folder}/prelude.pch -fsyntax-only -x c++ /dev/null
                  RESULT_VARIABLE stale ERROR_QUIET)
  if(stale)
    file(WRITE ${folder}/prelude.h "${text}")
    execute_process(COMMAND ${compile} -fpch-instantiate-templates -x c++-header prelude.h -o prelude.pch
                    WORKING_DIRECTORY ${folder} COMMAND_ERROR_IS_FATAL ANY)
  endif()
  set(${result} ${folder}/prelude.pch PARENT_SCOPE)
endfunction()

brinko_precompile_prelude(prelude)
add_compile_options("SHELL:-include-pch ${prelude}")
