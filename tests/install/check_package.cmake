# Builds the Debian package of this build tree and checks it as a packager
# would: lintian reports no error and no warning (its informational tags are
# printed), and the metainfo and the desktop entry in it validate.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND cpack -G DEB --config "${BUILD}/CPackConfig.cmake" -B "${WORK}"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(GLOB packages "${WORK}/*.deb")
if(NOT status EQUAL 0 OR NOT packages)
  message(FATAL_ERROR "cpack failed (${status}):\n${output}")
endif()

execute_process(COMMAND lintian --fail-on error,warning --display-info --tag-display-limit 0
                        ${packages}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message(STATUS "lintian:\n${output}${errors}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lintian found errors or warnings (${status})")
endif()

execute_process(COMMAND dpkg-deb -x ${packages} "${WORK}/root" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "dpkg-deb -x failed")
endif()
execute_process(COMMAND appstreamcli validate --no-net --explain
                        "${WORK}/root/usr/share/metainfo/io.github.selenar.Selenar.metainfo.xml"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
message(STATUS "appstreamcli:\n${output}")
# Warnings fail the check as errors do; infos and pedantic notes do not.
if(NOT status EQUAL 0 OR output MATCHES "(^|\n)[EW]: ")
  message(FATAL_ERROR "appstreamcli validate failed (${status})")
endif()
foreach(entry usr/share/applications/selenar.desktop usr/share/selenar/Selenar.desktop)
  execute_process(COMMAND desktop-file-validate "${WORK}/root/${entry}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0 OR NOT output STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate ${entry}:\n${output}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
