# Renders a manual page as plain text for Windows users: groff's UTF-8
# output without the overstrikes that make bold and underlining on a
# terminal, with no word broken at a line's end, which Notepad's search
# would miss, and lines left-aligned, with no runs of blanks; each line
# ended by CR LF, as Notepad shows text, after a UTF-8 byte-order mark, by
# which every Notepad knows UTF-8.
#
# Left out is what holds on Unix alone: the entry of FILES for the catalogue,
# which the Windows build, with its messages inside, never reads (a .TP
# whose tag names share/locale/, up to the next .TP or .SH), and SEE ALSO,
# the last section, whose factor(1) Windows lacks.
#
#   cmake -DGROFF=groff -DPAGE=wesole.1 -DOUTPUT=MANUAL.txt -P text_manual.cmake
file(READ ${PAGE} page)
string(REGEX REPLACE "\n\\.TP[^\n]*\n[^\n]*share/locale/[^\n]*(\n([^.\n]|\\.[^ST\n])[^\n]*)*" "" page "${page}")
string(REGEX REPLACE "\n\\.SH[^\n]*\n[^\n]*factor[^\n]*\n?$" "\n" page "${page}")
file(WRITE ${OUTPUT}.roff ".ad l\n${page}")
execute_process(COMMAND ${GROFF} -k -K utf8 -man -Tutf8 -P-cbou -rHY=0 ${OUTPUT}.roff
  OUTPUT_VARIABLE text RESULT_VARIABLE status ERROR_VARIABLE errors)
file(REMOVE ${OUTPUT}.roff)
if(NOT status EQUAL 0 OR text STREQUAL "")
  message(FATAL_ERROR "groff could not render ${PAGE}: ${errors}")
endif()
string(REPLACE "\n" "\r\n" text "${text}")
string(ASCII 239 187 191 bom)
file(WRITE ${OUTPUT}.new "${bom}${text}")
file(RENAME ${OUTPUT}.new ${OUTPUT})
