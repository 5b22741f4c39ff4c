# Compiler options, the compiler cache, the linker and the libraries.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

option(THRONG_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -g1 -pthread)
# g++ 12 reports these falsely inside the standard library once it inlines.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow)
add_compile_definitions(_GLIBCXX_ASSERTIONS GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT GLM_FORCE_XYZW_ONLY FMT_SHARED)

if(THRONG_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    set(THRONG_HOT_CODE -O1)
    set(THRONG_GLUE_CODE -Og)
else()
    # The time goes in the engine; rules and layouts gain nothing from -O2 but a longer build.
    set(THRONG_HOT_CODE -O2)
    set(THRONG_GLUE_CODE -O1)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths and the sloppiness that precompiled headers need let several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(Fmt REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(Xml REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(Backends REQUIRED IMPORTED_TARGET
    glesv2 egl x11 pangocairo librsvg-2.0 gdk-pixbuf-2.0 openal sqlite3 libcurl spdlog)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)
