# A Debian package: cpack --config <build>/CPackConfig.cmake
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kresleni-grafu)
set(CPACK_PACKAGE_VENDOR "Kreslení grafů")
set(CPACK_PACKAGE_CONTACT "Kreslení grafů <kresleni-grafu@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Lesson on drawing function graphs with elementary drawing commands")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the libraries: the X11 platform plugin, and fonts for the texts and the credit line.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core, fonts-liberation")
# Qt's own texts (the file dialog, the role names that screen readers say) in Czech.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
