#pragma once

// A shared library checked before it is loaded: the loader maps the parts of the file its headers
// name, and touching a part that lies beyond the end of a cut file ends the process (SIGBUS)
// before anything can be said. A file whose headers and loaded parts lie inside it is safe to load.

#include <string>

namespace pictavo {

// What is wrong with the library at path, in words ("it is cut off: ..."); empty when it may be
// loaded, and when there is nothing at path (the loader then says it is missing).
std::string LibraryFileProblem(const std::string& path);

// What the programs say when the engine library is there but cannot be loaded; failure names the
// file and what is wrong with it.
inline std::string DamagedEngineMessage(const std::string& failure)
{
    return "Halvexcore.DLL cannot be loaded: " + failure + ". Please install it again in Application Directory.";
}

} // namespace pictavo
