/*
 * Runs the file steps of the base class but makes the one picked by Fault misbehave. Constructing
 * the object installs it and destroying it uninstalls it, so the code under test meets the fault
 * without being handed this object. Steps not picked go straight to FileOps and touch the real
 * disk.
 */
#pragma once
// Test helper: real file operations that fail at one chosen step, installed while it lives.
#include <cerrno>
#include <string>

#include "engine/storage/FileOps.h"

class FaultyFileOps : public engine::FileOps {
public:
    enum class Fault { None, Create, ShortWrites, DiskFull, Flush, Close, Rename, FlushFolder };

    explicit FaultyFileOps(Fault fault) : fault_(fault) { Install(this); }
    // Passes null rather than an earlier object, so two of these should not overlap in lifetime.
    ~FaultyFileOps() override { Install(nullptr); }
    FaultyFileOps(const FaultyFileOps&) = delete;
    FaultyFileOps& operator=(const FaultyFileOps&) = delete;

    int Create(const std::filesystem::path& path, std::error_code& ec) override {
        if (fault_ == Fault::Create) return Fail(ec, EACCES), -1;
        return FileOps::Create(path, ec);
    }
    std::size_t Write(int fd, const char* data, std::size_t size, std::error_code& ec) override {
        // Short writes pass on a few bytes at a time; a full disk takes some, then no more.
        if (fault_ == Fault::ShortWrites) return FileOps::Write(fd, data, size < 7 ? size : 7, ec);
        if (fault_ == Fault::DiskFull) {
            // Checked before writing, so the total can pass 10: three writes of 4 bytes reach 12,
            // and the fourth fails.
            if (written_ >= 10) return Fail(ec, ENOSPC), 0;
            std::size_t n = FileOps::Write(fd, data, size < 10 ? size : 10, ec);
            written_ += n;
            return n;
        }
        return FileOps::Write(fd, data, size, ec);
    }
    void Flush(int fd, std::error_code& ec) override {
        if (fault_ == Fault::Flush) return Fail(ec, EIO);
        FileOps::Flush(fd, ec);
    }
    void Close(int fd, std::error_code& ec) override {
        // The real close comes first, so the descriptor is released even when an error is then
        // reported.
        FileOps::Close(fd, ec);
        if (fault_ == Fault::Close) Fail(ec, EIO);
    }
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& ec) override {
        if (fault_ == Fault::Rename) return Fail(ec, EXDEV);
        FileOps::Rename(from, to, ec);
    }
    void FlushFolder(const std::filesystem::path& folder, std::error_code& ec) override {
        if (fault_ == Fault::FlushFolder) return Fail(ec, EIO);
        FileOps::FlushFolder(folder, ec);
    }

private:
    static void Fail(std::error_code& ec, int error) { ec = {error, std::generic_category()}; }

    Fault fault_;
    std::size_t written_ = 0;
};
