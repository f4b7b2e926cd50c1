find_package(PkgConfig REQUIRED)
pkg_check_modules(ENGINE REQUIRED sdl2 SDL2_image glesv2 freetype2 openal sqlite3 libcurl libcrypto
                  fmt zlib icu-uc)
pkg_check_modules(HTTPLIB REQUIRED cpp-httplib)

# The same flags everywhere, so that one precompiled header serves every target.
include_directories(SYSTEM ${ENGINE_INCLUDE_DIRS})
add_compile_options(${HTTPLIB_CFLAGS_OTHER})
