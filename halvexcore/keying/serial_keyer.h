#pragma once

#include "halvexcore/keying/keyer.h"

#include <string>

namespace halvex::keying {

// Keys by the RTS and/or DTR line of a serial port. The port is held open from the first keying
// on, locked against other programs; its lines drop when it is closed, also when the process dies
// (the port hangs up on its last close).
class SerialKeyer final : public Keyer {
public:
    // lines: TIOCM_RTS, TIOCM_DTR or both.
    SerialKeyer(std::string path, int lines);
    ~SerialKeyer() override;
    SerialKeyer(const SerialKeyer&) = delete;
    SerialKeyer& operator=(const SerialKeyer&) = delete;

    std::string setKeyed(bool on) override;
    std::optional<bool> keyed() override;
    void close() override;
    std::string describe() const override;

private:
    std::string open();

    std::string path_;
    int lines_;
    int fd_ = -1;
};

} // namespace halvex::keying
