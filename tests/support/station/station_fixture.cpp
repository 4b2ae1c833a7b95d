/*
 * Runs a station in a temporary program folder and examines what it leaves there. The fixture's
 * constructor installs the scripted dialogs, sets the program path and links the scripted engine
 * before a test makes a station. The other helpers read and rewrite files in that folder, with the
 * state file taken apart and rejoined as CR LF lines, or pick from the engine's recorded calls.
 */
#include "station_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/forms/form.h"
#include "platform/forms/simulation.h"
#include "platform/forms/system.h"
#include "support/temp_folder.h"

namespace shell_test {

Station::Station(const std::string& folder, pictavo::StationShell::Options options)
    : pictavo::Station(folder, std::move(options))
{}

void Station::start() { forms::Load(main); }

bool Station::close()
{
    forms::sim::closeWindow(main);
    // Asking to close does not prove that the window went, so the form's own state decides the
    // result.
    return !main.Loaded();
}

StationFixture::StationFixture()
    : dialogs_(std::make_shared<forms::ScriptedDialogs>()),
      scope_(std::make_unique<forms::ScopedDialogService>(dialogs_))
{
    forms::App::setPath(folder_.path());
    engine_ = std::make_unique<testing_support::ScriptedEngine>(folder_.path());
    engine_->setText("hvxGetVersion", "1.05 scripted");
    engine_->setText("hvxGetModeName:0", "Scottie 1");
    engine_->setText("hvxGetModeName:1", "Martin 1");
}

StationFixture::~StationFixture() = default;

namespace {

pictavo::StationShell::Options stationOptions(float twipsPerPixel, int shutdownWaitMs)
{
    pictavo::StationShell::Options options;
    options.twipsPerPixel = [twipsPerPixel] { return twipsPerPixel; };
    options.shutdownWait = std::chrono::milliseconds(shutdownWaitMs);
    auto clock = std::make_shared<std::uint32_t>(0);
    // Each reading moves the clock on by 20, giving 20, 40, 60, without real waiting. The counter
    // is shared, so copies of the function continue one clock.
    options.ticks = [clock] { return *clock += 20; };
    return options;
}

} // namespace

std::unique_ptr<Station> StationFixture::makeStation(float twipsPerPixel, int shutdownWaitMs)
{
    return std::make_unique<Station>(folder_.path(), stationOptions(twipsPerPixel, shutdownWaitMs));
}

std::unique_ptr<Station> StationFixture::startStationIn(const std::string& folder)
{
    // The program path stays changed afterwards, while file() and the helpers built on it still
    // look in folder_.
    forms::App::setPath(folder);
    auto station = std::make_unique<Station>(folder, stationOptions(15, 0));
    station->start();
    return station;
}

std::unique_ptr<Station> StationFixture::startStation(float twipsPerPixel, int shutdownWaitMs)
{
    auto station = makeStation(twipsPerPixel, shutdownWaitMs);
    station->start();
    return station;
}

void StationFixture::runOnceAndClose()
{
    auto station = startStation();
    // A failed ASSERT returns from this function only, and the calling test runs on unless it
    // checks for the failure.
    ASSERT_TRUE(station->close());
}

bool StationFixture::exists(const std::string& name) const { return std::filesystem::exists(file(name)); }

std::optional<std::string> StationFixture::contents(const std::string& name) const
{
    std::ifstream in(file(name), std::ios::binary);
    // A file that cannot be opened gives nullopt, which keeps it apart from an empty one.
    if (!in)
        return std::nullopt;
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

void StationFixture::writeFile(const std::string& name, const std::string& bytes) const
{
    std::ofstream(file(name), std::ios::binary) << bytes;
}

// A final line end adds no empty line, and a last line without one is kept: "a\r\n\r\nb" gives
// "a", "" and "b".
std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::vector<std::string> StationFixture::stateLines() const { return splitLines(contents("restorePTVO").value_or("")); }

void StationFixture::setStateLine(int n, const std::string& text) const
{
    std::vector<std::string> lines = stateLines();
    // at() throws if the file has no line n; n = 0 wraps to a huge index and throws too.
    lines.at(static_cast<std::size_t>(n - 1)) = text;
    std::string joined;
    for (const std::string& line : lines)
        joined += line + "\r\n";
    writeFile("restorePTVO", joined);
}

// Returns what follows the first call that starts with first, without that call; later matches are
// kept. If none matches, the result is empty.
std::vector<std::string> StationFixture::engineCallsSince(const std::string& first) const
{
    const std::vector<std::string> calls = engine_->calls();
    std::vector<std::string> after;
    bool seen = false;
    for (const std::string& call : calls) {
        if (!seen && call.rfind(first, 0) == 0) {
            seen = true;
            continue;
        }
        if (seen)
            after.push_back(call);
    }
    return after;
}

} // namespace shell_test
