#include "halvexcore/rx/reception_buffer.h"

#include <algorithm>
#include <memory>

namespace halvex::rx {

namespace {
constexpr std::size_t kFileChunk = 8192;
}

ReceptionBuffer::~ReceptionBuffer()
{
    if (file_)
        std::fclose(file_);
}

void ReceptionBuffer::start(Kind kind, std::int64_t from, const History<Phasor>& history)
{
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    chunks_.clear();
    pending_.clear();
    kind_ = kind;
    frozen_ = false;
    begin_ = std::max(from, history.begin());
    count_ = 0;
    if (kind_ == Kind::File) {
        // An unnamed temporary file: it disappears with the process whatever happens.
        file_ = std::tmpfile();
        if (!file_)
            kind_ = Kind::Ram;
    }
    for (std::int64_t i = begin_; i < history.end(); ++i)
        append(history.at(i));
}

void ReceptionBuffer::appendSlowly(Phasor v)
{
    if (kind_ == Kind::Off) {
        ++count_;
        return;
    }
    if (kind_ == Kind::Ram) {
        const std::int64_t at = count_ % kRamChunk;
        if (at == 0)
            chunks_.push_back(std::make_unique_for_overwrite<Phasor[]>(kRamChunk));
        chunks_.back()[static_cast<std::size_t>(at)] = v;
    } else {
        pending_.push_back(v);
        if (pending_.size() >= kFileChunk)
            flushPending();
    }
    ++count_;
}

void ReceptionBuffer::flushPending()
{
    if (!file_ || pending_.empty())
        return;
    std::fseek(file_, 0, SEEK_END);
    std::fwrite(pending_.data(), sizeof(Phasor), pending_.size(), file_);
    pending_.clear();
}

bool ReceptionBuffer::read(std::int64_t from, std::int64_t to, const History<Phasor>& history, std::vector<Phasor>& out)
{
    out.clear();
    if (to <= from)
        return true;
    if (history.holds(from, to)) {
        history.copy(from, to, out);
        return true;
    }
    if (kind_ == Kind::Off || from < begin_ || to > end())
        return false;
    const auto first = static_cast<std::size_t>(from - begin_);
    const auto n = static_cast<std::size_t>(to - from);
    if (kind_ == Kind::Ram) {
        for (std::int64_t i = from - begin_; i < to - begin_;) {
            const std::int64_t at = i % kRamChunk;
            const std::int64_t take = std::min(to - begin_ - i, kRamChunk - at);
            const Phasor* chunk = chunks_[static_cast<std::size_t>(i / kRamChunk)].get();
            out.insert(out.end(), chunk + at, chunk + at + take);
            i += take;
        }
        return true;
    }
    flushPending();
    out.resize(n);
    if (std::fseek(file_, static_cast<long>(first * sizeof(Phasor)), SEEK_SET) != 0 ||
        std::fread(out.data(), sizeof(Phasor), n, file_) != n) {
        out.clear();
        return false;
    }
    return true;
}

} // namespace halvex::rx
