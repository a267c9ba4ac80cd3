# The OBJ parsing benchmark measures QXOBJData against Debian's tinyobjloader
# on the same generated file.
find_package(tinyobjloader REQUIRED)
target_link_libraries(bench_obj_parse PRIVATE tinyobjloader::tinyobjloader)
