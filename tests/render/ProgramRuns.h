#pragma once
// What the tests that run the desktop program from outside share: an X server of a test's own,
// a run's exit status and peak memory, and PNG files of any size made cheaply.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <string>

// xvfb-run -a races when two tests start servers at once, so each process takes its own number,
// above the numbers -a hands out from 99 upwards to the other window tests.
inline std::string xvfb() { return "xvfb-run -n " + std::to_string(1000 + getpid() % 4000); }

// Runs a shell command line; its exit status (-1 when it did not exit), and the most memory the
// program it ran held.
inline int measuredRun(const std::string& line, long& peakKilobytes) {
    const pid_t child = fork();
    if (child == 0) {
        ::execl("/bin/sh", "sh", "-c", line.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    struct rusage usage{};
    // The shell's figures take in the game it waited for.
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child) return -1;
    peakKilobytes = usage.ru_maxrss;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A PNG made chunk by chunk, so that its header may give any size: 8-bit grey, holding the rows
// given, deflated.
inline std::string greyPNG(uint32_t width, uint32_t height, const std::string& deflatedRows) {
    const auto bigEndian = [](std::string& to, uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) to.push_back(char(v >> shift & 0xFF));
    };
    std::string png = "\x89PNG\r\n\x1a\n";
    const auto chunk = [&](const std::string& type, const std::string& data) {
        bigEndian(png, uint32_t(data.size()));
        const std::string body = type + data;
        png += body;
        bigEndian(png, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
    };
    std::string header;
    bigEndian(header, width);
    bigEndian(header, height);
    header += std::string("\x08\x00\x00\x00\x00", 5);
    chunk("IHDR", header);
    chunk("IDAT", deflatedRows);
    chunk("IEND", "");
    return png;
}

// Rows of black, each with its filter byte, deflated as they are made: a few hundred kilobytes
// even for a picture of gigabytes.
inline std::string blackRows(uint32_t width, uint32_t rows) {
    const std::string row(width + 1, '\0');
    std::string out;
    z_stream z{};
    deflateInit(&z, Z_BEST_SPEED);
    char buffer[1 << 16];
    for (uint32_t y = 0; y <= rows; ++y) {
        const bool last = y == rows;
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(row.data()));
        z.avail_in = last ? 0 : uInt(row.size());
        do {
            z.next_out = reinterpret_cast<Bytef*>(buffer);
            z.avail_out = sizeof buffer;
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            out.append(buffer, sizeof buffer - z.avail_out);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    return out;
}
