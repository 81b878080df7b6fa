#pragma once
// A FIFO nobody writes to, where a file should be. Opening it to read waits for a writer, so a
// watchdog, once its patience is out, opens and closes the writing end whenever a reader waits:
// the reader gets an end of file and the test fails instead of hanging.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

class UnwrittenFifo {
public:
    explicit UnwrittenFifo(std::string path, std::chrono::milliseconds patience = std::chrono::seconds(2))
        : path_(std::move(path)), made_(::mkfifo(path_.c_str(), 0644) == 0) {
        if (made_) watchdog_ = std::thread([this, patience] { watch(patience); });
    }
    ~UnwrittenFifo() {
        stop_ = true;
        if (watchdog_.joinable()) watchdog_.join();
    }
    UnwrittenFifo(const UnwrittenFifo&) = delete;
    UnwrittenFifo& operator=(const UnwrittenFifo&) = delete;

    bool made() const { return made_; }
    // A reader waited longer than the patience and had to be let go.
    bool heldAReader() const { return heldAReader_; }

private:
    void watch(std::chrono::milliseconds patience) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!stop_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (std::chrono::steady_clock::now() < deadline) continue;
            // Succeeds only while someone has the reading end open.
            const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd < 0) continue;
            heldAReader_ = true;
            ::close(fd);
        }
    }

    std::string path_;
    bool made_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> heldAReader_{false};
    std::thread watchdog_;
};
