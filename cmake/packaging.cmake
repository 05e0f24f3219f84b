# Installing on a Linux desktop, and the Debian package.
#
# <prefix>/bin holds the programs, <prefix>/share/selenar the shipped data
# (the program looks there when it is not run from the build tree), and the
# desktop entry and icons go where menus and the icon theme find them.
install(FILES ${PROJECT_SOURCE_DIR}/data/Selenar.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/selenar)
install(FILES ${PROJECT_SOURCE_DIR}/data/Selenar.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications RENAME selenar.desktop)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME selenar)
set(CPACK_PACKAGE_VENDOR "Vardo_Programming")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Лунный календарь (lunar calendar)")
set(CPACK_PACKAGE_DESCRIPTION "Selenar shows the Moon's phase, lunar day and zodiac sign
for any moment from 1900 to 2100, a month calendar with day notes and
reminders, and day descriptions by topic. Russian interface.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Selenar maintainers <maintainers@selenar.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the libraries: the window system plugin, the font with the zodiac
# glyphs, the time-zone database and Qt's Russian texts are loaded at run time.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-dejavu-core, tzdata")
include(CPack)
