#include "shell/stored_pictures.h"

#include <exception>

#include "common/step_guard.h"

namespace pictavo {
namespace {

void saveEntry(const std::string& folder, const std::array<forms::Picture, 55>& table, int n)
{
    const forms::Picture& picture = table[static_cast<std::size_t>(n)];
    if (!picture)
        return;
    // A picture that cannot be saved leaves the previous file whole.
    skipOnError([&] { forms::SavePicture(picture, folder + "/" + StoredPictureName(n)); });
}

} // namespace

std::string StoredPictureName(int n) { return "JustText" + std::to_string(n) + ".bmp"; }

void LoadStoredPictures(const std::string& folder, std::array<forms::Picture, 55>& table)
{
    auto load = [&](int n) {
        try {
            table[static_cast<std::size_t>(n)] = forms::LoadPicture(folder + "/" + StoredPictureName(n));
        } catch (const std::exception&) {
            table[static_cast<std::size_t>(n)] = forms::Picture();
        }
    };
    for (int n = 1; n <= 30; ++n)
        load(n);
    for (int n = 35; n <= 38; ++n)
        load(n);
}

void SaveStoredPictures(const std::string& folder, const std::array<forms::Picture, 55>& table)
{
    for (int n = 22; n <= 30; ++n)
        saveEntry(folder, table, n);
    for (int n = 35; n <= 38; ++n)
        saveEntry(folder, table, n);
    for (int n = 1; n <= 21; ++n)
        saveEntry(folder, table, n);
}

} // namespace pictavo
