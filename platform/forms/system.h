#pragma once

// The program's place in the system: its folder, title and the test for another running copy, and
// the working-folder and file operations that the program names classically.
// Paths are POSIX paths; a folder is reported without a trailing "/" except the root "/".

#include <string>

namespace forms::App {

// The program folder: the folder of the executable, or PICTAVO_PROGRAM_FOLDER when the environment
// names one (tests run from another folder), or what setPath gave.
std::string Path();
void setPath(const std::string& folder); // tests: a temporary program folder

// The title message boxes carry when their caller gives none; the executable's name until set.
std::string Title();
void setTitle(const std::string& title);

std::string EXEName();

} // namespace forms::App

namespace forms {

// Each returns false when the operation cannot be done; nothing is changed then.
bool ChDir(const std::string& folder);
// There are no drive letters here: a drive is a folder, so ChDrive only checks that it is there.
bool ChDrive(const std::string& drive);
std::string CurDir();
bool MkDir(const std::string& folder); // false also when it exists already
// Deletes one file. A read-only file (no write permission for anyone) is refused, as the program
// expects of read-only files, and so is a folder.
bool Kill(const std::string& file);

bool FileExists(const std::string& path); // a regular file (links followed)
// Why no file can be made in folder (read-only, no rights, full, not there); empty when one can.
// Tried by making a file there and removing it again: the rights alone do not say it for root.
std::string FolderWriteProblem(const std::string& folder);
bool FolderExists(const std::string& path);

} // namespace forms
