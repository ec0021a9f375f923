# Compiler settings, and the two kinds of target that the project is made of.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Some rules of the game depend on 32-bit rounding, so a multiply and an add are never fused.
add_compile_options(-ffp-contract=off -ffunction-sections -Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 raises these inside the standard library's own strings and optionals when it optimises.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
else()
    # Whether a forward declaration says class or struct matters to no compiler that we use.
    add_compile_options(-Wno-mismatched-tags)
endif()
add_compile_definitions(GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT $<$<BOOL:${TOVARA_DEVELOPMENT}>:TOVARA_DEVELOPMENT>)
add_link_options(-fuse-ld=mold -Wl,--gc-sections)
include_directories(src tools tests)

find_program(CCACHE ccache)
if(CCACHE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

function(tovara_sources result)
    cmake_parse_arguments(ARG "" "" "ROOMS;FOLDERS;SOURCES;USES" ${ARGN})
    list(TRANSFORM ARG_ROOMS PREPEND src/)
    set(sources ${ARG_SOURCES})
    foreach(folder IN LISTS ARG_ROOMS ARG_FOLDERS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
    set(${result}_USES ${ARG_USES} PARENT_SCOPE)
endfunction()

# A static library of every source in the given rooms of src/ or other folders.
function(tovara_floor name)
    tovara_sources(sources ${ARGN})
    add_library(${name} STATIC ${sources} ${PROJECT_SOURCE_DIR}/cmake/Empty.cpp)
    target_link_libraries(${name} PUBLIC ${sources_USES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

function(tovara_program name)
    tovara_sources(sources ${ARGN})
    if(sources)
        add_executable(${name} ${sources})
        target_link_libraries(${name} PRIVATE ${sources_USES})
        target_precompile_headers(${name} REUSE_FROM precompiled)
    endif()
endfunction()
