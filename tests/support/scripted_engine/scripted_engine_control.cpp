/*
 * Links one of two scripted libraries into a folder, opens it and passes each request on to a
 * scripted_ function found by name. The script and the recorded calls live inside the library;
 * this object holds only the handle. Construction throws if the library cannot be opened.
 */
#include "scripted_engine.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>

namespace testing_support {

ScriptedEngine::ScriptedEngine(const std::string& folder, Variant variant)
{
    const std::filesystem::path link = std::filesystem::path(folder) / "libhalvexcore.so";
    // create_symlink fails on a name already taken, so an earlier link goes first; remove accepts
    // a path where nothing stands.
    std::filesystem::remove(link);
    std::filesystem::create_symlink(
        variant == Variant::Complete ? SCRIPTED_ENGINE_FILE : SCRIPTED_ENGINE_WITHOUT_SEND_TONE_FILE, link);
    handle_ = dlopen(link.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        throw std::runtime_error(dlerror());
    }
    // A library still loaded from an earlier use keeps its static script, so it has to be emptied
    // here.
    function<void (*)()>("scripted_reset")();
}

// Gives back this object's reference only; the library stays loaded while another dlopen of it is
// open.
ScriptedEngine::~ScriptedEngine() { dlclose(handle_); }

// Fn must match the exported function's real signature, because the cast from dlsym's plain
// address checks nothing.
template <typename Fn>
Fn ScriptedEngine::function(const char* name) const
{
    void* address = dlsym(handle_, name);
    if (address == nullptr) {
        throw std::runtime_error(std::string("scripted engine lacks ") + name);
    }
    return reinterpret_cast<Fn>(address);
}

void ScriptedEngine::setAnswer(const std::string& key, std::int32_t value)
{
    function<void (*)(const char*, std::int32_t)>("scripted_set_answer")(key.c_str(), value);
}

void ScriptedEngine::queueAnswer(const std::string& key, std::int32_t value)
{
    function<void (*)(const char*, std::int32_t)>("scripted_queue_answer")(key.c_str(), value);
}

void ScriptedEngine::queueAnswers(const std::string& key, const std::vector<std::int32_t>& values)
{
    for (std::int32_t v : values) {
        queueAnswer(key, v);
    }
}

void ScriptedEngine::setText(const std::string& key, const std::string& value)
{
    function<void (*)(const char*, const char*)>("scripted_set_text")(key.c_str(), value.c_str());
}

void ScriptedEngine::queueReport(const std::string& text)
{
    function<void (*)(const char*)>("scripted_queue_report")(text.c_str());
}

void ScriptedEngine::setDibSize(std::int32_t dib, std::int32_t width, std::int32_t height)
{
    function<void (*)(std::int32_t, std::int32_t, std::int32_t)>("scripted_set_dib_size")(dib, width, height);
}

void ScriptedEngine::setWords(std::int32_t rx, std::int32_t tx, std::int32_t tune, std::int32_t notch)
{
    function<void (*)(std::int32_t, std::int32_t, std::int32_t, std::int32_t)>("scripted_set_words")(rx, tx, tune,
                                                                                                     notch);
}

std::vector<std::string> ScriptedEngine::calls() const { return calls(""); }

std::vector<std::string> ScriptedEngine::calls(const std::string& prefix) const
{
    auto count = function<std::int32_t (*)()>("scripted_call_count");
    auto call = function<const char* (*)(std::int32_t)>("scripted_call");
    std::vector<std::string> result;
    for (std::int32_t i = 0, n = count(); i < n; ++i) {
        std::string line = call(i);
        // Compares the start only: an empty prefix takes every call, and "hvxSetNotch(-1" also
        // takes "hvxSetNotch(-10)".
        if (line.compare(0, prefix.size(), prefix) == 0) {
            result.push_back(line);
        }
    }
    return result;
}

void ScriptedEngine::clearCalls() { function<void (*)()>("scripted_clear_calls")(); }

} // namespace testing_support
