# `cpack` in a build folder makes the Debian package that each desk installs with `apt install ./cyhopl_….deb`: the
# program, cyhopl-move, the libraries that the program loads, the desktop entry and the SMS gateway library.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "cyhopl")
set(CPACK_PACKAGE_CONTACT "cyhopl maintainers <maintainers@cyhopl.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sales office of a residential development")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_CURRENT_LIST_DIR}/package/description)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
# The libraries that the programs link are found by dpkg-shlibdeps; those that the program loads when it first needs
# them (libpq, libgsf, libcups), and what it only reads at run time, are named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The gateway library's shlibs, and ldconfig run by a trigger once dpkg is done, as Debian asks; CPack's own would
# call ldconfig from the maintainer scripts, unless the package brings scripts of its own.
file(CONFIGURE OUTPUT package/shlibs CONTENT "libsmsclient 1 ${PROJECT_NAME} (>= ${PROJECT_VERSION})\n")
file(CONFIGURE OUTPUT package/triggers CONTENT "activate-noawait ldconfig\n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_BINARY_DIR}/package/shlibs
                                       ${CMAKE_CURRENT_BINARY_DIR}/package/triggers ${CMAKE_CURRENT_LIST_DIR}/package/postinst
                                       ${CMAKE_CURRENT_LIST_DIR}/package/postrm)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libpq5, libgsf-1-114, libcups2, qt6-qpa-plugins, qt6-translations-l10n, libqt6svg6, breeze-icon-theme, fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "postgresql-client, cups, libreoffice-writer-nogui")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# What Debian asks of every package besides the files themselves.
set(documents ${CMAKE_INSTALL_DATADIR}/doc/${PROJECT_NAME})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/package/copyright DESTINATION ${documents})
file(READ ${CMAKE_CURRENT_LIST_DIR}/package/changelog changelog)
string(CONFIGURE "${changelog}" changelog @ONLY)
file(CONFIGURE OUTPUT package/changelog CONTENT "${changelog}")
add_custom_command(OUTPUT package/changelog.Debian.gz DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/package/changelog
                   COMMAND gzip -9nc package/changelog >package/changelog.Debian.gz)
add_custom_target(package_changelog ALL DEPENDS package/changelog.Debian.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/package/changelog.Debian.gz DESTINATION ${documents})
foreach(program cyhopl cyhopl-move)
  add_custom_command(OUTPUT package/${program}.1.gz DEPENDS ${CMAKE_CURRENT_LIST_DIR}/package/${program}.1
                     COMMAND gzip -9nc ${CMAKE_CURRENT_LIST_DIR}/package/${program}.1 >package/${program}.1.gz)
  list(APPEND pages ${CMAKE_CURRENT_BINARY_DIR}/package/${program}.1.gz)
endforeach()
add_custom_target(package_pages ALL DEPENDS ${pages})
install(FILES ${pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/package/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME ${PROJECT_NAME})

include(CPack)
