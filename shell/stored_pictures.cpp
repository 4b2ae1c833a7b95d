/*
 * Moves numbered pictures between the table and one bitmap file each. Loading turns a failure into
 * an empty entry; saving goes on past a failure and records it in the caller's UnsavedFiles, so
 * one bad file does not stop the others.
 */
#include "shell/stored_pictures.h"

#include <exception>

namespace pictavo {
namespace {

void saveEntry(const std::string& folder, const std::array<forms::Picture, 55>& table, int n, UnsavedFiles& unsaved)
{
    const forms::Picture& picture = table[static_cast<std::size_t>(n)];
    if (!picture)
        return;
    // A picture that cannot be saved leaves the previous file whole.
    try {
        forms::SavePicture(picture, folder + "/" + StoredPictureName(n));
    } catch (const std::exception& e) {
        unsaved.note(StoredPictureName(n), e.what());
    }
}

} // namespace

std::string StoredPictureName(int n) { return "JustText" + std::to_string(n) + ".bmp"; }

void UnsavedFiles::note(const std::string& name, const std::string& why)
{
    names.push_back(name);
    // Names grow with each failure but the first reason stays: two failed files give two names and
    // one reason.
    if (reason.empty())
        reason = why;
}

void LoadStoredPictures(const std::string& folder, std::array<forms::Picture, 55>& table)
{
    auto load = [&](int n) {
        try {
            table[static_cast<std::size_t>(n)] = forms::LoadPicture(folder + "/" + StoredPictureName(n));
        } catch (const std::exception&) {
            table[static_cast<std::size_t>(n)] = forms::Picture();
        }
    };
    // Entries 0, 31 to 34 and 39 to 54 are not touched and keep what they hold.
    for (int n = 1; n <= 30; ++n)
        load(n);
    for (int n = 35; n <= 38; ++n)
        load(n);
}

void SaveStoredPictures(const std::string& folder, const std::array<forms::Picture, 55>& table, UnsavedFiles& unsaved)
{
    for (int n = 22; n <= 30; ++n)
        saveEntry(folder, table, n, unsaved);
    for (int n = 35; n <= 38; ++n)
        saveEntry(folder, table, n, unsaved);
    for (int n = 1; n <= 21; ++n)
        saveEntry(folder, table, n, unsaved);
}

} // namespace pictavo
