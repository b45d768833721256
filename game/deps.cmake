# Third-party libraries the game links (workbook reader and friends).
# libzip through pkg-config: Debian's CMake config for it wants the zip tools installed too.
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
find_package(pugixml REQUIRED)
target_link_libraries(game PUBLIC PkgConfig::LIBZIP pugixml::pugixml)
