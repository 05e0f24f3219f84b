# Installs the build into a fresh prefix and checks the installed tree:
# the programs, the shipped data, the desktop entry, the icons, the metainfo,
# manual pages, completions and documents, and that
# the installed command-line program runs from another folder.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(expected bin/selenar bin/selenar-cli share/applications/selenar.desktop
    share/metainfo/io.github.selenar.Selenar.metainfo.xml
    share/man/man1/selenar.1.gz share/man/man1/selenar-cli.1.gz
    share/bash-completion/completions/selenar-cli share/zsh/vendor-completions/_selenar-cli
    share/fish/vendor_completions.d/selenar-cli.fish
    share/doc/selenar/copyright share/doc/selenar/changelog.gz share/doc/selenar/cli-json.md)
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/selenar.png)
endforeach()
# Everything the program finds next to it in the build tree is shipped.
file(GLOB shipped RELATIVE "${DATA}" "${DATA}/*")
foreach(file IN LISTS shipped)
  list(APPEND expected "share/selenar/${file}")
endforeach()
foreach(file IN LISTS expected)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
foreach(file aboutpage.html places.txt Selenar.desktop)
  if(NOT EXISTS "${PREFIX}/share/selenar/${file}")
    message(FATAL_ERROR "not installed: share/selenar/${file}")
  endif()
endforeach()

execute_process(COMMAND "${PREFIX}/bin/selenar-cli" day "2006-03-05 12:00"
                WORKING_DIRECTORY "${PREFIX}/.." RESULT_VARIABLE status
                OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR output STREQUAL "")
  message(FATAL_ERROR "the installed selenar-cli failed (${status}): ${errors}")
endif()
# The place list of --place is found from the installed program too.
execute_process(COMMAND "${PREFIX}/bin/selenar-cli" day "2006-03-05 12:00" --place Новосибирск
                WORKING_DIRECTORY "${PREFIX}/.." RESULT_VARIABLE status
                OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR NOT output MATCHES "Новосибирск")
  message(FATAL_ERROR "the installed selenar-cli --place failed (${status}): ${errors}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
