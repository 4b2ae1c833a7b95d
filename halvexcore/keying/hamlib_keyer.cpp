// CAT keying through Hamlib's rig interface.

#include "halvexcore/keying/hamlib_keyer.h"

#include "halvexcore/keying/rig_models.h"

#include <hamlib/rig.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>

namespace halvex::keying {
namespace {

// A rig that does not answer must not hold the engine for long: Hamlib's own waits are seconds.
constexpr const char* kTimeoutMs = "500";
constexpr const char* kRetries = "0";

// Another program that keys or talks through the port holds it locked.
bool portLocked(const std::string& port)
{
    const int fd = ::open(port.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == EBUSY;
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return locked;
}

bool setConf(RIG* rig, const char* name, const std::string& value)
{
    const token_t token = rig_token_lookup(rig, name);
    return token != RIG_CONF_END && rig_set_conf(rig, token, value.c_str()) == RIG_OK;
}

// Hamlib's words for an error, without the line end it gives them.
std::string errorText(int error)
{
    std::string text = rigerror2(error);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

// Hamlib 4.5 keeps the name setlocale gives it across its own setlocale(LC_NUMERIC, "C") and sets it
// back from that freed memory afterwards. With "C" in force the name is the C library's constant,
// which is never freed: every call into Hamlib is made so, and the program's own is put back after.
class NumericLocaleC {
public:
    NumericLocaleC()
    {
        const char* now = std::setlocale(LC_NUMERIC, nullptr);
        previous_ = now ? now : "C";
        std::setlocale(LC_NUMERIC, "C");
    }
    ~NumericLocaleC() { std::setlocale(LC_NUMERIC, previous_.c_str()); }
    NumericLocaleC(const NumericLocaleC&) = delete;
    NumericLocaleC& operator=(const NumericLocaleC&) = delete;

private:
    std::string previous_;
};

} // namespace

HamlibKeyer::HamlibKeyer(int model, std::string port, int speed) : model_(model), port_(std::move(port)), speed_(speed)
{}

HamlibKeyer::~HamlibKeyer() { close(); }

bool HamlibKeyer::network() const { return model_ == RIG_MODEL_NETRIGCTL; }

std::string HamlibKeyer::describe() const
{
    if (network())
        return "rigctld at " + port_;
    if (model_ == RIG_MODEL_DUMMY)
        return "Hamlib's dummy rig";
    return "rig " + rigModelName(model_) + " on " + port_;
}

std::string HamlibKeyer::open()
{
    quietHamlib();
    if (port_.empty() && model_ != RIG_MODEL_DUMMY)
        return network() ? "no rigctld address (host:port) is given" : "no serial port is chosen for the rig";
    // Hamlib only says "IO error" for a port that is missing or held by another program.
    if (!network() && model_ != RIG_MODEL_DUMMY) {
        struct stat st {};
        if (::stat(port_.c_str(), &st) != 0)
            return port_ + " does not exist";
        if (portLocked(port_))
            return port_ + " is busy";
    }
    rig_ = rig_init(model_);
    if (!rig_)
        return "Hamlib has no rig model " + std::to_string(model_);
    // Keyed by the rig's own command: what CAT keying is.
    setConf(rig_, "ptt_type", "RIG");
    setConf(rig_, "timeout", kTimeoutMs);
    setConf(rig_, "retry", kRetries);
    if (!port_.empty())
        setConf(rig_, "rig_pathname", port_);
    if (!network())
        setConf(rig_, "serial_speed", std::to_string(speed_));
    // Every answer asked for comes from the rig, none from what Hamlib remembers.
    rig_set_cache_timeout_ms(rig_, HAMLIB_CACHE_ALL, 0);
    if (const int error = rig_open(rig_); error != RIG_OK) {
        close();
        return describe() + " does not answer (" + errorText(error) + ")";
    }
    return {};
}

std::string HamlibKeyer::setKeyed(bool on)
{
    const NumericLocaleC c;
    if (!rig_) {
        // Closed after a keying went wrong, the rig may still be keyed: it is opened again to release it.
        if (!on && !mayBeKeyed_)
            return {};
        if (std::string problem = open(); !problem.empty())
            return problem;
    }
    mayBeKeyed_ = mayBeKeyed_ || on;
    int error = rig_set_ptt(rig_, RIG_VFO_CURR, on ? RIG_PTT_ON : RIG_PTT_OFF);
    // Many rigs take a command without a word back: asked, a rig that is not there says nothing.
    ptt_t ptt = RIG_PTT_OFF;
    if (error == RIG_OK && on) {
        error = rig_get_ptt(rig_, RIG_VFO_CURR, &ptt);
        if (error == -RIG_ENAVAIL || error == -RIG_ENIMPL)
            error = RIG_OK;
        else if (error == RIG_OK && ptt == RIG_PTT_OFF)
            return describe() + " did not key";
    }
    if (error != RIG_OK) {
        // Closed, so that the next keying opens the rig again from the start.
        close();
        return describe() + " does not answer (" + errorText(error) + ")";
    }
    if (!on)
        mayBeKeyed_ = false;
    return {};
}

std::optional<bool> HamlibKeyer::keyed()
{
    const NumericLocaleC c;
    ptt_t ptt = RIG_PTT_OFF;
    if (!rig_ || rig_get_ptt(rig_, RIG_VFO_CURR, &ptt) != RIG_OK)
        return std::nullopt;
    return ptt != RIG_PTT_OFF;
}

void HamlibKeyer::close()
{
    if (!rig_)
        return;
    const NumericLocaleC c;
    rig_close(rig_);
    rig_cleanup(rig_);
    rig_ = nullptr;
}

} // namespace halvex::keying
