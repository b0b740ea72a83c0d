# precompiled(<name> <headers>... [OPTIONS <flags>...]) makes a header set that modules share, with its flags.
function(precompiled name)
    cmake_parse_arguments(ARG "" "" "OPTIONS" ${ARGN})
    set(anchor ${CMAKE_BINARY_DIR}/precompiled/${name}.cpp)
    file(CONFIGURE OUTPUT ${anchor} CONTENT "")
    add_library(pch_${name} OBJECT ${anchor})
    target_include_directories(pch_${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_compile_options(pch_${name} PRIVATE ${ARG_OPTIONS})
    target_precompile_headers(pch_${name} PRIVATE ${ARG_UNPARSED_ARGUMENTS})
endfunction()

function(use_precompiled target name)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_compile_options(${target} PRIVATE $<TARGET_PROPERTY:pch_${name},COMPILE_OPTIONS>)
    target_precompile_headers(${target} REUSE_FROM pch_${name})
endfunction()

# module(<folder> <precompiled> [PUBLIC <modules>...] [PRIVATE <libraries>...]) makes a library of a folder's
# sources. engine/render becomes the target engine_render.
function(module folder precompiled)
    string(REPLACE "/" "_" target ${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/(main|wire|wire_socket)\\.cpp$")
    add_library(${target} STATIC ${sources} ${CMAKE_BINARY_DIR}/precompiled/${precompiled}.cpp)
    use_precompiled(${target} ${precompiled})
    target_link_libraries(${target} ${ARGN})
endfunction()
