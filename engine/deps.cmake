# Third-party libraries linked into the engine.
find_package(SDL2 REQUIRED)
find_package(SDL2_image REQUIRED)
find_package(SDL2_ttf REQUIRED)
find_package(SDL2_mixer REQUIRED)
find_package(SQLite3 REQUIRED)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
target_link_libraries(engine PUBLIC SDL2::SDL2 SDL2_image::SDL2_image SDL2_ttf::SDL2_ttf SDL2_mixer::SDL2_mixer
  SQLite::SQLite3 PkgConfig::FONTCONFIG)
find_package(Threads REQUIRED)
target_link_libraries(engine PUBLIC Threads::Threads)
# Atlas pages are decoded with libpng straight into the renderer's pixel format, on worker threads.
find_package(PNG REQUIRED)
target_link_libraries(engine PUBLIC PNG::PNG)
# Platform: HTTP (libcurl's multi interface), regular expressions (PCRE2, 8-bit code units in UTF mode) and MD5.
find_package(CURL REQUIRED)
pkg_check_modules(PCRE2 REQUIRED IMPORTED_TARGET libpcre2-8)
find_package(OpenSSL REQUIRED)
target_link_libraries(engine PUBLIC CURL::libcurl PkgConfig::PCRE2 OpenSSL::Crypto)
