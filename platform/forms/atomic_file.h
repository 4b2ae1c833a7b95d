#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace forms {

// Replaces a file whole: the new content goes to a temporary file in the same folder, is flushed to
// the disk and then renamed over the old one. Until Commit succeeds the old file is untouched, so a
// failed or abandoned write never loses what was there.
class AtomicFileWriter {
public:
    AtomicFileWriter() = default;
    ~AtomicFileWriter(); // a write not committed is thrown away
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;
    AtomicFileWriter(AtomicFileWriter&& other) noexcept;
    AtomicFileWriter& operator=(AtomicFileWriter&& other) noexcept;

    // Creates the temporary file; false (with LastError) when the folder cannot take it.
    bool Open(const std::string& path);
    // False once any write has failed; later writes are then ignored and Commit fails.
    bool Write(std::string_view bytes);
    // Flushes, renames over the target and flushes the folder. False leaves the old file as it was.
    bool Commit();
    void Abandon();

    bool IsOpen() const { return fd_ >= 0; }
    const std::string& LastError() const { return error_; }

private:
    bool fail(const std::string& what);

    std::string path_;
    std::string tempPath_;
    int fd_ = -1;
    bool failed_ = false;
    std::string error_;
};

// The whole of Open, Write and Commit; error (when given) receives the reason of a failure.
bool WriteFileAtomically(const std::string& path, std::string_view contents, std::string* error = nullptr);

// Removes from folder the temporaries of writes that never finished (".NAME.tmpPID.N", the names
// this writer gives them) whose process is gone. Those of a running process, and every other name,
// are left alone. The number removed.
int RemoveStaleTemporaries(const std::string& folder);

// For tests of a full disk: from now on the writers together may put only this many more bytes on
// the disk; a write beyond them puts what still fits and fails with ENOSPC, as a full disk does.
// nullopt gives the real disk back.
void SimulateFreeDiskSpace(std::optional<std::size_t> bytes);

} // namespace forms
