#pragma once

// Puts the scripted engine into a program folder as libhalvexcore.so and drives its script. The
// program under test and this helper open the same file, so they share one engine state.

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

class ScriptedEngine {
public:
    enum class Variant {
        Complete,
        WithoutSendTone, // an engine that lacks hvxSendTone
    };

    // Links the scripted library into folder under the engine's file name and resets its script.
    explicit ScriptedEngine(const std::string& folder, Variant variant = Variant::Complete);
    ~ScriptedEngine();
    ScriptedEngine(const ScriptedEngine&) = delete;
    ScriptedEngine& operator=(const ScriptedEngine&) = delete;

    // key is a function name, or "name:arg" for the answer to one first argument.
    void setAnswer(const std::string& key, std::int32_t value);
    void queueAnswer(const std::string& key, std::int32_t value);
    void queueAnswers(const std::string& key, const std::vector<std::int32_t>& values);
    // Texts: "hvxGetVersion", "hvxGetFSKID", "hvxGetModeName:N", "hvxGetSoundProblem";
    // "hvxDelete:folder" copied to "hvxDelete:snapshot" when hvxDelete is called.
    void setText(const std::string& key, const std::string& value);
    // A report hvxGetReport hands out, after those queued before.
    void queueReport(const std::string& text);
    void setDibSize(std::int32_t dib, std::int32_t width, std::int32_t height);
    void setWords(std::int32_t rx, std::int32_t tx, std::int32_t tune, std::int32_t notch);

    std::vector<std::string> calls() const;
    // The calls whose text starts with prefix ("hvxSetNotch" or "hvxSetNotch(-1").
    std::vector<std::string> calls(const std::string& prefix) const;
    void clearCalls();

private:
    template <typename Fn>
    Fn function(const char* name) const;
    void* handle_ = nullptr;
};

} // namespace testing_support
