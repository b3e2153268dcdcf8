# Programs look for their data beside bin/: assets/ is what we author, generated/ what the build derives from it.
set(RINGSHOT_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${RINGSHOT_GENERATED_DIR})
file(CREATE_LINK ../../assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)
