// The keyer the settings choose.

#include "halvexcore/keying/keyer.h"

#include "halvexcore/keying/hamlib_keyer.h"
#include "halvexcore/keying/serial_keyer.h"

#include <hamlib/rig.h>
#include <sys/ioctl.h>

namespace halvex::keying {

// Both CAT methods end in HamlibKeyer. Rigctld ignores rigModel and fixes the model to Hamlib's
// network rig, so port is read as host:port and the speed passed along is never set on the rig. A
// null result is what Ptt takes as VOX.
std::unique_ptr<Keyer> makeKeyer(const KeyingSettings& s)
{
    switch (s.method) {
    case Method::None: return nullptr;
    case Method::Rts: return std::make_unique<SerialKeyer>(s.port, TIOCM_RTS);
    case Method::Dtr: return std::make_unique<SerialKeyer>(s.port, TIOCM_DTR);
    case Method::RtsDtr: return std::make_unique<SerialKeyer>(s.port, TIOCM_RTS | TIOCM_DTR);
    case Method::Cat: return std::make_unique<HamlibKeyer>(s.rigModel, s.port, s.rigSpeed);
    case Method::Rigctld: return std::make_unique<HamlibKeyer>(RIG_MODEL_NETRIGCTL, s.port, s.rigSpeed);
    }
    return nullptr;
}

} // namespace halvex::keying
