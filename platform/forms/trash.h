// Moving a file to the desktop's trash, from where the operator can restore it.
#pragma once

#include <string>

namespace forms {

// Moves one file, given by its full path, to its user's freedesktop trash. False when no trash
// can take it (none for its file system, no rights there): the file is then left where it is. A
// read-only file and a folder are refused, as Kill refuses them.
bool MoveToTrash(const std::string& file);

} // namespace forms
