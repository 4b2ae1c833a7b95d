// Whether the layer is delivering an entry from outside the program's code.

#include "platform/forms/event_dispatch.h"

namespace forms::detail {

bool& deliveringEntry()
{
    thread_local bool delivering = false;
    return delivering;
}

} // namespace forms::detail
