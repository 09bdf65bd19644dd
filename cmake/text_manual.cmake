# Renders a manual page as plain text for Windows users: groff's UTF-8
# output without the overstrikes that make bold and underlining on a
# terminal, each line ended by CR LF, as Notepad shows text.
#
#   cmake -DGROFF=groff -DPAGE=wesole.1 -DOUTPUT=MANUAL.txt -P text_manual.cmake
execute_process(COMMAND ${GROFF} -k -K utf8 -man -Tutf8 -P-cbou ${PAGE}
  OUTPUT_VARIABLE text RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR text STREQUAL "")
  message(FATAL_ERROR "groff could not render ${PAGE}: ${errors}")
endif()
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${OUTPUT}.new "${text}")
file(RENAME ${OUTPUT}.new ${OUTPUT})
