// What --help and --version say.
#pragma once

#include <cstdint>
#include <string>

// The text of --help, for a run that classifies `ileLiczb` integers, and
// of --version: the name and version, the copyright and the licence; each
// ends in a line feed.
std::string pomoc(std::uint64_t ileLiczb);
std::string wersja();
