# Run by cpack before it makes the Debian package. The package installs in
# /usr, and its program, which looks for its catalogues where its build's
# prefix puts them when it cannot tell its own place (no /proc), must be
# built for that prefix, and as Debian builds its packages, hardened.
cmake_policy(SET CMP0012 NEW) # ON and OFF are booleans in if()
if(CPACK_GENERATOR STREQUAL "DEB")
  if(NOT "@CMAKE_INSTALL_PREFIX@" STREQUAL "/usr" OR NOT @WESOLE_DEBIAN_FLAGS@)
    message(FATAL_ERROR "This build is for the prefix @CMAKE_INSTALL_PREFIX@, with WESOLE_DEBIAN_FLAGS "
      "@WESOLE_DEBIAN_FLAGS@, and the Debian package installs in /usr and is built with Debian's flags: "
      "make it from a build folder of its own, configured with -DCMAKE_INSTALL_PREFIX=/usr "
      "-DWESOLE_DEBIAN_FLAGS=ON (README.md, Install).")
  endif()
  # Every date in the package is the last commit's, unless SOURCE_DATE_EPOCH
  # names one, so that the same sources give the same package; where there
  # is no git, or the sources are no clone, it is the newest release's in
  # NEWS ("* VERSION (YYYY-MM-DD HH:MM)", in UTC), as dpkg would take it
  # from the changelog.
  if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND git -C "@PROJECT_SOURCE_DIR@" log -1 --format=%ct
      OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status ERROR_QUIET)
    if(NOT status EQUAL 0 OR NOT date MATCHES "^[0-9]+$")
      file(STRINGS "@PROJECT_SOURCE_DIR@/NEWS" release REGEX "^\\* [0-9.]+ \\([0-9-]+ [0-9:]+\\)$" LIMIT_COUNT 1)
      string(REGEX REPLACE ".*\\((.*)\\)$" "\\1 UTC" release "${release}")
      execute_process(COMMAND date -u -d "${release}" +%s
        OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status ERROR_QUIET)
    endif()
    if(NOT status EQUAL 0 OR NOT date MATCHES "^[0-9]+$")
      message(FATAL_ERROR "The package's date comes from git or from the first release line of "
        "@PROJECT_SOURCE_DIR@/NEWS, and neither gave one: set SOURCE_DATE_EPOCH.")
    endif()
    set(ENV{SOURCE_DATE_EPOCH} "${date}")
  endif()
endif()
