# Installing on a Linux desktop, and the Debian package.
#
# <prefix>/bin holds the programs, <prefix>/share/selenar the shipped data
# (the program looks there when it is not run from the build tree), and the
# desktop entry, icons, metainfo, manual pages and completions go where
# menus, software centres, man and the shells find them.
install(FILES ${PROJECT_SOURCE_DIR}/data/Selenar.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/selenar)
install(FILES ${PROJECT_SOURCE_DIR}/data/Selenar.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications RENAME selenar.desktop)

set(SELENAR_GENERATED ${PROJECT_BINARY_DIR}/generated)
configure_file(${PROJECT_SOURCE_DIR}/data/io.github.selenar.Selenar.metainfo.xml
               ${SELENAR_GENERATED}/io.github.selenar.Selenar.metainfo.xml @ONLY)
install(FILES ${SELENAR_GENERATED}/io.github.selenar.Selenar.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages from the programs' own --help, compressed as Debian wants them.
set(manual_pages)
foreach(page selenar selenar-cli)
  if(page STREQUAL selenar)
    set(program $<TARGET_FILE:selenar>)
    set(see_also "selenar-cli(1)")
    set(commands)
  else()
    set(program $<TARGET_FILE:selenar-cli>)
    set(see_also "selenar(1), date(1)")
    set(commands day month search ics)
  endif()
  set(roff ${SELENAR_GENERATED}/man/${page}.1)
  add_custom_command(
    OUTPUT ${roff}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SELENAR_GENERATED}/man
    COMMAND selenar-manpage ${roff} ${program} 1 ${see_also} ${commands}
    COMMAND gzip -9nf ${roff}
    DEPENDS selenar-manpage ${page}
    COMMENT "Writing the manual page ${page}(1)"
    VERBATIM)
  list(APPEND manual_pages ${roff}.gz)
endforeach()

# The Debian changelog carries the project's version.
configure_file(${PROJECT_SOURCE_DIR}/data/debian/changelog.in ${SELENAR_GENERATED}/changelog @ONLY)
add_custom_command(
  OUTPUT ${SELENAR_GENERATED}/changelog.gz
  COMMAND gzip -9nkf ${SELENAR_GENERATED}/changelog
  DEPENDS ${SELENAR_GENERATED}/changelog
  VERBATIM)
add_custom_target(selenar_documents ALL DEPENDS ${manual_pages} ${SELENAR_GENERATED}/changelog.gz)
install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${SELENAR_GENERATED}/changelog.gz ${PROJECT_SOURCE_DIR}/data/debian/copyright
              ${PROJECT_SOURCE_DIR}/docs/cli-json.md
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/selenar)

install(FILES ${PROJECT_SOURCE_DIR}/data/completions/selenar-cli.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME selenar-cli)
install(FILES ${PROJECT_SOURCE_DIR}/data/completions/_selenar-cli
        DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)
install(FILES ${PROJECT_SOURCE_DIR}/data/completions/selenar-cli.fish
        DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME selenar)
set(CPACK_PACKAGE_VENDOR "Vardo Programming")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "lunar calendar with day notes (Russian interface)")
set(CPACK_PACKAGE_DESCRIPTION "Selenar shows the Moon's phase, lunar day and zodiac sign
for any moment from 1900 to 2100, a month calendar with day notes and
reminders, and day descriptions by topic. The interface is in Russian.
.
selenar-cli prints the same values for scripts, as text or JSON, and
exports the phases, lunar days and sign entries as an iCalendar file.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Selenar maintainers <maintainers@selenar.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the libraries: the font with the zodiac glyphs, the time-zone
# database and Qt's Russian texts are loaded at run time. The X11 plugin
# comes with libqt6gui6; the Wayland one is recommended.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-dejavu-core, tzdata")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
