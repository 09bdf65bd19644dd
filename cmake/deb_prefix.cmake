# Run by cpack before it makes the Debian package: the package installs in
# /usr, and its program, which looks for its catalogues where its build's
# prefix puts them when it cannot tell its own place (no /proc), must be
# built for that prefix.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT "@WESOLE_DEB_PREFIX@" STREQUAL "/usr")
  message(FATAL_ERROR "This build is for the prefix @WESOLE_DEB_PREFIX@, and the Debian package "
    "installs in /usr: make it from a build folder of its own, configured with "
    "-DCMAKE_INSTALL_PREFIX=/usr (README.md, Install).")
endif()
