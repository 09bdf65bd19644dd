// The names of files as the program keeps them, and as the system takes
// them. The program keeps a name as the bytes it came in; on Windows,
// whose names are UTF-16, as their UTF-8 (see utf8.h), so that every
// name it is given or finds opens and is shown by one rule.
#pragma once

#include <filesystem>
#include <string>

std::filesystem::path sciezkaSystemu(const std::string& nazwa);
std::string nazwaPliku(const std::filesystem::path& sciezka);
