# What players run is compiled from a record of what the game runs. A build of the playtest driver that counts every
# branch it takes plays the scripts in tools/training/ once, and the release is compiled with those counts: the code of
# a frame then sits together, apart from start-up, errors and tools that a frame never touches, so that the game keeps
# fewer pages of its code in memory and in the caches. The record is made once for a build folder; code changed after
# it only gets a layout a little worse (delete build/release/training to make it again).
option(RINGSHOT_PROFILE_GUIDED "Compile from a record of a training run of the playtest driver" OFF)
option(RINGSHOT_COUNTING "Count what runs, to make that record" OFF)

if(RINGSHOT_COUNTING)
    target_compile_options(ringshot_common PUBLIC -fprofile-generate)
    # The compiler's counting runtime is built in a way that identical-code folding only warns about.
    target_link_options(ringshot_common PUBLIC -fprofile-generate LINKER:--icf=none)
elseif(RINGSHOT_PROFILE_GUIDED)
    set(training ${CMAKE_BINARY_DIR}/training)
    set(record ${training}/ringshot.profdata)
    include(ExternalProject)
    ExternalProject_Add(ringshot_counting_build
        SOURCE_DIR ${PROJECT_SOURCE_DIR}
        PREFIX ${training}
        BINARY_DIR ${training}/build
        CMAKE_GENERATOR Ninja
        CMAKE_ARGS -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER} -DCMAKE_BUILD_TYPE=Release
            -DCMAKE_CXX_FLAGS_RELEASE=${CMAKE_CXX_FLAGS_RELEASE} -DBUILD_TESTING=OFF -DRINGSHOT_COUNTING=ON
        # A line about every file would bury the release's own; errors still show.
        BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target ringshot-playtest -- --quiet
        INSTALL_COMMAND ""
        EXCLUDE_FROM_ALL TRUE)
    find_program(LLVM_PROFDATA NAMES llvm-profdata-19 llvm-profdata REQUIRED)
    add_custom_command(OUTPUT ${record}
        COMMAND tools/training/train ${training}/build/bin/ringshot-playtest ${LLVM_PROFDATA} ${record}
        DEPENDS ringshot_counting_build
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Playing the training scripts on the counting build"
        USES_TERMINAL)
    add_custom_target(ringshot_training DEPENDS ${record})
    # Everything compiles after the precompiled header, which waits for the record. A record that no longer matches a
    # function leaves that function laid out as without one, rather than failing the build.
    add_dependencies(ringshot_common ringshot_training)
    target_compile_options(ringshot_common PUBLIC -fprofile-use=${record}
        -Wno-profile-instr-out-of-date -Wno-profile-instr-unprofiled -Wno-backend-plugin)
    # The linker keeps hot, unlikely and start-up code in sections of their own, and orders functions by the calls
    # that the record counted.
    target_link_options(ringshot_common PUBLIC LINKER:-z,keep-text-section-prefix)
endif()
