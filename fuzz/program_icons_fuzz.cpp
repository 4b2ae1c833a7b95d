// The icons of a program or icon file, as the library reads them for the file list: any bytes,
// read and every icon decoded.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz/input_file.h"
#include "platform/picbuf/program_icons.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const fuzz::InputFile file("program.exe");
    const picbuf::ProgramIcons icons = picbuf::ProgramIcons::Read(file.write(data, size));
    for (int i = -1; i <= icons.Count(); ++i) {
        const picbuf::Icon icon = icons.Extract(i);
        if (icon && icon.argb.size() != static_cast<std::size_t>(icon.width) * static_cast<std::size_t>(icon.height))
            std::abort();
    }
    return 0;
}
