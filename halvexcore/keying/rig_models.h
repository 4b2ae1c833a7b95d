#pragma once

// Hamlib's rig models, for the settings dialog: "Yaesu FT-991 (1035)".

#include <string>
#include <vector>

namespace halvex::keying {

struct RigModel {
    int number;
    std::string name; // maker and model
    std::string label() const { return name + " (" + std::to_string(number) + ")"; }
};

// Every model Hamlib knows, by maker and model.
std::vector<RigModel> rigModels();
// "Yaesu FT-991"; the number alone for a model Hamlib does not know.
std::string rigModelName(int number);
// The number in a label ("... (1035)") or a bare number; 0 when there is none.
int rigModelNumber(const std::string& text);

// Hamlib writes its traces to stderr unless told not to.
void quietHamlib();

} // namespace halvex::keying
