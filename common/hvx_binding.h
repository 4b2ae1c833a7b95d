#pragma once

// Binds the SSTV engine library at run time, by name, from the program folder. Each function is
// looked up at its first call; a missing library or function makes that call fail, so the caller
// can report it and skip the step instead of crashing.

#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace pictavo {

// An entry of the engine's call table (common/hvx_calls.h): a function's name and its type.
template <typename Entry>
concept HvxFunction = requires
{
    typename Entry::Type;
    {
        Entry::name
        } -> std::convertible_to<const char*>;
};

class HvxBinding {
public:
    static constexpr const char* kLibraryFileName = "libhalvexcore.so";
    static constexpr const char* kLibraryDisplayName = "Halvexcore.DLL";

    // Opens nothing yet: the library is opened on the first lookup.
    explicit HvxBinding(std::string programFolder, std::string fileName = kLibraryFileName);
    ~HvxBinding();
    HvxBinding(const HvxBinding&) = delete;
    HvxBinding& operator=(const HvxBinding&) = delete;

    // Address of the named function, or nullptr when the library or the function is missing
    // (failure() then says which). Found addresses are kept, so each name is looked up once.
    void* lookup(const char* name);

    // Calls the named function with the signature Fn (a function pointer type). The result is
    // empty when the function could not be bound; for a void function the result is true.
    template <typename Fn, typename... Args>
    requires std::is_pointer_v<Fn>
    auto call(const char* name, Args&&... args)
    {
        using Result = decltype(std::declval<Fn>()(std::forward<Args>(args)...));
        void* address = lookup(name);
        if constexpr (std::is_void_v<Result>) {
            if (address == nullptr) {
                return false;
            }
            reinterpret_cast<Fn>(address)(std::forward<Args>(args)...);
            return true;
        } else {
            if (address == nullptr) {
                return std::optional<Result>{};
            }
            return std::optional<Result>{reinterpret_cast<Fn>(address)(std::forward<Args>(args)...)};
        }
    }

    // The same for the function an entry of the call table names, with the type the engine's
    // header gives it.
    template <HvxFunction Entry, typename... Args>
    auto call(Args&&... args)
    {
        return call<typename Entry::Type>(Entry::name, std::forward<Args>(args)...);
    }

    bool libraryOpen() const { return handle_ != nullptr; }
    bool libraryMissing() const { return libraryMissing_; }
    // The file is there but is no library that can be loaded (cut off, not a library): failure()
    // says what is wrong. libraryMissing() is true too, as nothing can be called.
    bool libraryDamaged() const { return libraryDamaged_; }
    const std::string& libraryPath() const { return path_; }

    // What the last failed lookup could not find; empty when nothing has failed.
    const std::string& failure() const { return failure_; }
    const std::string& failedFunction() const { return failedFunction_; }

private:
    bool open();

    std::string path_;
    void* handle_ = nullptr;
    bool openTried_ = false;
    bool libraryMissing_ = false;
    bool libraryDamaged_ = false;
    std::string failure_;
    std::string failedFunction_;
    std::map<std::string, void*, std::less<>> functions_;
};

} // namespace pictavo
