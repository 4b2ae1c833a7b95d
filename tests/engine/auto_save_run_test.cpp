// A run of many received pictures with Auto-Save on, through the whole station on the real engine:
// the folder keeps exactly the newest pictures up to the maximum, and the other files in it are
// left alone. On the virtual clock dozens of pictures arrive in one second of the wall clock, so
// the names of one second run into two-digit suffixes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/auto_save_names.h"
#include "devkit/picture_recording.h"
#include "devkit/receiving_station.h"
#include "platform/forms/picture.h"
#include "support/devkit_names.h"
#include "support/temp_folder.h"

namespace {

constexpr int kRobot8Mono = 7;
constexpr int kRobot12Mono = 8;
constexpr int kJobMs = 200;

std::set<std::string> autoSaveNames(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (pictavo::IsAutoSaveName(entry.path().filename().string()))
            names.insert(entry.path().filename().string());
    return names;
}

std::string contentsOf(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

TEST(AutoSaveRun, TheFolderKeepsTheNewestPicturesAndNoOtherFileIsTouched)
{
    struct Case {
        int pictures;
        int maximum;
    };
    for (const Case c : {Case{60, 50}, Case{25, 7}}) {
        SCOPED_TRACE(std::to_string(c.pictures) + " pictures, " + std::to_string(c.maximum) + " kept");
        test_support::TempFolder folder("auto-save-run");
        const std::string recording = folder.file("evening.wav");
        const test_support::RecordedPictures sent =
            test_support::writePictureRecording(recording, {kRobot8Mono, kRobot12Mono}, c.pictures, 11025);

        // Files of the operator's own beside the pictures, some with names close to the auto-save's.
        const std::filesystem::path autoSave = folder.file("AutoSave");
        std::filesystem::create_directories(autoSave / "older");
        const std::map<std::string, std::string> foreign = {
            {"notes.txt", "73"},        {"!first.jpg", "a"},         {"020816143005.JPG", "b"},
            {"0208161430050.jpg", "c"}, {"020816143005_0.jpg", "d"}, {"older/020816143005.jpg", "e"},
        };
        for (const auto& [name, bytes] : foreign)
            std::ofstream(autoSave / name, std::ios::binary) << bytes;

        test_support::ReceivingStation::installEngine(folder.path());
        test_support::ReceivingStation station(folder.path(), recording, kJobMs);
        ASSERT_TRUE(station.start());
        ASSERT_EQ(std::filesystem::path(station.autoSaveFolder()), autoSave / "");
        station.autoSave(c.maximum);

        std::vector<std::string> written;
        std::set<std::string> before = autoSaveNames(autoSave);
        const auto jobs = static_cast<int>(std::ceil(sent.seconds * 1000 / kJobMs)) + 5;
        for (int job = 0; job < jobs; ++job) {
            station.tick();
            if (!station.keptAPicture())
                continue;
            const std::set<std::string> after = autoSaveNames(autoSave);
            for (const std::string& name : after)
                if (!before.contains(name))
                    written.push_back(name);
            before = after;
        }

        ASSERT_EQ(static_cast<int>(written.size()), c.pictures);
        const std::set<std::string> newest(written.end() - c.maximum, written.end());
        EXPECT_EQ(autoSaveNames(autoSave), newest);
        for (const auto& [name, bytes] : foreign)
            EXPECT_EQ(contentsOf(autoSave / name), bytes) << name;
        const forms::Picture last = forms::LoadPicture((autoSave / written.back()).string());
        EXPECT_EQ(last.pixelWidth(), 320);
        EXPECT_EQ(last.pixelHeight(), 256);
        EXPECT_TRUE(station.dialogs().unexpectedBoxes().empty());
        EXPECT_TRUE(station.close());
    }
}

} // namespace
