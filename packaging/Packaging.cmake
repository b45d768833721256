# Installing and packaging: `cmake --install` lays out the usual prefixes, `cpack -G DEB` builds a Debian
# package from the same rules (see the README's "More").
include(GNUInstallDirs)

# Debian keeps games in /usr/games; the game finds its resources from there as from bin/ (InstallPaths).
set(LK_INSTALL_GAMESDIR games CACHE STRING "Where the game binary is installed, under the prefix")
set(LK_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/lantern-kitchen)
install(TARGETS lantern-kitchen RUNTIME DESTINATION ${LK_INSTALL_GAMESDIR})
# The baked resources: record sets, atlas pages, sounds, templates and the scene.
install(DIRECTORY ${LK_RES_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/lantern-kitchen/res)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lantern-kitchen.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/org.lanternkitchen.LanternKitchen.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
if(DEFINED LK_APP_ICON)
  install(FILES ${LK_APP_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
endif()

# Debian wants the manual page and the changelog compressed with gzip -9n (no name or time in the header, so
# two builds give the same bytes).
set(LK_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
find_program(LK_GZIP gzip)
if(LK_GZIP)
  set(LK_GZ_FILES ${LK_PACKAGING_OUT}/lantern-kitchen.6.gz ${LK_PACKAGING_OUT}/changelog.gz)
  add_custom_command(OUTPUT ${LK_GZ_FILES}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${LK_PACKAGING_OUT}
    COMMAND sh -c "${LK_GZIP} -9n -c '${CMAKE_SOURCE_DIR}/packaging/lantern-kitchen.6' > '${LK_PACKAGING_OUT}/lantern-kitchen.6.gz'"
    COMMAND sh -c "${LK_GZIP} -9n -c '${CMAKE_SOURCE_DIR}/packaging/changelog' > '${LK_PACKAGING_OUT}/changelog.gz'"
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/lantern-kitchen.6 ${CMAKE_SOURCE_DIR}/packaging/changelog
    COMMENT "Compressing the manual page and the changelog"
    VERBATIM)
  add_custom_target(package_docs ALL DEPENDS ${LK_GZ_FILES})
  install(FILES ${LK_PACKAGING_OUT}/lantern-kitchen.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  install(FILES ${LK_PACKAGING_OUT}/changelog.gz DESTINATION ${LK_DOC_DIR})
endif()
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION ${LK_DOC_DIR})

set(CPACK_PACKAGE_NAME "lantern-kitchen")
set(CPACK_PACKAGE_VENDOR "Lantern Kitchen developers")
set(CPACK_PACKAGE_CONTACT "Lantern Kitchen developers <dev@lantern-kitchen.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Casual idle restaurant-management game")
# Debian's description lines stay under 80 columns.
set(CPACK_PACKAGE_DESCRIPTION "Run a small Chinese restaurant: guests arrive, queue, sit, order, eat
and pay; staff work on their own and slack off until tapped; coins buy
dishes, staff and decorations. The text is in Chinese and English.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# The shipped binary is stripped: CPack splits its debug symbols into lantern-kitchen-dbgsym (a .ddeb beside
# the .deb), then strips it (CPACK_STRIP_FILES would strip first and leave nothing to split).
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
# A cross build packages for its target, not for the machine that builds it.
if(CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_PROCESSOR STREQUAL "aarch64")
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
endif()
# A cross build splits and strips with the target's binutils.
if(CMAKE_OBJCOPY AND CMAKE_READELF)
  set(CPACK_OBJCOPY_EXECUTABLE ${CMAKE_OBJCOPY})
  set(CPACK_READELF_EXECUTABLE ${CMAKE_READELF})
endif()
# The shared libraries the game links are found by dpkg-shlibdeps; the font is loaded at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei")
set(CPACK_GENERATOR "DEB")
include(CPack)

# The package is built, unpacked into a scratch root and run from there.
find_program(LK_DPKG_DEB dpkg-deb)
find_program(LK_DESKTOP_VALIDATE desktop-file-validate)
if(LK_DPKG_DEB AND LK_DESKTOP_VALIDATE)
  # A cross build runs the unpacked game under the emulator.
  set(LK_PACKAGE_RUNNER "")
  if(CMAKE_CROSSCOMPILING AND CMAKE_CROSSCOMPILING_EMULATOR)
    list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " LK_PACKAGE_RUNNER)
  endif()
  add_test(NAME PackageInstallsAndRuns COMMAND bash ${CMAKE_SOURCE_DIR}/tests/packaging/deb_install_test.sh
    ${CMAKE_BINARY_DIR} "${LK_PACKAGE_RUNNER}")
  set_tests_properties(PackageInstallsAndRuns PROPERTIES PASS_REGULAR_EXPRESSION "installs into a scratch root and runs: ok"
    TIMEOUT 300)
endif()
