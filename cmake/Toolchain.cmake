if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    message(FATAL_ERROR "g++ miscompiles temporaries in co_await expressions. Use clang-19: cmake --preset dev")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Thin archives only list their objects, so changing one file does not rewrite a whole layer.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")

add_compile_options(
    -Wall -Wextra -Werror -Wnon-virtual-dtor -Wimplicit-fallthrough -Wno-missing-field-initializers
    -Wno-deprecated-declarations # std::stable_sort in libstdc++ 12 trips over a deprecation of its own
    -ffp-contract=off # a replay must give the same floats on every machine
    -pthread
    "SHELL:-Xclang -fno-pch-timestamp")
add_link_options(-pthread LINKER:--as-needed)

# What players run leaves out the code that nothing calls, keeps one copy of functions that compile to the same bytes
# (never one whose address is taken) and packs its relocations, so that a launch loads, patches and keeps fewer pages.
# Packed relocations need a linker that also tells the C library about them, which lld does; daily builds link with
# mold, the quicker.
add_compile_options($<$<CONFIG:Release>:-ffunction-sections> $<$<CONFIG:Release>:-fdata-sections>)
add_link_options($<IF:$<CONFIG:Release>,-fuse-ld=lld,-fuse-ld=mold>
    $<$<CONFIG:Release>:LINKER:--gc-sections,--icf=safe,-z,pack-relative-relocs>)

if(RINGSHOT_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1 ${CCACHE})
endif()
