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
  # names one, so that the same sources give the same package.
  if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND git -C "@PROJECT_SOURCE_DIR@" log -1 --format=%ct
      OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE git_status ERROR_QUIET)
    if(git_status EQUAL 0 AND commit_time MATCHES "^[0-9]+$")
      set(ENV{SOURCE_DATE_EPOCH} "${commit_time}")
    endif()
  endif()
endif()
