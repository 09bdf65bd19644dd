# Fills in a translated manual page as configure fills in the English one:
# the version and the description, and the .TH line's date as the English
# page writes it.
#
#   cmake -DINPUT=wesole.1.in -DOUTPUT=wesole.1 -DPROJECT_VERSION=V
#         -DPROJECT_DESCRIPTION=TEXT -DDATE=YYYY-MM-DD -P fill_page.cmake
configure_file(${INPUT} ${OUTPUT}.new @ONLY)
file(READ ${OUTPUT}.new page)
string(REGEX REPLACE "\n(\\.TH [^ ]+ [^ ]+ )[^ ]+" "\n\\1${DATE}" page "${page}")
file(WRITE ${OUTPUT}.new "${page}")
file(RENAME ${OUTPUT}.new ${OUTPUT})
