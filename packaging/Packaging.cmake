# Installing and packaging: `cmake --install` lays out the usual prefixes, `cpack -G DEB` builds a Debian
# package from the same rules (see the README's "More").
include(GNUInstallDirs)

install(TARGETS lantern-kitchen RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The baked resources: record sets, atlas pages, sounds, templates and the scene.
install(DIRECTORY ${LK_RES_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/lantern-kitchen/res)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lantern-kitchen.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
if(DEFINED LK_APP_ICON)
  install(FILES ${LK_APP_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
endif()

set(CPACK_PACKAGE_NAME "lantern-kitchen")
set(CPACK_PACKAGE_VENDOR "Lantern Kitchen developers")
set(CPACK_PACKAGE_CONTACT "Lantern Kitchen developers <dev@lantern-kitchen.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Casual idle restaurant-management game")
set(CPACK_PACKAGE_DESCRIPTION "Run a small Chinese restaurant: guests arrive, queue, sit, order, eat and pay; staff
work on their own and slack off until tapped; coins buy dishes, staff and decorations. Chinese and English.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
# The shared libraries the game links are found by dpkg-shlibdeps; the font is loaded at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei")
set(CPACK_GENERATOR "DEB")
include(CPack)

# The package is built, unpacked into a scratch root and run from there.
find_program(LK_DPKG_DEB dpkg-deb)
find_program(LK_DESKTOP_VALIDATE desktop-file-validate)
if(LK_DPKG_DEB AND LK_DESKTOP_VALIDATE)
  add_test(NAME PackageInstallsAndRuns COMMAND bash ${CMAKE_SOURCE_DIR}/tests/packaging/deb_install_test.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(PackageInstallsAndRuns PROPERTIES PASS_REGULAR_EXPRESSION "installs into a scratch root and runs: ok"
    TIMEOUT 300)
endif()
