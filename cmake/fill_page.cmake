# Fills in a translated manual page as configure fills in the English one:
# the version and the description, and the .TH line's date as the English
# page writes it; and turns hyphenation off after the .TH line (HY too,
# which .EE of an example turns it back on with), as groff
# would break the words of any language but English by English patterns
# (as manpages-pl's pages do); and gives .ta its tab stops back as they
# stand, which po4a, told not to translate them, quotes whole.
#
#   cmake -DINPUT=wesole.1.in -DOUTPUT=wesole.1 -DPROJECT_VERSION=V
#         -DPROJECT_DESCRIPTION=TEXT -DDATE=YYYY-MM-DD -P fill_page.cmake
configure_file(${INPUT} ${OUTPUT}.new @ONLY)
file(READ ${OUTPUT}.new page)
string(REGEX REPLACE "\n(\\.TH [^ ]+ [^ ]+ )[^ ]+([^\n]*)" "\n\\1${DATE}\\2\n.nr HY 0\n.hy 0" page "${page}")
string(REGEX REPLACE "\n\\.ta \" ?([^\"\n]*)\"" "\n.ta \\1" page "${page}")
file(WRITE ${OUTPUT}.new "${page}")
file(RENAME ${OUTPUT}.new ${OUTPUT})
