# A layer is a library made of whole folders. It sees its own folders and those of the layers it links, and no others:
# each layer's include root holds links to just its folders, so an include that points the wrong way does not compile.

function(throng_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    list(TRANSFORM patterns PREPEND "${PROJECT_SOURCE_DIR}/")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(throng_compile target optimisation)
    target_compile_options(${target} PRIVATE ${optimisation})
    target_precompile_headers(${target} REUSE_FROM pch${optimisation})
endfunction()

function(throng_layer name optimisation)
    cmake_parse_arguments(PARSE_ARGV 2 ARG "" "" "FOLDERS;ON")
    set(root ${PROJECT_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${root})
    foreach(folder IN LISTS ARG_FOLDERS)
        cmake_path(GET folder FILENAME leaf)
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${leaf} SYMBOLIC)
    endforeach()
    throng_sources(sources ${ARG_FOLDERS})
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    target_include_directories(${name} PUBLIC ${root})
    target_link_libraries(${name} PUBLIC ${ARG_ON})
    throng_compile(${name} ${optimisation})
endfunction()

file(CONFIGURE OUTPUT empty.cpp CONTENT "")
foreach(optimisation ${THRONG_HOT_CODE} ${THRONG_GLUE_CODE})
    add_library(pch${optimisation} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_compile_options(pch${optimisation} PRIVATE ${optimisation})
    target_precompile_headers(pch${optimisation} PRIVATE
        <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <numeric> <optional>
        <span> <sstream> <string> <unordered_map> <utility> <variant> <vector>
        <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
endforeach()
