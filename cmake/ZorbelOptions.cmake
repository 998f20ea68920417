# Shared compile settings for every target of the project.
add_library(zh_options INTERFACE)
target_compile_options(zh_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
  -Wold-style-cast -Wcast-align -Woverloaded-virtual -Wnull-dereference -Wformat=2 -Wimplicit-fallthrough)
if(ZH_WERROR)
  target_compile_options(zh_options INTERFACE -Werror)
endif()
if(ZH_SANITIZE)
  target_compile_options(zh_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(zh_options INTERFACE -fsanitize=address,undefined)
endif()

# zh_library(name SOURCES... DEPS ...): a static library of one concern.
function(zh_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    # A layer whose first sources are still to come.
    set(placeholder ${CMAKE_CURRENT_BINARY_DIR}/${name}_placeholder.cpp)
    if(NOT EXISTS ${placeholder})
      file(WRITE ${placeholder} "// placeholder\n")
    endif()
    set(ARG_SOURCES ${placeholder})
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC zh_options ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()
