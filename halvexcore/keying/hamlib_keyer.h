#pragma once

#include "halvexcore/keying/keyer.h"

#include <string>

struct s_rig; // Hamlib's rig

namespace halvex::keying {

// Keys by CAT through Hamlib: a rig of Hamlib's models on a serial port at a speed, or a running
// rigctld at host:port (Hamlib's network rig). The rig is opened at the first keying and held open.
class HamlibKeyer final : public Keyer {
public:
    HamlibKeyer(int model, std::string port, int speed);
    ~HamlibKeyer() override;
    HamlibKeyer(const HamlibKeyer&) = delete;
    HamlibKeyer& operator=(const HamlibKeyer&) = delete;

    std::string setKeyed(bool on) override;
    std::optional<bool> keyed() override;
    void close() override;
    std::string describe() const override;

private:
    std::string open();
    bool network() const;

    int model_;
    std::string port_;
    int speed_;
    s_rig* rig_ = nullptr;
    // Told to key and not since told to release: a rig whose answer was lost may be keyed all the same.
    bool mayBeKeyed_ = false;
};

} // namespace halvex::keying
