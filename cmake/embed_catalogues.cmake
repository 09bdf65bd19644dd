# Writes OUTPUT, a C++ source that puts the compiled catalogues in the
# program, for a build without gettext (src/message_catalogue.h):
#
#   cmake -DOUTPUT=FILE.cpp "-DCATALOGUES=pl=pl.mo;de=de.mo" -P embed_catalogues.cmake
set(arrays "")
set(entries "")
foreach(catalogue IN LISTS CATALOGUES)
  string(REGEX REPLACE "=.*" "" language "${catalogue}")
  string(REGEX REPLACE "^[^=]*=" "" mo "${catalogue}")
  string(MAKE_C_IDENTIFIER "${language}" name)
  file(READ "${mo}" bytes HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
  string(REGEX REPLACE "(([^,]*,){16})" "\\1\n    " bytes "${bytes}")
  string(APPEND arrays "const unsigned char ${name}[] = {\n    ${bytes}\n};\n")
  string(APPEND entries "    {\"${language}\", {reinterpret_cast<const char*>(${name}), sizeof ${name}}},\n")
endforeach()
file(WRITE "${OUTPUT}.new" "// The program's message catalogues, made by the build from po/*.po with
// msgfmt and cmake/embed_catalogues.cmake.
#include \"message_catalogue.h\"

namespace {

${arrays}
const WbudowanyKatalog katalogi[] = {
${entries}};

} // namespace

const std::span<const WbudowanyKatalog> wbudowaneKatalogi = katalogi;
")
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
