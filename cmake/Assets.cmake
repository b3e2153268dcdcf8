# Programs look for their data beside bin/: assets/ is what we author, generated/ what the build derives from it.
set(RINGSHOT_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${RINGSHOT_GENERATED_DIR})
file(CREATE_LINK ../../assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)

# The script finds out for itself what is missing, which is quicker than having CMake watch every asset.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_custom_target(ringshot_assets ALL
    COMMAND Python3::Interpreter -B tools/assets/prepare.py node_modules ${RINGSHOT_GENERATED_DIR} assets src tests
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Preparing fonts and icons")
add_dependencies(ringshot_common ringshot_assets)

add_custom_target(ringshot_bundles ALL
    COMMAND Python3::Interpreter -B tools/assets/pack_bundles.py assets ${RINGSHOT_GENERATED_DIR}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Packing the downloadable bundles and the content catalogue")
add_dependencies(ringshot_common ringshot_bundles)
